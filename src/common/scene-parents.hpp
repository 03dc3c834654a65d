#pragma once
// The parents' area: four pages (About, Rate, More apps, Connect) switched by a tab bar at the
// foot of the screen, a back button at the top left and a "Privacy policy" label at the top
// right that opens the privacy overlay. The pages are pictures; what a grown-up taps on them
// are hot spots laid over the pictures, not drawn, each counted in analytics.
//
// Two scenes are built by this one builder from a layout table each: this module's scene
// (entered from the header's Info) and the second parents' scene (scene-parents2.hpp; nothing
// leads to it). They differ only in the values of `Layout`.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Scene.hpp"

namespace common::scene_parents {

inline constexpr const char* kSceneName = "common.scene-parents";

// A page's margin m: the default, the wide one ("wi" screens) and the tall one, whose test wins.
struct Margin {
    double normal, wide, tall;
    int tallFromTenths;       // the tall test: aspectRatio from this many tenths on
};

// What tells the two parents' scenes apart. Scales are given for a layout factor k.
struct Layout {
    const char* sceneName;
    double wideK;  // k when aspectRatio is 1.7 or more (1 below)
    double (*aboutAcross)(double k), (*aboutDown)(double k);
    double (*storeScale)(double k);
    double (*connectScale)(double k);
    Margin about, rate, store, connect;
};

const Layout& parentsLayout();

// The layout factor k, and the four margins, for a screen.
double layoutFactor(const Layout& layout, double aspectRatio);
struct PageMargins {
    double about, rate, store, connect;
};
PageMargins pageMargins(const Layout& layout, double aspectRatio, const std::string& aspect);
// The publisher-search band, from its top to its bottom, below the store picture's centre: its
// centre 10 units above the drawn picture's lower edge, over the button the picture shows there.
struct Band {
    double top, bottom;
};
Band searchBand(const Layout& layout, double k);

// The tab names in tab order; tab i shows page i.
inline const std::vector<std::string> kTabs = {"info", "heart", "plus", "more"};

class ParentsScene : public engine::Scene {
public:
    explicit ParentsScene(const Layout& layout) : layout_(layout) {}
    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;

    // For tests and tours: the current tab (1 to 4) and the page groups in tab order.
    int currentTab() const { return current_; }
    const std::vector<std::shared_ptr<engine::Group>>& pages() const { return pages_; }
    // The content group of page i (1-based): the pictures and hot spots, scaled and placed.
    engine::Group& content(int i) const { return *contents_[static_cast<std::size_t>(i - 1)]; }

private:
    struct Tab {
        std::shared_ptr<engine::DisplayObject> normal, on;
    };
    void buildPages();
    void buildTabBar();
    void buildBackButton();
    void buildPrivacyLabel();
    void selectTab(int i);

    const Layout& layout_;
    std::vector<std::shared_ptr<engine::Group>> pages_, contents_;
    std::vector<Tab> tabs_;
    int current_ = 1;
    bool labelArmed_ = false;
};

// Slides right to the previous scene, or to the main menu when there is none.
void goBack();

void registerScene(engine::SceneManager& scenes);
// Registers a parents' scene of another layout under its name.
void registerLayout(engine::SceneManager& scenes, const Layout& layout);

}  // namespace common::scene_parents
