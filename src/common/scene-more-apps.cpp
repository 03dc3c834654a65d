/*
 * Builds a page of app banners when the scene is created and sets up the back key when it is
 * shown. Building the page counts the visit first, because the count decides whether the context's
 * banner list is shuffled before slides are made from it. The shuffle changes the shared list
 * itself and a per-run flag stops a second one, so a page built again in the same run keeps the
 * order. The button on the page and the back key both leave through scene_parents::goBack.
 */
#include "common/scene-more-apps.hpp"

#include <limits>

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Classes/utils.hpp"
#include "common/comp_grownups_press.hpp"
#include "common/comp_run_state.hpp"
#include "common/comp_slideView_info.hpp"
#include "common/links.hpp"
#include "common/scene-parents.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Value.hpp"

namespace common::scene_more_apps {
namespace {

namespace press = comp_grownups_press;
namespace slideview = comp_slideView_info;

constexpr const char* kLogo = "common/Images/parents/logo.png";
constexpr const char* kKidsSilhouette = "common/Images/parents/kidssil.png";
constexpr const char* kBack = "common/Images/parents/btnback.png";
constexpr double kBannerWidth = 332.8, kBannerHeight = 162.5;
constexpr double kNavigationBelow = 70;  // the slide view's bottom margin
constexpr double kHolderScale = 0.95;
const engine::Color kPageBlue = engine::Color::rgb255(11, 75, 160);

struct RunState {
    bool hasShuffled = false;
};

// Returns a reference, so buildBanners sets the flag by assigning through it and hasShuffled reads
// the same one.
bool& shuffledThisRun() { return comp_run_state::ofThisRun<RunState>().hasShuffled; }

// The visits so far, over all runs: absent counts as 0, and so does a value that is no count
// (with one line), so that a damaged preference never stops the page.
long long storedVisits(engine::Preferences& prefs) {
    const auto stored = prefs.get(kVisitCountKey);
    if (!stored) return 0;
    // The upper limit is one below the largest int, so the visit added by countVisit still fits:
    // 2147483646 is accepted and becomes 2147483647. That value is itself out of range on the next
    // visit, and counting starts again from 0.
    if (auto n = engine::wholeNumberIn(*stored, 0, std::numeric_limits<int>::max() - 1)) return *n;
    engine::logLine(std::string("more apps: the stored ") + kVisitCountKey + " " + stored->dump() +
                    " is no count; counting from 0");
    return 0;
}

// Adds this visit to the stored count, saves it at once and returns the new total, so the very
// first visit gives 1. Without a context, or with one that has no preferences, the runtime's own
// preferences are used.
long long countVisit() {
    engine::Preferences& prefs = hasCtx() && ctx().preference ? *ctx().preference : engine::rt().preferences();
    const long long visits = storedVisits(prefs) + 1;
    prefs.save({{kVisitCountKey, visits}});
    return visits;
}

// One banner page: a transparent page of the screen's size, the banner in its middle. A tap on
// the banner opens its store page; the touch goes on to the slide view behind, which drags.
std::shared_ptr<engine::DisplayObject> bannerSlide(const AppBanner& row, double gs) {
    const engine::ContentArea& area = engine::rt().content();
    auto slide = engine::newGroup(nullptr);
    auto page = engine::newRect(slide.get(), 0, 0, area.width, area.height);
    page->anchorX = page->anchorY = 0;
    page->setAlpha(0);
    // The banner grows with the global scale, the page does not. At 1.25 it is 416 by 203.125, and
    // in an area 486.4 wide its left edge lies at (486.4 - 416) / 2 = 35.2.
    const double w = kBannerWidth * gs, h = kBannerHeight * gs;
    auto banner = engine::newImageRect(slide.get(), row.image, w, h);
    banner->name = "banner-" + row.apk;
    banner->anchorX = banner->anchorY = 0;
    banner->x = (area.width - w) / 2;
    banner->y = (area.height - h) / 2;
    press::PressOptions o;
    o.reach = press::kBannerTapReach;
    o.tint.reset();
    o.takeFocus = false;
    o.swallow = false;
    // The package id is copied into the handler, because row refers to an element of the shared
    // list, which a later shuffle can reorder.
    o.onTap = [apk = row.apk] { links::openStorePage(apk); };
    press::makePressable(*banner, o);
    return slide;
}

void buildBanners(engine::Group& view) {
    const engine::ContentArea& area = engine::rt().content();
    const double gs = hasCtx() ? ctx().globalScale : 1.25;
    // Counted ahead of the empty-list return below, so a page without banners is still a visit.
    const long long visits = countVisit();
    std::vector<AppBanner> none;
    // A reference, not a copy: the shuffle has to reach the context's own list for its order to
    // last beyond this page. Without a context it refers to the empty local list and no slide view
    // is built.
    std::vector<AppBanner>& rows = hasCtx() ? ctx().app_banners : none;
    if (visits > kVisitsInOrder && !shuffledThisRun()) {
        Classes::utils::tableShuffle(rows);
        shuffledThisRun() = true;
    }
    if (rows.empty()) return;
    std::vector<std::shared_ptr<engine::DisplayObject>> slides;
    for (const AppBanner& row : rows) slides.push_back(bannerSlide(row, gs));
    auto holder = engine::newGroup(&view);
    holder->name = "more-apps-holder";
    auto backing = engine::newRect(holder.get(), 0, 0, area.width, area.height);
    backing->anchorX = backing->anchorY = 0;
    backing->setAlpha(0);
    holder->insert(slideview::newSlideView(slides, {true, true}, "", 0, kNavigationBelow));
    // The scale shrinks the holder towards its top left corner, and the offset makes up for it at
    // the sides: in an area 400 wide the content is 380 wide and leaves 10 at the left and 10 at
    // the right.
    holder->x = 10;
    holder->xScale = holder->yScale = kHolderScale;
}

void buildBackButton(engine::Group& view) {
    auto back = engine::newImageRect(&view, kBack, 45, 45);
    back->name = "more-apps-back";
    back->anchorX = back->anchorY = 0;
    back->x = back->y = 10;
    press::PressOptions o;
    o.keepsTint = press::insideShrunk(*back, 5, 2, 5, 5);
    o.onTap = [] {
        press::playInterfaceSound("button");
        // Takes off the entry that show pushed before leaving, so that a later back key does not
        // run this page's goBack from another screen.
        if (hasCtx() && ctx().backbutton) ctx().backbutton->pop();
        scene_parents::goBack();
    };
    press::makePressable(*back, o);
}

}  // namespace

bool hasShuffled() { return shuffledThisRun(); }

void MoreAppsScene::create(engine::SceneEvent&) {
    const engine::ContentArea& area = engine::rt().content();
    auto background = engine::newRect(view(), 0, 0, area.width, area.height + 100);
    background->anchorX = background->anchorY = 0;
    background->setFillColor(kPageBlue);
    auto logo = engine::newImageRect(view(), kLogo, 123, 51);
    logo->anchorX = 0.5, logo->anchorY = 0;
    logo->x = area.width / 2, logo->y = 20;
    // Loaded as the page always has, and left where it lies: below the screen's lower edge.
    auto kids = engine::newImageRect(view(), kKidsSilhouette, area.width, 140);
    kids->anchorX = kids->anchorY = 0;
    kids->x = area.width / 2, kids->y = area.height;
    buildBanners(*view());
    // Added after the banners so that it lies above the slide view, whose pages are as large as
    // the screen.
    buildBackButton(*view());
}

void MoreAppsScene::show(engine::SceneEvent&) {
    if (!hasCtx()) return;
    AppContext& g = ctx();
    if (g.backbutton) {
        // Emptied before the push, so goBack is the one entry however often the page is shown.
        g.backbutton->reset();
        g.backbutton->push(&scene_parents::goBack);
    }
    if (g.analytics) g.analytics->logEvent("select_content", {{"content_type", "Menu Selection"}, {"item_id", "More Apps Show"}});
    if (g.ads) g.ads->hideAd();
}

void registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { return std::make_unique<MoreAppsScene>(); });
}

}  // namespace common::scene_more_apps
