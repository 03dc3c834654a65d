#pragma once
// Frame-animated sprites: named sequences of sheet frames.
//
// Events ("sprite", fields `phase`, `frame` (within the sequence, from 1) and `sequence`):
// "began" when play starts a sequence, "next" on each frame change within a pass, "loop" when a
// pass ends and the next one starts (at frame 1), "ended" when the last pass ends (the last
// frame stays). A listener may remove itself, change the sequence or remove the sprite from
// inside the handler; the sprite then goes no further in that frame.
//
// A sprite advances once a frame in the runtime's tween phase, by the frame's time times its
// timeScale, for as long as it is playing and not removed.
#include <memory>
#include <string>
#include <vector>

#include "engine/Sheet.hpp"

namespace engine {

struct SpriteSequence {
    std::string name;
    std::vector<int> frames;  // 1-based sheet indices; or start/count when empty
    int start = 1, count = 1;
    double time = 0;          // ms for one pass; 0: 1000/30 per frame
    int loopCount = 0;        // 0: endless
    bool bounce = false;      // forward then backward
    std::shared_ptr<ImageSheet> sheet;  // null: the sprite's sheet
};

// The "sequenceData" list of a descriptor ({name, frames | start and count, time, loopCount,
// loopDirection}), named `source` in messages. An entry with a wrong field (a type, a frame
// number, count or loop count that is not a whole number in range, a time that is negative or
// not finite) is skipped with one line naming the file, the sequence and the field.
std::vector<SpriteSequence> sequencesFromJson(const Value& list, const std::string& source = "sequence data");

struct SpriteList;

class Sprite : public SheetImage {
public:
    // With no sequences, one sequence named "" plays every frame of the sheet.
    Sprite(std::shared_ptr<ImageSheet> sheet, std::vector<SpriteSequence> sequences);
    ~Sprite() override;
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // Switches to a sequence (stopped at its first frame); unknown names log one line.
    void setSequence(const std::string& name);
    const std::string& sequence() const;
    // 1-based frame within the current sequence (clamped); the frame's time starts afresh.
    void setFrame(int frameInSequence);
    int frame() const { return frameInSeq_; }
    int numFrames() const;
    double timeScale = 1;  // 0.05 .. 20; changing it keeps the frame shown

    // Moves the animation on by dtMs of the sprite's time (the runtime calls it each frame).
    void advance(double dtMs);

protected:
    void onRemoved() override;

private:
    void showCurrent();
    void stepFrame();
    void emit(const char* phase);
    const SpriteSequence* current() const;
    int passLength() const;
    void leaveClock();
    std::vector<SpriteSequence> sequences_;
    int seq_ = 0;
    int frameInSeq_ = 1;
    int position_ = 0;  // place within the pass (a bouncing pass runs back too)
    int pass_ = 0;
    double elapsed_ = 0;
    bool playing_ = false;
    bool begun_ = false;
    bool ended_ = false;
    unsigned generation_ = 0;  // changes whenever the sequence, frame or play state is set
    std::weak_ptr<SpriteList> clock_;
};

std::shared_ptr<Sprite> newSprite(Group* parent, const std::shared_ptr<ImageSheet>& sheet,
                                  std::vector<SpriteSequence> sequences);

}  // namespace engine
