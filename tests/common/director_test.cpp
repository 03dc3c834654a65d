// The scene navigator over the older scene manager.
#include <gtest/gtest.h>

#include "Classes/Util/Director.hpp"
#include "engine/OlderScenes.hpp"
#include "engine/Value.hpp"
#include "kit/kit_fixture.hpp"

namespace {

namespace Director = Classes::Util::Director;

// Records, when each scene is made, how many immersive calls the system has had.
class CountingScene : public engine::OlderScene {
public:
    // Both pointers lead to the fixture's vectors. The factory must set them before the scene is
    // created, because createScene writes through them without a check.
    std::vector<std::size_t>* immersiveAtCreate = nullptr;
    std::vector<engine::Value>* params = nullptr;
    void createScene(engine::SceneEvent& e) override {
        std::size_t n = 0;
        // Counts over the whole call log of the run, so the number grows from scene to scene.
        for (const auto& call : engine::rt().system().calls) n += call == Director::kImmersiveMode;
        immersiveAtCreate->push_back(n);
        params->push_back(e.params);
    }
};

// The three scenes are only registered here; each is made when a move needs it, and the factory
// ties it to these vectors.
struct DirectorRun : ::testing::Test {
    kittest::KitRun run;
    std::vector<std::size_t> immersiveAtCreate;
    std::vector<engine::Value> params;
    void SetUp() override {
        for (const char* name : {"A", "B", "C"})
            engine::olderScenes(run.rt).registerScene(name, [this] {
                auto s = std::make_unique<CountingScene>();
                s->immersiveAtCreate = &immersiveAtCreate;
                s->params = &params;
                return s;
            });
    }
};

TEST_F(DirectorRun, TwoMovesInARowKeepWhatTheManagerReported) {
    // Before the first move the field holds the start scene. The move then overwrites it with what
    // the manager reports, which is nothing the first time.
    EXPECT_EQ(Director::fields().previousScene, std::optional<std::string>(Director::kStartScene));
    Director::animateLeftTo("A");
    EXPECT_EQ(Director::fields().previousScene, std::nullopt) << "the older manager had shown nothing";
    // Longer than the 400 ms transition, so A is fully shown before the second move asks which
    // scene came before.
    run.rt.advance(500);
    Director::animateFadeTo("B", engine::Value{{"coming_from", "A"}});
    EXPECT_EQ(Director::fields().previousScene, std::optional<std::string>("A"));
    EXPECT_EQ(Director::fields().currentScene, "B");
    EXPECT_EQ(Director::fields().home, Director::kStartScene);
    // A was made after one immersive call and B after two, so each move makes one call, and makes
    // it before its scene exists.
    EXPECT_EQ(immersiveAtCreate, (std::vector<std::size_t>{1, 2})) << "immersive before each change";
    EXPECT_EQ(params.back().value("coming_from", ""), "A");
}

TEST_F(DirectorRun, EachMoveHasItsOwnTransitionOf400Ms) {
    struct Case {
        // A function pointer carries no default arguments, so the loop has to pass the empty
        // params itself.
        void (*move)(const std::string&, engine::ValueHolder);
        const char* target;
        engine::SceneEffect effect;
    };
    // Each target differs from the scene shown before it, so each move is a real change of scene.
    const Case cases[] = {{Director::animateLeftTo, "A", engine::SceneEffect::SlideLeft},
                          {Director::animateRightTo, "B", engine::SceneEffect::SlideRight},
                          {Director::animateBottomTo, "C", engine::SceneEffect::SlideDown},
                          {Director::animateTopTo, "A", engine::SceneEffect::SlideUp}};
    const double W = run.W(), H = run.H();
    for (const Case& c : cases) {
        c.move(c.target, {});
        // Half of the 400 ms, when the incoming view is neither at its starting edge nor at rest.
        run.rt.advance(200);
        const engine::Group* view = run.rt.scenes().find(c.target)->view();
        const double x = view->x, y = view->y;
        // The incoming view starts on the side opposite to its movement: sliding left it comes
        // from the right, so x lies between 0 and W, while y stays 0.
        switch (c.effect) {
            case engine::SceneEffect::SlideLeft: EXPECT_TRUE(x > 0 && x < W && y == 0) << c.target; break;
            case engine::SceneEffect::SlideRight: EXPECT_TRUE(x < 0 && x > -W && y == 0) << c.target; break;
            case engine::SceneEffect::SlideDown: EXPECT_TRUE(y < 0 && y > -H && x == 0) << c.target; break;
            default: EXPECT_TRUE(y > 0 && y < H && x == 0) << c.target; break;
        }
        // 200 + 220 = 420 ms, just past the end, so a noticeably longer transition would still be
        // changing here.
        run.rt.advance(220);
        EXPECT_FALSE(run.rt.scenes().isChanging()) << "over after 400 ms";
        EXPECT_EQ(Director::fields().home, Director::kStartScene);
    }
}

}  // namespace
