// The language chooser over a fixture language list, entered through the older scene manager.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppContext.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "common/comp_localization.hpp"
#include "common/scene-info.hpp"
#include "common/scene-languages.hpp"
#include "engine/Driver.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "frame/frame_fixture.hpp"

namespace {

namespace fs = std::filesystem;
namespace loc = common::comp_localization;
using common::scene_languages::LanguagesScene;
using frametest::TempFolder;
namespace langs = common::scene_languages;

// The generated resource folder seen through links, with files of the test's own written over
// it: every folder on a written file's way is made real, so nothing is written into the build.
class OverlaidResources {
public:
    // Only the top level is linked at first; everything deeper is reached through those links
    // until write needs a real folder.
    OverlaidResources() { linkEntries(MINIGAMES_ASSET_DIR, folder_.path()); }
    // Walks the path part by part. Each linked folder on the way is swapped for a real one whose
    // entries are links again, so the neighbours of the written file stay visible. The path must
    // be relative: appending an absolute one would replace the temp folder and lead out of it.
    void write(const std::string& relative, const std::string& text) {
        fs::path at = folder_.path(), from = MINIGAMES_ASSET_DIR;
        const fs::path rel(relative);
        for (auto part = rel.begin(); part != rel.end(); ++part) {
            // Both paths advance together, so `from` is always the built folder that belongs at
            // `at`.
            at /= *part, from /= *part;
            if (std::next(part) == rel.end()) break;
            if (fs::is_symlink(at)) {
                // Removing a symlink deletes the link and not the folder it points to, so the
                // built resources stay whole.
                fs::remove(at);
                fs::create_directory(at);
                linkEntries(from, at);
            } else if (!fs::exists(at)) {
                fs::create_directory(at);
            }
        }
        // A link in the file's own place goes first, so that the new text cannot reach the built
        // file through it.
        if (fs::is_symlink(at)) fs::remove(at);
        engine::writeFileAtomic(at.string(), text);
    }
    const std::string& path() const { return folder_.path(); }

private:
    static void linkEntries(const fs::path& from, const fs::path& to) {
        if (!fs::is_directory(from)) return;
        // The links hold the entry's path as given, so `from` has to be absolute to resolve from
        // another folder. `to` must not yet hold the same names, since create_symlink throws on an
        // existing one.
        for (const auto& entry : fs::directory_iterator(from)) fs::create_symlink(entry.path(), to / entry.path().filename());
    }
    TempFolder folder_;
};

// Keys and values go in unescaped, so the pairs must not contain characters such as & or <.
std::string plist(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string s = "<plist><dict>";
    for (const auto& [k, v] : pairs) s += "<key>" + k + "</key><string>" + v + "</string>";
    return s + "</dict></plist>";
}

// A chooser of n languages takes the first n, so the order matters: "de", "fr" and "en" have to
// stay within the first six for the tests that tap or mark them.
const std::vector<std::pair<std::string, std::string>> kEleven = {
    {"de", "Deutsch"}, {"fr", "Francais"}, {"en", "English"}, {"es", "Espanol"}, {"it", "Italiano"}, {"nl", "Nederlands"},
    {"sv", "Svenska"}, {"da", "Dansk"},    {"fi", "Suomi"},   {"pl", "Polski"},  {"pt", "Portugues"}};

// An older scene to come from and go back to.
class Origin : public engine::OlderScene {};

// Runs the whole app over the overlaid resources. Call enter before anything that uses `scene`,
// which is null until then.
class Chooser {
public:
    // At most eleven languages, as the list is cut from kEleven without a check. The files are
    // written before the app starts, so that it finds them, and the language is set before the
    // localization is constructed.
    explicit Chooser(std::size_t languages, std::string language = "en") {
        const std::vector<std::pair<std::string, std::string>> list(kEleven.begin(), kEleven.begin() + languages);
        res_.write(loc::kLanguageListFile, plist(list));
        res_.write(loc::dictionaryFile("farm", "en"), plist({{"cow", "cow"}}));
        res_.write(loc::dictionaryFile("farm", "de"), plist({{"cow", "Kuh"}}));
        run_ = std::make_unique<frametest::AppRun>(data_.path(), res_.path());
        run_->start();
        driver = std::make_unique<engine::Driver>(run_->rt);
        ctx().language = std::move(language);
        loc::construct();
        engine::olderScenes(rt()).registerScene("Origin", [] { return std::make_unique<Origin>(); });
        driver->tapObject("landing-play");
        driver->advance(600);
    }
    engine::Runtime& rt() { return run_->rt; }
    // The parameters name the scene to return to, which a choice and the close button obey and the
    // back key does not.
    void enter(const engine::Value& params = engine::Value{{"coming_from", "Origin"}}) {
        ASSERT_TRUE(engine::olderScenes(rt()).gotoScene(langs::kSceneName, engine::SceneEffect::None, 0, params));
        driver->advance(20);
        scene = static_cast<LanguagesScene*>(rt().scenes().find(langs::kSceneName));
        ASSERT_NE(scene, nullptr);
    }
    const LanguagesScene::Row& row(const std::string& code) {
        for (const auto& r : scene->rows())
            if (r.code == code) return r;
        // An ASSERT needs a function returning void, so an unknown code throws, which fails the
        // test just as well.
        throw std::runtime_error("no row " + code);
    }
    void tapRow(const std::string& code) {
        const engine::Bounds b = row(code).text->contentBounds();
        driver->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // How the scene now being entered comes in, half way through its 400 ms.
    std::string arrival() {
        driver->advance(200);
        const engine::Group* v = rt().scenes().currentScene()->view();
        // The view is caught on its way to y 0: still below it, it is coming up, and above it,
        // down. The margin of 1 keeps a view already at rest from counting as moving.
        const std::string how = v->y > 1 ? "up" : v->y < -1 ? "down" : "none";
        // Together with the 200 ms above this makes 450, past the end of the 400 ms transition.
        driver->advance(250);
        return how;
    }

private:
    // Members are destroyed in reverse order: the driver goes before the run it drives, and the
    // run before the folders it reads and writes. Keep this order.
    OverlaidResources res_;
    TempFolder data_;
    std::unique_ptr<frametest::AppRun> run_;

public:
    std::unique_ptr<engine::Driver> driver;
    LanguagesScene* scene = nullptr;
};

TEST(LanguageChooser, RowsFillTheFirstColumnThenAllGoIntoTheSecond) {
    for (std::size_t n : {5u, 6u, 11u}) {
        Chooser c(n);
        c.enter();
        ASSERT_EQ(c.scene->rows().size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& r = c.scene->rows()[i];
            EXPECT_EQ(r.code, kEleven[i].first);
            // The second column takes all rows from the sixth on: with eleven languages it holds
            // six, the last at y 225, one row below the end of the first column, and no third
            // column begins.
            EXPECT_DOUBLE_EQ(r.text->x, i < 5 ? 0 : 225) << n << " languages, row " << i;
            EXPECT_DOUBLE_EQ(r.text->y, 45.0 * static_cast<double>(i < 5 ? i : i - 5)) << n << " languages, row " << i;
        }
        EXPECT_DOUBLE_EQ(c.scene->list()->x, c.rt().content().width / 2 + 25);
        EXPECT_DOUBLE_EQ(c.scene->list()->y, c.rt().content().height / 2);
    }
}

TEST(LanguageChooser, TheMarkStandsLeftOfTheChosenRowOrAtTheOrigin) {
    {
        Chooser c(6, "en");
        c.enter();
        const auto& en = c.row("en");
        // The row's x is the middle of its text, so half the width leads to the left edge and 15
        // more to the mark. A text 80 wide at x 0 would put it at -55.
        EXPECT_DOUBLE_EQ(c.scene->checkMark()->x, en.text->x - en.text->width() / 2 - 15);
        EXPECT_DOUBLE_EQ(c.scene->checkMark()->y, en.text->y);
    }
    // No row has this code, so nothing places the mark.
    Chooser c(6, "zz");
    c.enter();
    EXPECT_DOUBLE_EQ(c.scene->checkMark()->x, 0);
    EXPECT_DOUBLE_EQ(c.scene->checkMark()->y, 0);
}

TEST(LanguageChooser, AChoiceSavesReloadsAndGoesBackWithASlideUp) {
    Chooser c(6);
    c.enter();
    EXPECT_EQ(ctx().localization->get("cow"), "cow");
    c.tapRow("de");
    EXPECT_EQ(ctx().language, "de");
    EXPECT_EQ(ctx().language_name, "Deutsch");
    // A preference that was not saved becomes a null value, which fails the comparison instead of
    // throwing.
    EXPECT_EQ(c.rt().preferences().get("language").value_or(nullptr), "de");
    EXPECT_EQ(c.rt().preferences().get("language_name").value_or(nullptr), "Deutsch");
    EXPECT_EQ(ctx().localization->get("cow"), "Kuh") << "the dictionary was read again";
    EXPECT_EQ(c.arrival(), "up");
    EXPECT_EQ(c.rt().scenes().currentName(), "Origin");
}

TEST(LanguageChooser, TheBackKeyLeavesForTheMainSceneBeforeTheStackHearsIt) {
    Chooser c(6);
    c.enter();
    const std::size_t stacked = ctx().backbutton->size();
    engine::LogCapture log;
    EXPECT_TRUE(c.driver->keyDown());
    EXPECT_TRUE(ctx().downPress);
    EXPECT_TRUE(c.driver->keyUp());
    EXPECT_EQ(c.arrival(), "down");
    EXPECT_EQ(c.rt().scenes().currentName(), common::scene_info::kLiveMainMenu) << "not Origin: the back key ignores it";
    EXPECT_EQ(ctx().backbutton->size(), stacked) << "the live stack was not run";
    // One line comes from the key going down and one from it coming up, so the scene heard both.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), langs::kKeyDiagnostic), 2);
}

TEST(LanguageChooser, TheCloseButtonGoesBackUnchanged) {
    Chooser c(6);
    c.enter();
    const double H = c.rt().content().height;
    c.driver->tap(30, H - 5);  // the strip of it that the screen shows
    EXPECT_EQ(c.arrival(), "up");
    EXPECT_EQ(c.rt().scenes().currentName(), "Origin");
    EXPECT_EQ(ctx().language, "en");
}

TEST(LanguageChooser, EveryWayOutTakesItsListenersAway) {
    enum class Way { Choice, Close, Back };
    for (Way way : {Way::Choice, Way::Close, Way::Back}) {
        Chooser c(6);
        c.enter();
        // Holding shared pointers keeps these objects alive after the scene is left, so they can
        // still be asked for their listeners.
        std::vector<std::shared_ptr<engine::DisplayObject>> touched = {c.scene->closeButton()};
        for (const auto& r : c.scene->rows()) touched.push_back(r.text);
        // Six rows and the close button account for seven; the last is the key listener, which the
        // key press at the end probes.
        ASSERT_EQ(c.scene->listenersInPlace(), 8);
        if (way == Way::Choice) c.tapRow("fr");
        if (way == Way::Close) c.driver->tap(30, c.rt().content().height - 5);
        if (way == Way::Back) c.driver->back();
        c.driver->advance(450);
        for (const auto& o : touched) EXPECT_FALSE(o->hasEventListener("touch")) << static_cast<int>(way);
        // Capturing starts only now, because leaving by the back key logs the same diagnostic
        // itself.
        engine::LogCapture log;
        c.driver->keyDown("a");
        EXPECT_FALSE(log.contains(langs::kKeyDiagnostic)) << static_cast<int>(way);
    }
}

}  // namespace
