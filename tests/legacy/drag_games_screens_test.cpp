// Each older drag-and-drop game drawn headless at 540x960 and 768x1024 into build/screenshots/
// for people to look at: the start, a piece held halfway to its place, and the game-over panel
// after a game played by its test view; the held piece is checked to be under the finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "Classes/_____OLD___Games/CardsMatch/CardsMatch.hpp"
#include "Classes/_____OLD___Games/DressUp/DressUp.hpp"
#include "Classes/_____OLD___Games/ShapeMatch/ShapeMatch.hpp"
#include "Classes/_____OLD___Games/SortColors/SortColors.hpp"
#include "Classes/_____OLD___Games/SortHabitat/SortHabitat.hpp"
#include "Scenes/Games/___OLD/CardsMatch.hpp"
#include "Scenes/Games/___OLD/DressUp.hpp"
#include "Scenes/Games/___OLD/ShapeMatch.hpp"
#include "Scenes/Games/___OLD/SortColors.hpp"
#include "Scenes/Games/___OLD/SortHabitat.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "games/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
namespace cards = Classes::old_games::CardsMatch;
namespace shapes = Classes::old_games::ShapeMatch;
namespace colours = Classes::old_games::SortColors;
namespace dress = Classes::old_games::DressUp;
namespace habitats = Classes::old_games::SortHabitat;

// Runs one scripted play for each pairing of a game and a screen size, taking pictures on the way.
// A table row gives a game's scene, its waits and a function that reads the game's View and
// returns the next right drag as a Move. The test performs the first Move in two halves to
// photograph and check the held piece, then keeps asking for Moves until the game-over panel
// appears. The waits and functions must fit their games, or no Move comes and the play never
// reaches its end.
struct Move {
    engine::Vec2 from, to;
};

// The test body knows no game by its class; all that differs between them is in this row. `name`
// also goes into the picture and test names, so it must be unique.
struct GameCase {
    const char* name;
    const char* scene;
    double entryMs;   // from the entry until the first piece is ready
    double turnMs;    // from a right drop until the next piece is ready
    // The drag that places the piece asked for now; nothing when none is.
    std::function<std::optional<Move>(Classes::Games::GameObject*)> rightMove;
};

std::optional<Move> cardsMove(Classes::Games::GameObject* g) {
    // A cast from null or from another class gives null, so a scene without this game yields no
    // move instead of a crash. The other functions begin in the same way.
    auto* game = dynamic_cast<cards::CardsMatch*>(g);
    if (!game) return std::nullopt;
    const cards::View v = game->shown();
    for (const auto& c : v.cards)
        if (c.index == v.target) return Move{{c.x, c.y}, {v.slotX, v.slotY}};
    return std::nullopt;
}

std::optional<Move> shapesMove(Classes::Games::GameObject* g) {
    auto* game = dynamic_cast<shapes::ShapeMatch*>(g);
    if (!game) return std::nullopt;
    const shapes::View v = game->shown();
    // While the shape cannot be dragged there is no move, and the caller waits another turn before
    // asking again.
    if (!v.draggable) return std::nullopt;
    for (const auto& h : v.holes)
        if (h.type == v.shape) return Move{{v.x, v.y}, {h.x, h.y}};
    return std::nullopt;
}

// The first dinosaur well on the screen, to its own pipe.
std::optional<Move> coloursMove(Classes::Games::GameObject* g) {
    auto* game = dynamic_cast<colours::SortColors*>(g);
    if (!game) return std::nullopt;
    const colours::View v = game->shown();
    for (const auto& d : v.belt) {
        // Keeps the finger at least 40 units inside both side edges: with a content width of 540,
        // a dinosaur is taken from x = 40 to x = 500 and passed over elsewhere.
        if (d.x < 40 || d.x > engine::rt().content().width - 40) continue;
        for (const auto& p : v.pipes)
            if (p.color == d.color) return Move{{d.x, d.y}, {p.x, p.y}};
    }
    return std::nullopt;
}

// The first piece of the pair not worn yet, its corner onto its slot.
std::optional<Move> dressMove(Classes::Games::GameObject* g) {
    auto* game = dynamic_cast<dress::DressUp*>(g);
    if (!game || game->shown().pieces.empty()) return std::nullopt;
    const dress::View::Piece p = game->shown().pieces.front();
    // The slot is given by its corner, so the finger is lifted half a piece further on: for a slot
    // at (100, 200) and halves of 30 and 20, at (130, 220).
    return Move{{p.grabX, p.grabY}, {p.slotX + p.halfW, p.slotY + p.halfH}};
}

// The first dinosaur grown in on the path, into the middle of its habitat.
std::optional<Move> habitatMove(Classes::Games::GameObject* g) {
    auto* game = dynamic_cast<habitats::SortHabitat*>(g);
    if (!game) return std::nullopt;
    const habitats::View v = game->shown();
    for (const auto& d : v.onPath)
        if (d.draggable && d.visible)
            return Move{{d.x, d.y}, d.type == "sky" ? engine::Vec2{v.skyX, v.skyY} : engine::Vec2{v.landX, v.landY}};
    return std::nullopt;
}

// The waits are simulated time and belong to each game's animations. For cards-match, 4300 ms lets
// the first cards settle, and 7300 ms is 3000 ms from a right drop to the next turn plus the same
// 4300.
const GameCase kGames[] = {
    {"cards-match", Scenes::Games::old::CardsMatch::kSceneName, 4300, 7300, cardsMove},
    {"shape-match", Scenes::Games::old::ShapeMatch::kSceneName, 1850, 2700, shapesMove},
    {"dress-up", Scenes::Games::old::DressUp::kSceneName, 900, 900, dressMove},
    {"sort-habitat", Scenes::Games::old::SortHabitat::kSceneName, 2600, 4100, habitatMove},
    {"sort-colors", Scenes::Games::old::SortColors::kSceneName, 2500, 1000, coloursMove},
};

using Size = std::pair<int, int>;
struct ScreenCase {
    // Points into kGames, which lives as long as the program, so GoogleTest can hold the case
    // until its test runs.
    const GameCase* game;
    Size size;
};
std::string sizeText(const Size& s) { return std::to_string(s.first) + "x" + std::to_string(s.second); }
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.game->name << " " << sizeText(c.size); }

class DragGamesScreensFixture : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(DragGamesScreensFixture, StartMidDragAndPanel) {
    const ScreenCase& c = GetParam();
    gametest::GameRun run({c.size.first, c.size.second});
    // Without a renderer the whole test is skipped, including the check of the held piece and the
    // play to the end.
    if (!run.driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    const fs::path folder = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
    fs::create_directories(folder);
    const auto shoot = [&](const std::string& state) {
        // Gives names such as cards-match-mid-drag-540x960.png; a later run writes to the same
        // names.
        EXPECT_TRUE(run.driver.screenshot((folder / (std::string(c.game->name) + "-" + state + "-" + sizeText(c.size) + ".png")).string()))
            << state;
    };
    // Looks up the current scene on each call, so no game pointer is kept between steps.
    const auto game = [&] {
        auto* scene = dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene());
        return scene ? scene->game() : nullptr;
    };
    run.enter(c.game->scene);
    run.advance(c.game->entryMs);
    shoot("start");

    std::optional<Move> move = c.game->rightMove(game());
    ASSERT_TRUE(move);
    const engine::Vec2 half{(move->from.x + move->to.x) / 2, (move->from.y + move->to.y) / 2};
    run.driver.press(move->from.x, move->from.y);
    run.driver.move(half.x, half.y);
    // Gives the held piece time to reach the finger before it is photographed and measured.
    run.advance(400);
    shoot("mid-drag");
    ASSERT_NE(run.rt.input().focus(0), nullptr) << "the piece holds the finger";
    // The focus of finger 0 is the held piece itself, so its bounds must contain the halfway point
    // where the finger rests.
    const engine::Bounds held = run.rt.input().focus(0)->contentBounds();
    EXPECT_TRUE(held.xMin <= half.x && half.x <= held.xMax && held.yMin <= half.y && half.y <= held.yMax);
    run.driver.release(move->to.x, move->to.y);

    auto* scene = dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene());
    // The limit of 200 steps ends a play that makes no progress; the assertion after the loop then
    // reports the missing panel. A step without a move just waits, which also lets the panel come
    // after the last piece.
    for (int step = 0; step < 200 && scene && !scene->gameOverPanel(); ++step) {
        run.advance(c.game->turnMs);
        if (auto next = c.game->rightMove(game())) {
            run.driver.press(next->from.x, next->from.y);
            run.driver.move(next->to.x, next->to.y);
            run.driver.release(next->to.x, next->to.y);
        }
    }
    ASSERT_NE(scene->gameOverPanel(), nullptr) << "played to the end";
    // The panel's buttons need about 3000 ms to rise, so an earlier picture would show them on
    // their way.
    run.advance(3200);
    shoot("panel");
}

std::vector<ScreenCase> screenCases() {
    std::vector<ScreenCase> out;
    for (const GameCase& g : kGames)
        for (const Size& s : {Size{540, 960}, Size{768, 1024}}) out.push_back({&g, s});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Games, DragGamesScreensFixture, ::testing::ValuesIn(screenCases()),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "cards-match" at 540x960 becomes cards_match_540x960.
                             std::string n = std::string(info.param.game->name) + "_" + sizeText(info.param.size);
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

}  // namespace
