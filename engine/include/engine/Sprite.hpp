#pragma once
// Frame-animated sprites: named sequences of sheet frames.
//
// Events ("sprite", field `phase`): "began" when play starts a sequence, "next" on each frame
// change, "loop" at the end of each pass that loops, "ended" when the last pass ends. A listener
// may remove itself (or the sprite) from inside the handler.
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

class Sprite : public SheetImage {
public:
    Sprite(std::shared_ptr<ImageSheet> sheet, std::vector<SpriteSequence> sequences);
    ~Sprite() override;
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // Switches to a sequence (stopped at its first frame); unknown names log one line.
    void setSequence(const std::string& name);
    const std::string& sequence() const;
    // 1-based frame within the current sequence.
    void setFrame(int frameInSequence);
    int frame() const { return frameInSeq_; }
    int numFrames() const;
    double timeScale = 1;  // 0.05 .. 20

    // Called by the runtime once a frame (the sprite registers itself).
    void advance(double dtMs);

private:
    void showCurrent();
    void emit(const char* phase);
    const SpriteSequence* current() const;
    std::vector<SpriteSequence> sequences_;
    int seq_ = 0;
    int frameInSeq_ = 1;
    int pass_ = 0;
    double elapsed_ = 0;
    bool playing_ = false;
    ListenerId frameListener_ = 0;
};

std::shared_ptr<Sprite> newSprite(Group* parent, const std::shared_ptr<ImageSheet>& sheet,
                                  std::vector<SpriteSequence> sequences);

}  // namespace engine
