/*
 * Builds the parents' area from a layout table: create works out the scales and margins for the
 * screen, builds the pages, and then lays the tab bar, back button and privacy label over them.
 * Each page is measured from its pictures alone, scaled to the height its margin leaves, and given
 * undrawn tap areas in the same frame, so pictures and areas scale together. Pages, contents and
 * tabs are kept in parallel lists in tab order, and selectTab moves the visible state from the
 * current entry to the new one. Showing the scene resets the back-key stack to goBack.
 */
#include "common/scene-parents.hpp"

#include <cmath>
#include <functional>

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Scenes/scene-main-menu.hpp"
#include "common/comp_grownups_press.hpp"
#include "common/links.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"
#include "scene-privacy.hpp"

namespace common::scene_parents {
namespace {

namespace press = comp_grownups_press;
using engine::Group;

constexpr const char* kFolder = "common/Images/parents/";
constexpr double kBackSlideMs = 400;
constexpr int kWideFromTenths = 17;
const engine::Color kPageBlue = engine::Color::rgb255(11, 75, 160);

// Where a hot spot's tap leads, and the name analytics counts it by.
struct Spot {
    const char* name;
    const char* itemId;
    bool (*action)();
    double w, h, cx, cy;  // size and centre, in the content group's own frame
};

bool openMail() { return links::openContactMail(); }

std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }

void logSelection(const std::string& itemId) {
    if (hasCtx() && ctx().analytics)
        ctx().analytics->logEvent("select_content", {{"content_type", "Parents Selection"}, {"item_id", itemId}});
}

// Rounds to whole tenths so that the thresholds compare as integers, free of floating-point error.
// A ratio of 1.68 therefore counts as 17 tenths and passes a test for 1.7, while 1.64 counts as 16
// and does not.
int tenthsOf(double aspectRatio) { return static_cast<int>(std::lround(aspectRatio * 10)); }

// The tall test comes first because a tall screen can also be "wi". With the margin {180, 260,
// 350, 20}, a ratio of 2.0 gives 350, 1.7 with "wi" gives 260, and 1.3 with "sq" gives 180.
double marginFor(const Margin& m, double aspectRatio, const std::string& aspect) {
    if (tenthsOf(aspectRatio) >= m.tallFromTenths) return m.tall;
    return aspect == "wi" ? m.wide : m.normal;
}

std::shared_ptr<engine::Image> picture(Group& into, const std::string& name, double w, double h, double ax, double ay,
                                       double x, double y) {
    auto img = engine::newImageRect(&into, picturePath(name), w, h);
    img->anchorX = ax, img->anchorY = ay;
    img->x = x, img->y = y;
    return img;
}

// A hot spot: not drawn, still tapped; the tap is counted first, then followed.
void addSpot(Group& content, const Spot& s) {
    auto rect = engine::newRect(&content, s.cx, s.cy, s.w, s.h);
    rect->name = s.name;
    rect->anchorX = rect->anchorY = 0.5;
    rect->setAlpha(0);
    rect->isHitTestable = true;
    // The handler gets its own copies, since the Spot belongs to a table that is gone once
    // buildPages returns, long before a tap.
    const std::string itemId = s.itemId;
    auto action = s.action;
    engine::addTapListener(*rect, [itemId, action](engine::TapEvent&) {
        logSelection(itemId);
        action();
        return true;
    });
}

// A page: a full-screen backing that takes no touches, and its content group, which is scaled
// so that its pictures span H - m and then put at the page's anchor. The hot spots come after
// the measure: they are not drawn, so they do not size the page.
struct PageSpec {
    const char* name;
    // Called at once by buildPage and not kept, so the function may refer to locals of its caller.
    std::function<void(Group&)> pictures;
    std::vector<Spot> spots;
    // Height in content units that the scaled pictures leave free.
    double margin;
    double anchorY;  // the anchor's x is W/2
};

// Returns the page, which is shown and hidden, and its content group, which carries the scale. For
// example, in an area 754 high with a margin of 180, a picture drawn 410 * 0.7 = 287 high gives a
// scale of (754 - 180) / 287 = 2.
std::pair<std::shared_ptr<Group>, std::shared_ptr<Group>> buildPage(Group& view, const PageSpec& spec) {
    const engine::ContentArea& area = engine::rt().content();
    auto page = engine::newGroup(&view);
    page->name = spec.name;
    auto backing = engine::newRect(page.get(), 0, 0, area.width, area.height);
    backing->anchorX = backing->anchorY = 0;
    backing->setAlpha(0);
    auto content = engine::newGroup(page.get());
    spec.pictures(*content);
    const double drawnHeight = content->height();
    // Content without any drawn height keeps scale 1 instead of dividing by zero.
    const double scale = drawnHeight > 0 ? (area.height - spec.margin) / drawnHeight : 1;
    for (const Spot& s : spec.spots) addSpot(*content, s);
    content->xScale = content->yScale = scale;
    // The pictures are centred on x = 0 of the content group, so placing its origin at half the
    // width centres the page.
    content->x = area.width / 2;
    content->y = spec.anchorY;
    return {page, content};
}

}  // namespace

double layoutFactor(const Layout& layout, double aspectRatio) {
    return tenthsOf(aspectRatio) >= kWideFromTenths ? layout.wideK : 1;
}

// Chooses each margin by itself, because the tall tests differ between pages. For parentsLayout at
// 1.7 and "wi" the result is 260, 300, 320 and 250: only the store page already counts as tall
// there.
PageMargins pageMargins(const Layout& layout, double aspectRatio, const std::string& aspect) {
    return {marginFor(layout.about, aspectRatio, aspect), marginFor(layout.rate, aspectRatio, aspect),
            marginFor(layout.store, aspectRatio, aspect), marginFor(layout.connect, aspectRatio, aspect)};
}

// Works in the content group's frame, before the page's scale, with 0 at the picture's centre and
// y growing downwards. With a store scale of 0.7 the lower edge is at 410 * 0.7 / 2 = 143.5, so
// the band runs from 116 to 151 around its centre at 133.5.
Band searchBand(const Layout& layout, double k) {
    constexpr double kStoreHeight = 410, kBandHeight = 35, kAboveEdge = 10;
    const double top = kStoreHeight * layout.storeScale(k) / 2 - kAboveEdge - kBandHeight / 2;
    return {top, top + kBandHeight};
}

// The table is static because registration and the scenes hold a reference to it. The functions
// give the about text's width and height scales, then the store and connect scales; the margins
// follow in page order.
const Layout& parentsLayout() {
    static const Layout layout{
        kSceneName,
        0.85,
        [](double k) { return 0.95 * k; },
        [](double k) { return k; },
        [](double k) { return 0.7 * k; },
        [](double k) { return 0.65 * k * k * k; },
        {180, 260, 350, 20},
        {220, 300, 450, 20},
        {180, 250, 320, 17},
        {180, 250, 350, 18},
    };
    return layout;
}

// Also used by the more-apps page. It does not touch the back-key stack, so a button that calls it
// removes its own entry first.
void goBack() {
    engine::SceneManager& scenes = engine::rt().scenes();
    const std::string previous = scenes.previousName();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::SlideRight;
    o.time = kBackSlideMs;
    scenes.gotoScene(previous.empty() ? Scenes::scene_main_menu::kSceneName : previous, o);
}

void ParentsScene::create(engine::SceneEvent&) {
    const engine::ContentArea& area = engine::rt().content();
    // Cleared before building, because buildPages shows a page only while pages_ is empty: with
    // entries left from an earlier create, no new page would be visible.
    pages_.clear(), contents_.clear(), tabs_.clear();
    current_ = 1;
    labelArmed_ = false;
    auto background = engine::newRect(view(), 0, 0, area.width, area.height + 100);
    background->anchorX = background->anchorY = 0;
    background->setFillColor(kPageBlue);
    picture(*view(), "logo", 123, 51, 0.5, 0, area.width / 2, 20)->name = "parents-logo";
    // The pages go in first, so the tab bar, back button and label lie above their tap areas.
    buildPages();
    buildTabBar();
    buildBackButton();
    buildPrivacyLabel();
}

void ParentsScene::buildPages() {
    const engine::ContentArea& area = engine::rt().content();
    // Without a context the page is laid out as for a wide screen of ratio 1.7.
    const double ratio = hasCtx() ? ctx().aspectRatio : 1.7;
    const std::string aspect = hasCtx() ? ctx().aspect : "wi";
    const double k = layoutFactor(layout_, ratio);
    const PageMargins m = pageMargins(layout_, ratio, aspect);
    const Layout& L = layout_;
    // Computed from the same store scale as the picture below, so the search area follows the
    // picture when k changes.
    const Band band = searchBand(L, k);
    const PageSpec specs[] = {
        {"page-about",
         [&](Group& c) {
             // This page hangs from its top: the pictures start at y = 0 and go down, and the
             // anchor is a fixed 90 from the top of the screen. The other pages are centred on
             // their anchor at half the height.
             auto kids = picture(c, "kids", 299, 112, 0.5, 0, 0, 0);
             kids->xScale = kids->yScale = 0.85 * k;
             auto text = picture(c, "about-text", 270, 244, 0.5, 0, 0, 112 + 20);
             text->xScale = L.aboutAcross(k);
             text->yScale = L.aboutDown(k);
         },
         {{"spot-about-mail", "Email", openMail, 140, 30, -20 + 140 / 2.0, 345 + 30 / 2.0}},  // top left (-20, 345)
         m.about, 90},
        {"page-rate",
         [&](Group& c) {
             auto review = picture(c, "review", 250, 302, 0.5, 0.5, 0, 0);
             review->xScale = review->yScale = 0.6 * k;
         },
         {{"spot-rate", "Rate App", links::rateApp, 200, 200, -5, 0}},
         m.rate, area.height / 2},
        {"page-store",
         [&](Group& c) {
             auto store = picture(c, "store", 290, 410, 0.5, 0.5, 0, 0);
             store->xScale = store->yScale = L.storeScale(k);
         },
         {{"spot-search", "More Apps", links::searchPublisherApps, 290, band.bottom - band.top, 0, (band.top + band.bottom) / 2}},
         m.store, area.height / 2},
        {"page-connect",
         [&](Group& c) {
             auto connect = picture(c, "connect", 259, 355, 0.5, 0.5, 0, 0);
             connect->xScale = connect->yScale = L.connectScale(k);
         },
         {{"spot-connect-mail", "Email", openMail, 101.25, 90, 35, -45},
          {"spot-social", "Facebook", links::openSocialPage, 101.25, 90, -35, 45}},
         m.connect, area.height / 2},
    };
    for (const PageSpec& spec : specs) {
        auto [page, content] = buildPage(*view(), spec);
        // True on the first pass only, so the first page starts visible, in step with current_ =
        // 1.
        page->isVisible = pages_.empty();
        pages_.push_back(page);
        contents_.push_back(content);
    }
}

// At a global scale of 1.25 the bar is 273.75 wide and a tab 41.25. The tabs start at 20, 84.25,
// 148.5 and 212.75, so the last ends at 254, about 20 from the right end. The 20 and the gap of 23
// do not grow with the scale.
void ParentsScene::buildTabBar() {
    const engine::ContentArea& area = engine::rt().content();
    const double gs = hasCtx() ? ctx().globalScale : 1.25;
    auto bar = engine::newGroup(view());
    bar->name = "parents-tab-bar";
    picture(*bar, "slidebg", 219 * gs, 45 * gs, 0, 0, 0, 0);
    const double tabSize = 33 * gs;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        auto tab = engine::newGroup(bar.get());
        tab->name = "tab-" + kTabs[i];
        tab->x = 20 + static_cast<double>(i) * (tabSize + 23);
        tab->y = 5 * gs;
        // Both pictures lie on the same spot and one of them is visible at a time; selectTab swaps
        // them.
        Tab t{picture(*tab, kTabs[i], tabSize, tabSize, 0, 0, 0, 0), picture(*tab, kTabs[i] + "-on", tabSize, tabSize, 0, 0, 0, 0)};
        t.on->isVisible = false;
        tabs_.push_back(t);
        press::PressOptions o;
        o.tinted = t.normal.get();
        // Tabs are numbered from 1, as current_ and selectTab expect, so each list access
        // subtracts 1.
        const int index = static_cast<int>(i) + 1;
        // The handler keeps this, so the tabs must not outlive the scene.
        o.onTap = [this, index] {
            press::playInterfaceSound("button");
            logSelection("Parents Show - " + kTabs[static_cast<std::size_t>(index - 1)]);
            selectTab(index);
        };
        press::makePressable(*tab, o);
    }
    bar->x = (area.width - 219 * gs) / 2;
    bar->y = area.height - 20 - 45 * gs;
    // Lights the first tab directly, matching the page that buildPages left visible.
    tabs_.front().normal->isVisible = false;
    tabs_.front().on->isVisible = true;
}

// Needs create to have run and i to be from 1 to the number of pages; nothing here checks it. The
// old page and tab are switched off before the new ones are switched on, so choosing the current
// tab again leaves it shown. In the other order it would vanish.
void ParentsScene::selectTab(int i) {
    pages_[static_cast<std::size_t>(current_ - 1)]->isVisible = false;
    pages_[static_cast<std::size_t>(i - 1)]->isVisible = true;
    const Tab& before = tabs_[static_cast<std::size_t>(current_ - 1)];
    before.normal->isVisible = true, before.on->isVisible = false;
    const Tab& now = tabs_[static_cast<std::size_t>(i - 1)];
    now.normal->isVisible = false, now.on->isVisible = true;
    current_ = i;
}

// Every release sounds; a tap also leaves, taking its own entry off the back-key stack first,
// so that a later back key on the screen left behind finds no stale entry that would bring the
// grown-ups' area back.
void ParentsScene::buildBackButton() {
    auto back = picture(*view(), "btnback", 45, 45, 0, 0, 10, 10);
    back->name = "parents-back";
    press::PressOptions o;
    o.keepsTint = press::insideShrunk(*back, 5, 2, 5, 5);
    o.onRelease = [](bool) { press::playInterfaceSound("button"); };
    o.onTap = [] {
        if (hasCtx() && ctx().backbutton) ctx().backbutton->pop();
        goBack();
    };
    press::makePressable(*back, o);
}

// A press on the label arms it; a release on it while armed opens the privacy overlay (once
// the scene has come in).
void ParentsScene::buildPrivacyLabel() {
    const engine::ContentArea& area = engine::rt().content();
    engine::TextOptions t;
    t.text = "Privacy policy";
    t.font = "BrindlowBold.ttf";
    t.fontSize = 22;
    auto label = engine::newText(view(), t);
    label->name = "parents-privacy";
    label->anchorX = 1, label->anchorY = 0.5;
    label->x = area.width - 10;
    // The logo's middle is at 20 + 25.5 = 45.5; the label is centred 5 above it, at 40.5.
    label->y = 20 + 51.0 / 2 - 5;
    engine::addTouchListener(*label, [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) labelArmed_ = true;
        if (e.phase != engine::TouchPhase::Ended || !labelArmed_) return true;
        // Not while the scene is still sliding in: its show would then empty the back-key stack
        // under the open overlay, and the back key would leave instead of closing it.
        if (engine::rt().scenes().isChanging()) return true;
        press::playInterfaceSound("button");
        engine::SceneOptions o;
        o.isModal = true;
        engine::rt().scenes().showOverlay(scene_privacy::kSceneName, o);
        // Disarmed once the overlay is asked for, so another one needs a new press on the label.
        labelArmed_ = false;
        return true;
    });
}

void ParentsScene::show(engine::SceneEvent&) {
    if (!hasCtx()) return;
    AppContext& g = ctx();
    if (g.backbutton) {
        // Entries of earlier screens are dropped, so the back key leaves this scene by goBack and
        // nothing else.
        g.backbutton->reset();
        g.backbutton->push(&goBack);
    }
    if (g.ads) g.ads->hideAd();
}

// Keeps a reference to the layout, not a copy, for each scene made later, so the layout must live
// as long as the registration and its scenes.
void registerLayout(engine::SceneManager& scenes, const Layout& layout) {
    scenes.registerScene(layout.sceneName, [&layout] { return std::make_unique<ParentsScene>(layout); });
}

void registerScene(engine::SceneManager& scenes) { registerLayout(scenes, parentsLayout()); }

}  // namespace common::scene_parents
