#pragma once
// A row of hearts that are lost one at a time; the last one lost is reported with onLivesLost.
#include <memory>
#include <vector>

#include "engine/Display.hpp"

namespace Classes::Common::Lives {

class HeartRow : public engine::Group {
public:
    // Grows the current heart, shrinks and fades it, hides it; then moves on to the next heart,
    // or, at the last heart, dispatches onLivesLost (again on every later call). A row made with
    // one heart or none has nothing to lose: the call does nothing.
    void decrease();
    // Hearts left: drops once a decrease has finished; stays 1 after the last heart is gone.
    int getCurrentLives() const { return n_ - current_ + 1; }

    int count() const { return n_; }
    // 1-based, as the hearts are numbered; null out of range.
    std::shared_ptr<engine::DisplayObject> fullHeart(int i) const;
    std::shared_ptr<engine::DisplayObject> emptyHeart(int i) const;

private:
    friend std::shared_ptr<HeartRow> construct(int n);
    std::shared_ptr<engine::DisplayObject> currentHeart() const { return full_[current_ - 1]; }
    void growCurrent();
    void shrinkCurrent();
    void loseCurrent();

    int n_ = 0;
    int current_ = 1;
    std::vector<std::shared_ptr<engine::DisplayObject>> empty_, full_;
};

// Hearts 1..n at x = i x 33 (the empty heart's width), centred on y = 0; none for n of 1 or less.
std::shared_ptr<HeartRow> construct(int n);

}  // namespace Classes::Common::Lives
