#pragma once
// The fruit pipe: thirty fruits drop one after another into the zig-zag pipe and roll down to
// the flap, where each waits. A tap on the monster of the waiting fruit's colour flies it into
// the unicorn's mouth; a wrong monster shakes; the next fruit knocks a waiting one out. When all
// thirty are eaten or lost the game ends three seconds later with 0 to 3 stars by the number
// eaten. A pause holds the spawner, the world and the "pipe" tag (the flap, a fruit in flight,
// the first wait after a feeding).
#include <memory>

#include "Classes/Common/Stars.hpp"
#include "Classes/Games/FruitTube/Eaters.hpp"
#include "Classes/Games/FruitTube/FruitManager.hpp"
#include "Classes/Games/FruitTube/Unicorn.hpp"
#include "Classes/Games/GameObject.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::FruitTube {

inline constexpr const char* kGameOverEvent = "onGameOver";
inline constexpr const char* kPipeTag = "pipe";
inline constexpr const char* kEndTag = "pipe_slide";
inline constexpr const char* kTutorialKey = "seftetune";

class Pipe : public GameObject {
public:
    static constexpr int kTotal = 30;
    static constexpr double kPipeWidth = 348, kPipeHeight = 383, kGroundHeight = 157;
    static constexpr double kFlightMs = 700, kStarWaitMs = 500, kEndMs = 3000;

    // Starts the world and builds the game; the first fruit drops 1000 ms later.
    static std::shared_ptr<Pipe> construct();

    // Stars for a number eaten: 0 or 1 gives 0, up to 10 gives 1, up to 20 gives 2, then 3.
    static int starsFor(int eaten);
    // Where fruits drop: 381.7, or 407.8 on the 1.3 screen.
    static double dropX(double aspectRatio);

    Pipe() : GameObject(kPipeTag) {}

    void pause() override;
    void resume() override;

    // The flap's motions, each cancelling the last.
    void openHalf();
    void openClose();
    void open();
    void close();

    // A burst or a cloud at (x, y) in `parent`, gone when it has played; nothing calls them.
    void cloud(double x, double y, engine::Group* parent);
    void bang(double x, double y, engine::Group* parent);

    // What a tap on the monster of colour `index` does.
    void onEaterTouched(int index);

    // State, for the scene and for tests.
    int created() const { return created_; }
    int finished() const { return finished_; }
    int eaten() const { return eaten_; }
    int stars() const { return stars_; }
    FruitManager* spawner() const { return spawner_.get(); }
    Eaters* monsters() const { return eaters_.get(); }
    Unicorn* unicorn() const { return unicorn_.get(); }
    engine::DisplayObject* flap() const { return flap_.get(); }
    engine::DisplayObject* pipePicture() const { return pipe_.get(); }
    engine::DisplayObject* capSensor() const { return cap_.get(); }
    engine::DisplayObject* stopPost() const { return post_.get(); }
    Common::Stars::StarBar* starBar() const { return starBar_.get(); }

private:
    void buildScenery(double W, double H);
    void buildPlayers(double W, double H, double aspectRatio);
    void listen();
    void onEggCreated();
    void onCapTouched(Fruit& fruit);
    void onEggPlayed();
    void feed(const std::shared_ptr<Fruit>& fruit);
    void flyToUnicorn(const std::shared_ptr<Fruit>& fruit);
    void updateStars();
    void checkEnd();
    void swingFlap(double toRotation, double ms, bool easeOut, double delay = 0, std::function<void()> then = {});
    void tutorialCheck();

    int created_ = 0, finished_ = 0, eaten_ = 0, stars_ = 0;
    bool tutorialDone_ = false, ending_ = false;
    std::shared_ptr<engine::DisplayObject> ground_, pipe_, flap_;
    std::shared_ptr<engine::Rect> cap_, post_;
    std::shared_ptr<Common::Stars::StarBar> starBar_;
    std::shared_ptr<FruitManager> spawner_;
    std::shared_ptr<Unicorn> unicorn_;
    std::shared_ptr<Eaters> eaters_;
};

}  // namespace Classes::Games::FruitTube
