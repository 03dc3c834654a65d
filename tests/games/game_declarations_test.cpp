// Games declared beside their scenes: every card of the menu leads to a declared game, a built
// one is a registered scene and every way out of it leads to a registered scene; each scene
// name is written once in src/, and no game is named in the shared template or the main step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "Classes/GameConfig.hpp"
#include "Scenes/Games/GameDeclaration.hpp"
#include "Scenes/scene-main-menu.hpp"
#include "games/game_fixture.hpp"
#include "transition-helper-ADS.hpp"

namespace {

namespace fs = std::filesystem;
using Scenes::Games::findGame;

const fs::path kSources = fs::path(SYSTEM_TEST_DIR) / ".." / "src";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every source file of the app by its path under src/.
std::map<std::string, std::string> appSources() {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(kSources))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".hpp"))
            files[fs::relative(e.path(), kSources).generic_string()] = readAll(e.path());
    return files;
}

int count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

TEST(GameDeclarations, EveryCardLeadsToADeclaredGameAndABuiltOneIsAScene) {
    gametest::GameRun run;
    for (const auto& row : Classes::GameConfig::getSlides()) {
        SCOPED_TRACE(row.name);
        const Scenes::Games::GameDeclaration* game = findGame(row.scene);
        ASSERT_NE(game, nullptr) << row.scene << " is declared by no scene file";
        EXPECT_EQ(run.rt.scenes().isRegistered(row.scene), static_cast<bool>(game->build));
        EXPECT_NE(findGame(Classes::GameConfig::getNextScene(row.scene)), nullptr);
    }
}

// The interstitial scene goes on to `next_scene`: from every built game, home and replay both
// name a scene that is registered.
TEST(GameDeclarations, TheWaysOutOfEveryBuiltGameNameRegisteredScenes) {
    gametest::GameRun run;
    std::vector<engine::Value> params;
    for (const auto& game : Scenes::Games::declaredGames()) {
        if (!game.build) continue;
        SCOPED_TRACE(game.scene);
        for (const bool replay : {false, true}) {
            run.rt.scenes().removeScene(transition_helper_ADS::kSceneName);
            run.rt.scenes().registerScene(transition_helper_ADS::kSceneName, [&params] {
                struct Recorder : engine::Scene {
                    std::vector<engine::Value>& seen;
                    explicit Recorder(std::vector<engine::Value>& s) : seen(s) {}
                    void show(engine::SceneEvent& e) override {
                        if (e.phase == engine::ScenePhase::Will) seen.push_back(e.params);
                    }
                };
                return std::make_unique<Recorder>(params);
            });
            run.enter(game.scene);
            gametest::TestAds& ads = run.testAds();
            ads.ready = ads.paced = true;
            params.clear();
            replay ? run.gameScene()->leaveReplay() : run.gameScene()->leaveHome();
            run.advance(500);
            ASSERT_EQ(params.size(), 1u);
            const std::string next = params.front().value("next_scene", std::string());
            EXPECT_EQ(next, replay ? game.scene : std::string(Scenes::scene_main_menu::kSceneName));
            EXPECT_TRUE(run.rt.scenes().isRegistered(next)) << next;
            run.enter(Scenes::scene_main_menu::kSceneName);
        }
    }
}

// A scene module's name is its constant; written a second time it could drift from the first
// and only fail when someone taps.
TEST(SceneNames, EachIsWrittenOnceInTheAppsSources) {
    const auto files = appSources();
    const std::regex constant(R"re(kSceneName\s*=\s*"([^"]+)")re");
    std::vector<std::string> names;
    for (const auto& [path, text] : files)
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) names.push_back((*it)[1]);
    ASSERT_GE(names.size(), 18u) << "six scenes of the app and twelve games";
    for (const std::string& name : names) {
        int written = 0;
        std::string where;
        for (const auto& [path, text] : files)
            if (const int n = count(text, "\"" + name + "\"")) written += n, where += " " + path;
        EXPECT_EQ(written, 1) << name << " is written in" << where;
    }
    for (const auto& row : Classes::GameConfig::getSlides())
        EXPECT_NE(std::find(names.begin(), names.end(), row.scene), names.end()) << row.scene << " has no scene module";
}

TEST(SceneNames, NoGameIsNamedInTheSharedTemplateOrTheMainStep) {
    const auto files = appSources();
    const char* shared[] = {"main.cpp", "main.hpp", "Scenes/Games/SceneBase.hpp", "Scenes/Games/SceneBase.cpp",
                            "Scenes/Games/GameScene.hpp", "Scenes/Games/GameScene.cpp",
                            "Scenes/Games/GameDeclaration.hpp", "Scenes/Games/GameDeclaration.cpp",
                            "Scenes/Games/Dialogs.hpp", "Scenes/Games/Dialogs.cpp"};
    const std::string prefix = "Scenes.Games.";
    for (const auto& game : Scenes::Games::declaredGames()) {
        ASSERT_EQ(game.scene.rfind(prefix, 0), 0u) << game.scene;
        const std::string name = game.scene.substr(prefix.size());
        // The game's name as a word of its own; "::Color" is the platform's colour type.
        const std::regex named("(^|[^:A-Za-z0-9_])" + name + "\\b|Games(::|/|\\.)" + name + "\\b");
        for (const char* file : shared) {
            ASSERT_TRUE(files.count(file)) << file;
            EXPECT_FALSE(std::regex_search(files.at(file), named)) << name << " in src/" << file;
        }
    }
}

}  // namespace
