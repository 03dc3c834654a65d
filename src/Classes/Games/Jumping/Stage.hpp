#pragma once
// The row of stepping stones: 25 groups of one to four stones, a single gap after each, then
// three finish stones with the post on the last. Entry i (from 1) lies 65 px after entry i - 1;
// a gap has no stone. The row slides left under the unicorn, which stands on the entry named by
// the index.
#include <map>
#include <memory>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::Jumping {

// The five tints of the stones.
const std::vector<std::string>& palette();

class Stage : public engine::Group {
public:
    static constexpr double kPitch = 65;
    static constexpr int kGroups = 25, kFinishStones = 3;

    // A stone of the row, with its fields.
    struct Stone {
        std::shared_ptr<engine::SheetImage> picture;
        bool finish = false;
    };

    static std::shared_ptr<Stage> construct(double hopMs);

    // Puts the row where entry 1 stands under the unicorn; the slides are measured from there.
    void placeAt(double x, double y);

    // The row slides one, two or back one entry; the index changes at once.
    void oneStep();
    void twoStep();
    void backOneStep();
    // `currentStone` becomes the index; the stone there, or null for a gap or past the end.
    const Stone* checkField();
    // A splash picture at the index for 750 ms (no live path calls it).
    void splash();
    // Slides the row by its width less 100 in 1000 ms; the index goes on by 2 (no live path calls it).
    void jumpToEnd();

    int index() const { return index_; }
    int currentStone = 1;
    int maxStones = 0;  // the entry of the first finish stone: length - 2
    // 1 for a stone, 0 for a gap, entry i at [i - 1].
    const std::vector<int>& pattern() const { return pattern_; }
    int length() const { return static_cast<int>(pattern_.size()); }
    const Stone* stoneAt(int entry) const;
    engine::DisplayObject* post() const { return post_.get(); }

private:
    void build();
    void addStone(int entry, const std::string& frame, bool finish);
    void slideTo(int index, double ms);

    double hopMs_ = 0, startX_ = 0;
    int index_ = 1;
    std::vector<int> pattern_;
    std::map<int, Stone> stones_;
    std::shared_ptr<engine::DisplayObject> post_;
};

}  // namespace Classes::Games::Jumping
