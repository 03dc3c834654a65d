// Writes the screenshot tours of the two fruit games (tests/scripts/fruit-pipe-WxH.txt and
// fruit-slicing-WxH.txt): a run from a first start with the app's tour seed plays the game by
// the rules a watching child would follow, and every wait and touch it makes becomes a line of
// the script, so that the app's headless run of the script plays the same game. Run by hand
// when a game changes: system_tests --gtest_also_run_disabled_tests --gtest_filter='*Tours*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Classes/Games/FruitNinja/Fruit.hpp"
#include "Classes/Games/FruitNinja/Ninja.hpp"
#include "Classes/Games/FruitTube/Fruit.hpp"
#include "Classes/Games/FruitTube/Pipe.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double kPollMs = 50;  // three frames: waits of whole polls add up exactly

// A script written while it is played: each line runs at once on the run.
class TourWriter {
public:
    TourWriter(gametest::Screen s, const std::string& name)
        : run(s, engine::Value::object(), 5, false), size_(std::to_string(s.width) + "x" + std::to_string(s.height)), name_(name) {}

    void line(const std::string& text) {
        flushWait();
        out_ << text << "\n";
        std::string error;
        const auto script = engine::parseScript(text + "\n", name_, error);
        ASSERT_TRUE(script) << error;
        ASSERT_TRUE(run.driver.run(*script, error)) << error;
    }
    void poll() {
        run.advance(kPollMs);
        waited_ += kPollMs;
    }
    void screenshot(const std::string& what) { line("screenshot build/" + name_ + "-" + what + "-" + size_ + ".png"); }
    void comment(const std::string& text) { out_ << "# " << text << "\n"; }
    void save() {
        flushWait();
        const fs::path file = fs::path(SYSTEM_TEST_DIR) / "scripts" / (name_ + "-" + size_ + ".txt");
        std::ofstream(file) << out_.str();
    }
    template <class T>
    T* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<T*>(scene->game()) : nullptr;
    }

    gametest::GameRun run;

private:
    void flushWait() {
        // the polls have advanced the run already: the line only records them
        if (waited_ > 0) out_ << "wait " << waited_ << "\n";
        waited_ = 0;
    }
    std::string size_, name_;
    std::ostringstream out_;
    double waited_ = 0;
};

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

void writePipeTour(gametest::Screen screen) {
    using Classes::Games::FruitTube::Pipe;
    TourWriter t(screen, "fruit-pipe");
    t.comment("The fruit pipe from a first start (seed 5), written by tests/games/fruit_tours_test.cpp:");
    t.comment("the card, each waiting fruit fed by a tap on its colour's monster, pictures of fruits in");
    t.comment("the pipe with one at the flap, a flight to the unicorn, and the completion dialog.");
    t.line("wait 500");
    t.line("tap-object landing-play");
    t.line("wait 800");
    t.line("tap-object card-feeding");
    t.line("wait 1200");
    bool shotWaiting = false, shotFlight = false;
    for (int i = 0; i < 4000 && t.game<Pipe>(); ++i) {
        Pipe* game = t.game<Pipe>();
        auto first = game->spawner()->getFirstFruit();
        if (first && first->hasFinished) {
            if (!shotWaiting && game->spawner()->numChildren() >= 3) {
                t.screenshot("waiting");
                shotWaiting = true;
            }
            t.line("tap-object monster-" + std::to_string(first->color));
            if (!shotFlight && game->eaten() == 6) {
                t.poll(), t.poll(), t.poll(), t.poll(), t.poll(), t.poll();
                t.screenshot("flight");
                shotFlight = true;
            }
            if (game->eaten() == Pipe::kTotal) break;
        }
        t.poll();
    }
    for (int i = 0; i < 160; ++i) t.poll();  // the end wait, the dialog and its stars
    t.screenshot("end");
    t.save();
}

void writeSlicingTour(gametest::Screen screen) {
    using Classes::Games::FruitNinja::Fruit;
    using Classes::Games::FruitNinja::Ninja;
    TourWriter t(screen, "fruit-slicing");
    t.comment("The fruit slicing from a first start (seed 5), written by tests/games/fruit_tours_test.cpp:");
    t.comment("page 2, the card, every fruit cut as it flies, pictures of fruits in the air, a cut with");
    t.comment("its slash, stain, halves and trail, and the completion dialog.");
    t.line("wait 500");
    t.line("tap-object landing-play");
    t.line("wait 800");
    t.line("tap-object slider-dot-2");
    t.line("wait 800");
    t.line("tap-object card-ninja");
    t.line("wait 1200");
    const double H = t.run.rt.content().height, W = t.run.rt.content().width;
    bool shotAir = false, shotCut = false;
    for (int i = 0; i < 4000 && t.game<Ninja>() && !t.game<Ninja>()->isEnded(); ++i) {
        Ninja* game = t.game<Ninja>();
        int flying = 0;
        Fruit* target = nullptr;
        // A fruit is cut once it is up in the air, or on its way down if it never got there.
        for (const auto& child : game->children())
            if (auto* f = dynamic_cast<Fruit*>(child.get()); f && !f->cutStart() && f->y < H - 5) {
                const bool up = f->y < 0.75 * H, falling = engine::physics(t.run.rt).bodyOf(*f)->linearVelocity().y > 0;
                ++flying;
                if (f->y > 200 && (up || falling) && !target) target = f;
            }
        if (!shotAir && flying >= 2) {
            t.screenshot("air");
            shotAir = true;
        }
        if (target) {
            if (!shotCut && t.run.rt.now() > 15000 && target->x > 120 && target->x < W - 120 &&
                target->y < 0.75 * H) {
                // A long stroke through the fruit, and its picture as the cut lands.
                // It begins at the fruit's edge, so that the cut lands while the trail still shows.
                t.line("drag " + number(target->x - 40) + " " + number(target->y) + " " + number(std::min(W - 5, target->x + 160)) +
                       " " + number(target->y - 40) + " 150");
                t.poll(), t.poll();
                t.screenshot("cut");
                shotCut = true;
            } else {
                t.line("drag " + number(target->x) + " " + number(target->y) + " " + number(target->x + 20) + " " +
                       number(target->y) + " 50");
            }
        }
        t.poll();
    }
    for (int i = 0; i < 100; ++i) t.poll();
    t.screenshot("end");
    t.save();
}

TEST(FruitTours, DISABLED_WriteTheScripts) {
    for (gametest::Screen s : {gametest::Screen{540, 960}, gametest::Screen{768, 1024}}) {
        writePipeTour(s);
    }
    for (gametest::Screen s : {gametest::Screen{540, 960}, gametest::Screen{768, 1024}}) {
        writeSlicingTour(s);
    }
}

}  // namespace
