// The older racing game's picture tours (tests/scripts/older-racing-WxH.txt) played in the
// test's own process as `--script` plays them, pictures left out: from the landing, through the
// scene line, to the game-over panel with the stars the race's seconds give.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Classes/_____OLD___Games/Racing/Racing.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "frame/frame_fixture.hpp"
#include "main.hpp"

namespace {

TEST(OlderRacingTours, EachEndsOnTheGameOverPanel) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{768, 1024}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        std::string error;
        auto script = engine::loadScript(std::string(SYSTEM_TEST_DIR) + "/scripts/older-racing-" + size + ".txt", error);
        ASSERT_TRUE(script) << error;
        std::erase_if(script->commands, [](const engine::ScriptCommand& c) { return c.op == engine::ScriptOp::Screenshot; });
        frametest::TempFolder data;
        engine::RuntimeConfig c;
        c.pixelWidth = w, c.pixelHeight = h;
        c.seed = 3;
        c.folders.data = data.path();
        engine::Runtime rt(c);
        engine::installAudio(rt, engine::AudioBackend::Virtual);
        engine::audio(rt)->keepLog = false;
        auto* player = &rt.addService(engine::FramePhase::Input, std::make_unique<engine::ScriptPlayer>(rt, *script));
        startApp(rt);
        while (!player->finished()) rt.step();
        auto* scene = dynamic_cast<Scenes::Games::old::LegacyScene*>(rt.scenes().currentScene());
        ASSERT_NE(scene, nullptr) << rt.scenes().currentName();
        auto* panel = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(scene->gameOverPanel());
        ASSERT_NE(panel, nullptr) << "the race ended within the tour";
        EXPECT_GE(panel->stars, 1);
        clearCtx();
    }
}

}  // namespace
