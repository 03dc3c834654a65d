#pragma once
// The row of stepping stones, 60 apart: two or three stones, then twenty single gaps with one to
// three stones of one kind after each of the first nineteen and three finish stones after the
// last, the friend waiting on the third. The row slides under the dinosaur, each step counted
// from where the row stands when it starts (so quick short hops drift, as they always did).
#include <map>
#include <memory>

#include "engine/Display.hpp"

namespace Classes::old_games::Jumping {

class Stage : public engine::Group {
public:
    static constexpr double kPitch = 60;
    static constexpr int kGaps = 20, kFinishStones = 3, kMostStones = 100;

    struct Stone {
        std::shared_ptr<engine::DisplayObject> picture;
        bool finish = false;
    };

    static std::shared_ptr<Stage> construct(double jumpMs);

    void oneStep();
    void twoStep();
    void backOneStep();
    // The stone at the current index, or null for a gap ("fall").
    const Stone* checkField() const { return stoneAt(index_); }
    // A splash at the current index.
    void splash();

    const Stone* stoneAt(int index) const;
    int index() const { return index_; }
    int length() const { return length_; }  // the last index laid
    const engine::DisplayObject* friendPicture() const { return friend_.get(); }

private:
    void build();
    void slideBy(double dx);
    std::map<int, Stone> stones_;
    std::shared_ptr<engine::DisplayObject> friend_;
    double jumpMs_ = 0;
    int index_ = 1, length_ = 0;
};

}  // namespace Classes::old_games::Jumping
