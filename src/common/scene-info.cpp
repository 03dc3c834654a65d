/*
 * Shows four pages in a slide view and keeps the tab bar and the arrows in step with it. A tap on
 * a tab or an arrow asks the slide view to jump, and the tab lights up if the jump is accepted;
 * the view's "onSlide" event comes back through onSlide, which settles the page number, the arrows
 * and the tab. createScene fills parts_ afresh, enterScene pushes the back handler, and exitScene
 * stops the slide view and the frame callback. Page numbers run from 1, while the tables and
 * vectors behind them start at 0.
 */
#include "common/scene-info.hpp"

#include <cmath>

#include "AppContext.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "common/comp_slideView_info.hpp"
#include "common/links.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Value.hpp"

namespace common::scene_info {
namespace {

namespace slideview = comp_slideView_info;
using Object = std::shared_ptr<engine::DisplayObject>;

const std::string kFolder = "common/Images/scene-info/";
constexpr int kPages = 4;
constexpr double kTabStep = 35, kTabSize = 25, kBarAbove = 35;
// Faint rather than zero: the tab and page backings do not set isHitTestable, as the hot spots do,
// and still have to take touches.
constexpr double kOffAlpha = 0.01;
constexpr double kHotSpotReach = 10;  // a release this close to the press acts
const engine::Color kIndicatorGrey = engine::Color::rgb255(90, 90, 90);

// An icon and its drawn size. The table's order is the page order, so entry 0 belongs to page 1.
struct IconSize {
    const char* file;
    double w, h;
};
constexpr IconSize kIcons[kPages] = {
    {"btn-moreapps.png", 20, 18}, {"btn-rate.png", 21, 20}, {"btn-info.png", 5, 18}, {"btn-connect.png", 22, 20}};

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }
// The content area is the whole screen here: the visible width and height are W and H.
double w() { return W(); }
double h() { return H(); }

// Anchored at the top left, so a position set by the caller is the picture's corner.
Object picture(engine::Group* parent, const std::string& file, double width, double height) {
    auto p = engine::newImageRect(parent, kFolder + file, width, height);
    p->anchorX = p->anchorY = 0;
    return p;
}

// A hot spot acts on a release within 10 units of its press, across, and lets every touch go
// on, so a tap on it also reaches the slide view as a short drag.
void makeHotSpot(engine::DisplayObject& spot, std::function<void()> action) {
    // The press position is held by a shared pointer so that copies of the listener work on one
    // value. A press at x = 100 acts when released at 109 but not at 110; vertical movement is not
    // looked at.
    auto pressX = std::make_shared<double>(0);
    engine::addTouchListener(spot, [pressX, action = std::move(action)](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) *pressX = e.x;
        if (e.phase == engine::TouchPhase::Ended && std::abs(e.x - *pressX) < kHotSpotReach) action();
        return false;
    });
}

Object hotSpot(engine::Group* parent, double x, double y, double width, double height, double alpha) {
    auto spot = engine::newRect(parent, x, y, width, height);
    spot->anchorX = spot->anchorY = 0;
    spot->setAlpha(alpha);
    // Lets a spot take touches even at alpha 0, which the rate page's spot uses.
    spot->isHitTestable = true;
    return spot;
}

// A page: a holder with an all but invisible rectangle W x h that takes touches for the slide
// view behind it, having no listener of its own.
std::shared_ptr<engine::Group> newPage() {
    // Made without a parent; the slide view receives the finished pages in buildPages.
    auto holder = engine::newGroup(nullptr);
    auto backing = engine::newRect(holder.get(), 0, 0, W(), h());
    backing->anchorX = backing->anchorY = 0;
    backing->setAlpha(kOffAlpha);
    return holder;
}

// A page picture anchored at its top centre, at x = W/2, centred vertically on the holder.
Object pagePicture(engine::Group& page, const std::string& file, double width, double height) {
    // The vertical centring uses the unscaled height: 225 on a screen 480 high gives y = 127.5.
    // Because the anchor is at the top, a later scale pulls the bottom edge up and leaves the top
    // edge in place, which is why the wide layout also moves its pictures down.
    auto p = engine::newImageRect(&page, kFolder + file, width, height);
    p->anchorX = 0.5, p->anchorY = 0;
    p->x = W() / 2;
    p->y = (h() - height) / 2;
    return p;
}

// Without an app context the normal layout is used.
bool isWide() { return hasCtx() && ctx().aspect == "wi"; }

}  // namespace

void leave() { engine::olderScenes(engine::rt()).gotoScene(kOlderMainMenu, engine::SceneEffect::SlideLeft); }

// --- the tab bar -----------------------------------------------------------------------------

void InfoScene::buildTabBar(engine::Group& view) {
    bar_ = engine::newGroup(&view);
    for (int i = 0; i < kPages; ++i) {
        Tab tab;
        tab.group = engine::newGroup(bar_.get());
        tab.group->x = kTabStep * i;
        tab.backing = picture(tab.group.get(), "button-bg.png", kTabSize, kTabSize);
        tab.icon = engine::newImageRect(tab.group.get(), kFolder + kIcons[i].file, kIcons[i].w, kIcons[i].h);
        tab.icon->anchorX = tab.icon->anchorY = 0.5;
        tab.icon->x = tab.icon->y = kTabSize / 2;
        tab.backing->setAlpha(kOffAlpha);
        // Each listener keeps its own copy of the page number, counted from 1.
        const int page = i + 1;
        tab.backing->name = "info-tab-" + std::to_string(page);
        engine::addTouchListener(*tab.group, [this, page](engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Ended) {
                // Looked up at the touch and not when the tab is built, because the slide view is
                // made after the bar. The cast is needed since Parts holds it as a plain display
                // object.
                auto* view = static_cast<slideview::SlideView*>(parts_.slideView.get());
                if (view && view->quickJumpTo(page)) turnTabOn(page);
            }
            return true;
        });
        parts_.tabs.push_back(tab);
    }
    // Three steps and one tab make 3 x 35 + 25 = 130, so on a screen 320 wide the bar starts at x
    // = 95. The arrows hang outside this width and do not shift the centring.
    const double barWidth = kTabStep * (kPages - 1) + kTabSize;
    bar_->x = (w() - barWidth) / 2;
    bar_->y = h() - kBarAbove;
}

// Puts out whichever tab is lit, then lights the one asked for, so one tab at most is on. Calling
// it again for the lit tab gives the same result. The page must be between 1 and 4, as it is used
// as an index without a check, and the tabs must already be built.
void InfoScene::turnTabOn(int page) {
    for (Tab& tab : parts_.tabs) {
        if (!tab.on) continue;
        tab.on = false;
        tab.backing->setAlpha(kOffAlpha);
        tab.icon->setFillColor(engine::Color{1, 1, 1, 1});
    }
    Tab& tab = parts_.tabs[static_cast<std::size_t>(page - 1)];
    tab.on = true;
    tab.backing->setAlpha(1);
    tab.icon->setFillColor(kTabTint);
}

// --- the arrows ---------------------------------------------------------------------------------

void InfoScene::askFor(int page) {
    // When there is no slide view or it refuses the jump, the page number and the tab stay as they
    // were. The arrows' visibility is left to onSlide.
    auto* view = static_cast<slideview::SlideView*>(parts_.slideView.get());
    if (!view || !view->quickJumpTo(page)) return;
    parts_.page = page;
    turnTabOn(page);
}

// The arrows are children of the bar and use its coordinates: the last tab ends at 130, so the
// next arrow stands at 155 and the previous one at -27. The previous arrow starts hidden because
// the scene opens on page 1.
void InfoScene::buildArrows() {
    const double lastTabRight = kTabStep * (kPages - 1) + kTabSize;
    parts_.next = picture(bar_.get(), "arrow-next.png", 15, 23);
    parts_.next->x = lastTabRight + 25, parts_.next->y = 12;
    parts_.previous = picture(bar_.get(), "arrow-prev.png", 15, 23);
    parts_.previous->x = -27, parts_.previous->y = 12;
    parts_.previous->isVisible = false;
    parts_.next->name = "info-next", parts_.previous->name = "info-prev";
    engine::addTouchListener(*parts_.previous, [this](engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return false;
        // The clamp keeps the request in range: from page 1 it asks for page 1 again, and the next
        // arrow stops likewise at page 4.
        askFor(std::max(1, parts_.page - 1));
        return true;
    });
    engine::addTouchListener(*parts_.next, [this](engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return false;
        askFor(std::min(kPages, parts_.page + 1));
        return true;
    });
}

// Takes the index the slide view reports, counted from 1, and hides the arrow that would lead past
// either end.
void InfoScene::onSlide(int index) {
    parts_.previous->isVisible = index != 1;
    parts_.next->isVisible = index != kPages;
    parts_.page = index;
    turnTabOn(index);
}

// --- the pages ---------------------------------------------------------------------------------

std::shared_ptr<engine::Group> InfoScene::appListPage() {
    auto page = newPage();
    engine::ScrollViewOptions o;
    // Centred across: on a screen 320 wide the list starts at (320 - 206) / 2 = 57.
    o.left = (w() - kListWidth) / 2, o.top = kListTop;
    o.width = kListWidth, o.height = kListHeight, o.scrollWidth = kListScrollWidth;
    o.horizontalScrollDisabled = true;
    parts_.list = engine::newScrollView(page.get(), o);
    int i = 0;
    for (const links::InfoAppRow& r : links::kInfoAppRows) {
        auto row = engine::newImageRect(&parts_.list->content(), kFolder + "appdata/" + r.picture, kRowWidth, kRowHeight);
        row->anchorX = row->anchorY = 0;
        row->y = kRowStep * i++;
        row->name = std::string("info-row-") + r.package;
        auto kept = std::make_shared<bool>(false);  // the row still holds the touch
        // The row lives inside the list, so a strong pointer here would make a cycle and keep both
        // alive.
        std::weak_ptr<engine::ScrollView> list = parts_.list;
        engine::addTouchListener(*row, [kept, list, package = std::string(r.package)](engine::TouchEvent& e) {
            switch (e.phase) {
                case engine::TouchPhase::Began: *kept = true; break;
                case engine::TouchPhase::Moved:
                    // Once the finger strays more than 10 units from its start on either axis, the
                    // list takes over the touch and the release no longer opens the store. At
                    // exactly 10 the row still keeps it.
                    if (*kept && (std::abs(e.x - e.xStart) > kHandOverDistance || std::abs(e.y - e.yStart) > kHandOverDistance)) {
                        *kept = false;
                        if (auto l = list.lock()) l->takeFocus(e);
                    }
                    break;
                case engine::TouchPhase::Ended:
                    if (*kept) links::openStorePage(package);
                    *kept = false;
                    break;
                case engine::TouchPhase::Cancelled: *kept = false; break;
            }
            return true;
        });
        parts_.rows.push_back(row);
    }
    // A child of the page and not of the list, so it stands still while the rows scroll and is
    // moved by hand.
    auto bar = engine::newRoundedRect(page.get(), o.left + kListWidth + 5, kListTop, 5, 30, 2);
    bar->anchorX = bar->anchorY = 0;
    bar->setFillColor(kIndicatorGrey);
    parts_.indicator = bar;
    // The callback uses this scene, so its id is kept for exitScene or destroyScene to remove it.
    frameListener_ = engine::rt().addFrameListener([this](double) { keepIndicatorInStep(); });
    return page;
}

void InfoScene::keepIndicatorInStep() {
    if (!parts_.list || !parts_.indicator) return;
    // The rows and the gaps between them: 730 for seven.
    const double listHeight = kRowStep * static_cast<double>(std::size(links::kInfoAppRows)) - (kRowStep - kRowHeight);
    // Scrolled to the end, the offset is 730 - 350 = 380 and the bar drops by 380 x 620 / 730,
    // about 323, to y = 398. Taking the absolute value makes the sign of the offset irrelevant.
    const double top = kListTop + std::abs(parts_.list->contentOffset().y) * kIndicatorTravel / listHeight;
    // No redraw when it rests: set only on a change.
    if (parts_.indicator->y != top) parts_.indicator->y = top;
}

void InfoScene::buildPages(engine::Group& view) {
    const bool wide = isWide();
    std::vector<Object> pages;
    // The order of these pushes sets the page numbers and must match the icon table: apps, rating,
    // about, contact.
    pages.push_back(appListPage());

    auto rate = newPage();
    auto review = pagePicture(*rate, "review.png", 251.25, 189.75);
    // Scaled and moved before the hot spot is made, since the spot takes its height on the page
    // from the picture.
    if (wide) review->xScale = review->yScale = 0.8, review->y += 30;
    auto rateSpot = hotSpot(rate.get(), 0, review->y, 240, 191.25, 0);
    // Changing the anchor makes x the spot's centre. On a screen 320 wide that is 175, so the spot
    // reaches from 55 to 295.
    rateSpot->anchorX = 0.5;
    rateSpot->x = review->x + 15;
    makeHotSpot(*rateSpot, [] { links::openStorePage(links::kInfoRatePackage); });
    pages.push_back(rate);

    auto about = newPage();
    auto aboutPicture = pagePicture(*about, "about.png", 321.75, 225);
    // The picture's x is its centre, so the spot begins 30 to the right of the middle and not of
    // the left edge.
    auto mail = hotSpot(about.get(), aboutPicture->x + 30, aboutPicture->y + 183.75, 70, 18, 0.1);
    makeHotSpot(*mail, [] { links::openContactMail(); });
    if (wide) {
        // The spot stays where it was placed.
        aboutPicture->xScale = aboutPicture->yScale = 0.8;
        aboutPicture->y += 30;
        aboutPicture->x += (W() - 321.75) * 0.2;
    }
    pages.push_back(about);

    auto connect = newPage();
    auto connectPicture = pagePicture(*connect, "connect.png", 250.5, 144.75);
    if (wide) connectPicture->xScale = connectPicture->yScale = 0.9, connectPicture->y += 10;
    // Read after the wide adjustment, so both spots follow the picture's final height. In the
    // normal layout, on a screen 320 wide, px is 160, the mail spot starts at 35 and the social
    // spot at 175.
    const double px = connectPicture->x, py = connectPicture->y;
    auto connectMail = hotSpot(connect.get(), px - 125, py + 25, 90, 90, kOffAlpha);
    auto social = hotSpot(connect.get(), px + 15, py + 25, 90, 90, kOffAlpha);
    if (wide) {
        social->x = px + 171, social->y = py + 27;
        connectMail->x = px - 2.7, connectMail->y = py + 27;
    }
    makeHotSpot(*connectMail, [] { links::openContactMail(); });
    makeHotSpot(*social, [] { links::openSocialPage(); });
    pages.push_back(connect);

    parts_.pictures = {review, aboutPicture, connectPicture};
    parts_.rateSpot = rateSpot, parts_.aboutMailSpot = mail;
    parts_.connectMailSpot = connectMail, parts_.socialSpot = social;

    auto slides = slideview::newSlideView(pages, {false, false}, "", 0, kBarAbove);
    view.insert(slides);
    slides->addEventListener("onSlide", [this](engine::Event& e) {
        onSlide(e["index"].get<int>());
        return true;
    });
    parts_.slideView = slides;
}

void InfoScene::buildHomeButton(engine::Group& view) {
    parts_.home = picture(&view, "button-home.png", 41, 36);
    parts_.home->x = parts_.home->y = 10;
    parts_.home->name = "info-home";
    engine::addTouchListener(*parts_.home, [](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) {
            // Takes off the handler that enterScene pushed, as the button calls leave itself.
            if (hasCtx() && ctx().backbutton) ctx().backbutton->pop();
            leave();
        }
        return true;
    });
}

// --- the handlers --------------------------------------------------------------------------------

void InfoScene::createScene(engine::SceneEvent&) {
    // A recycled scene keeps its object between visits: each visit builds afresh.
    parts_ = {};
    engine::Group& v = *view();
    picture(&v, "main-bg.png", W(), H());
    auto logo = engine::newImageRect(&v, kFolder + "logo.png", 121, 53);
    logo->anchorX = 0.5, logo->anchorY = 0;
    logo->x = w() / 2 - 20, logo->y = 15;
    // The bar comes first because the arrows are hung in it, and the tabs must exist before the
    // first one is turned on.
    buildTabBar(v);
    buildPages(v);
    buildArrows();
    turnTabOn(1);
    buildHomeButton(v);
    parts_.previous->toFront();
    parts_.next->toFront();
}

void InfoScene::enterScene(engine::SceneEvent&) {
    engine::olderScenes(engine::rt()).removeHidden();
    // Leaving by the key runs the same function as the home button.
    if (hasCtx() && ctx().backbutton) ctx().backbutton->push(&leave);
}

void InfoScene::exitScene(engine::SceneEvent&) {
    if (auto* slides = static_cast<slideview::SlideView*>(parts_.slideView.get())) {
        // Hidden before the clean-up, so the pages are out of sight while it runs.
        slides->isVisible = false;
        slides->cleanUp();
    }
    if (frameListener_) engine::rt().removeFrameListener(frameListener_);
    // Zero marks the callback as gone, so destroyScene does not remove it a second time.
    frameListener_ = 0;
}

void InfoScene::destroyScene(engine::SceneEvent&) {
    // Should a purge come without an exit first, the callback must not outlive the scene.
    if (frameListener_) engine::rt().removeFrameListener(frameListener_);
    frameListener_ = 0;
    // The tabs and arrows test this pointer before they use it, so clearing it turns later
    // requests into nothing.
    if (parts_.slideView) parts_.slideView->removeSelf();
    parts_.slideView.reset();
}

void registerScene(engine::SceneManager& scenes) {
    engine::OlderSceneManager& older = engine::olderScenes(engine::rt());
    // If the name is already registered with the scene manager, that entry is left alone.
    if (!scenes.isRegistered(kOlderMainMenu)) older.registerHandOver(kOlderMainMenu, kLiveMainMenu);
    older.registerScene(kSceneName, [] { return std::make_unique<InfoScene>(); });
}

}  // namespace common::scene_info
