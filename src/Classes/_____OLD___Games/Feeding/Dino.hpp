#pragma once
// The feeding game's dinosaur: a rig of separate pictures (tail, torso, the mouth sprite, head,
// two hands, eyes and two pupils) that asks for a food in a swinging speech bubble, rolls its
// pupils towards a point, flaps its arms and tail, opens its mouth, chews with crumbs, smiles,
// and shakes its eyes and body to say no.
//
// Every tween it starts carries the tag "feeding"; one that starts while `isPaused` is set
// pauses the whole tag at its start, so whatever it begins waits for the game's resume.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Sprite.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Feeding {

inline constexpr const char* kFeedingTag = "feeding";

class Dino : public engine::Group {
public:
    // Builds the rig (and writes the mouth's sequences into the sheet's descriptor).
    static std::shared_ptr<Dino> construct();

    bool isPaused = false;  // set and cleared by the game

    int getFoodIndex() const { return foodIndex_; }
    void showDialog(int kind, double delayMs);
    void hideDialog();

    void lookAt(double screenX, double screenY);
    void animatedLookAt(double timeMs, double delayMs, double screenX, double screenY);

    void startArmFlap();
    void stopArmFlap();
    void armFlap();
    void startTailFlap();
    void stopTailFlap();
    void tailFlap();

    void sayA();
    void sayDefault();
    void sayEat();
    void saySmile();
    void sayNo();
    void sayYes();

    const std::shared_ptr<engine::Sprite>& getMouth() const { return mouth_; }

    // For the game's view and tests.
    bool isArmFlapping() const { return armFlapping_; }
    bool isTailFlapping() const { return tailFlapping_; }
    const std::shared_ptr<engine::Group>& dialog() const { return dialog_; }
    engine::DisplayObject& eyes() const { return *eyes_; }
    engine::DisplayObject& pupil(int i) const { return i == 1 ? *pupil1_ : *pupil2_; }
    engine::DisplayObject& tail() const { return *tail_; }
    engine::DisplayObject& hand(int i) const { return i == 1 ? *handLeft_ : *handRight_; }
    // The pupils' resting places in the rig.
    engine::Vec2 pupilRest(int i) const { return i == 1 ? rest1_ : rest2_; }

    // The mouth's sequences: "mouth-normal", "mouth-a", "mouth-eat", "mouth-smile-left",
    // "mouth-smile-right", all endless.
    static std::vector<engine::SpriteSequence> mouthSequences();

private:
    // A tween of the tag, pausing the tag at its start when the dinosaur is paused.
    engine::TweenHandle tween(const std::shared_ptr<engine::DisplayObject>& target, engine::TweenOptions o);
    engine::Vec2 lookOffset(double screenX, double screenY) const;
    void swingHand(const std::shared_ptr<engine::DisplayObject>& hand, double out, double back, double ms, bool again);
    void shake(const std::shared_ptr<engine::DisplayObject>& target, double restX, double dx,
               std::shared_ptr<engine::TweenHandle> step, std::function<void()> done);

    std::shared_ptr<engine::DisplayObject> tail_, torso_, head_, handLeft_, handRight_, eyes_, pupil1_, pupil2_;
    std::shared_ptr<engine::Sprite> mouth_;
    std::shared_ptr<engine::Group> dialog_;
    int foodIndex_ = 0;
    bool armFlapping_ = false, tailFlapping_ = false;
    engine::Vec2 rest1_, rest2_;
    // Where the eyes and the body stood before the shake under way: noted only when no shake
    // runs, so a second "no" during one does not note shifted places.
    bool shaking_ = false;
    double eyesOx_ = 0, tempx_ = 0;
    std::shared_ptr<engine::TweenHandle> eyesStep_ = std::make_shared<engine::TweenHandle>();
    std::shared_ptr<engine::TweenHandle> bodyStep_ = std::make_shared<engine::TweenHandle>();
};

}  // namespace Classes::old_games::Feeding
