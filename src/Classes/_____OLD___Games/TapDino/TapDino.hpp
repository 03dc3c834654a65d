#pragma once
// Tap the dinosaur, an older game of the whack-a-mole kind: five rocks spring up, then one
// object at a time (a dinosaur, a bomb or a trap) creeps out from behind a rock, stays out a
// moment and creeps back. Tapping 20 dinosaurs ends the game with stars by the seconds taken;
// bombs and traps only flash and sound. The first object is always a dinosaur, stays out longer
// and has the hint hand pulsing beside it.
//
// Every timed step is a tween or wait of the tag "tapDino", which the game's pause holds, but
// for the voice 200 ms after a hit, the shake and the seconds counter.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/TapDino/Config.hpp"
#include "engine/Geometry.hpp"
#include "engine/Input.hpp"

namespace Classes::old_games::TapDino {

inline constexpr const char* kTag = "tapDino";
inline constexpr int kGoal = 20;
inline constexpr StarLimits kStarLimits{90, 120};

// The object on stage: its row, the rock it peeks from and where it is.
class StagedObject : public engine::Group {
public:
    Config::Object row;
    int rock = 0;                    // the rock's row in the table, 1..5
    engine::Vec2 start;              // behind the rock
    double xScaleOrg = 1, yScaleOrg = 1;
    bool takesTaps = false;
};

// What the screen shows, for test drivers.
struct View {
    int hits = 0;
    int rocksUp = 0;     // rocks that have sprung up (visible)
    bool hand = false;   // the hint hand is showing
    struct Staged {
        std::string name, type, objectType;
        int rock = 0;
        engine::Vec2 at;       // centre on the screen
        bool takesTaps = false;
        bool visible = false;
        const engine::DisplayObject* picture = nullptr;  // to tap
    };
    std::optional<Staged> staged;  // nothing between two objects
};

class TapDino : public LegacyGame, public Shows<View> {
public:
    // w x h: the visible screen in content units.
    static std::shared_ptr<TapDino> construct(double w, double h);
    TapDino(double w, double h);

    void show() override;
    View shown() const override;
    int hits() const { return hits_; }

private:
    struct Rock {
        std::shared_ptr<engine::DisplayObject> picture;
        Config::HidingObject config;
        int row = 0;
    };

    void build();
    void springRocks();
    void showHand(double x, double y);
    void hideHand();
    bool handShowing() const;
    const Config::Object& getRandomObject();
    const Rock& getRandomHidingObject(const Config::Object& row);
    void setStage();
    std::shared_ptr<StagedObject> makeObject(const Config::Object& row) const;
    void moveObject(const std::shared_ptr<StagedObject>& object);
    void arrive(const std::shared_ptr<StagedObject>& object, double peekMs, double backMs);
    void goBack(const std::shared_ptr<StagedObject>& object, double backMs);
    void resetStage(const std::shared_ptr<StagedObject>& object);
    bool onObjectTouch(const std::shared_ptr<StagedObject>& object, const engine::TouchEvent& e);
    void onObjectTap(const std::shared_ptr<StagedObject>& object);
    void hitDino(const std::shared_ptr<StagedObject>& object);
    void flashBomb(const StagedObject& bomb);
    void springTrap(const StagedObject& trap);
    // A tween of the game's tag.
    engine::TweenHandle tweenTo(const std::shared_ptr<engine::DisplayObject>& obj, engine::TweenOptions o);

    double w_, h_;
    int hits_ = 0;
    bool firstObject_ = true, hasStarted_ = false, handShown_ = false;
    engine::TweenHandle peekWait_;
    std::vector<Rock> rocks_;
    std::shared_ptr<engine::Group> stage_, rockLayer_;
    std::shared_ptr<engine::DisplayObject> hand_;
    std::shared_ptr<StagedObject> staged_;
};

}  // namespace Classes::old_games::TapDino
