#pragma once
// The candy catch's lives plate ("Classes/Games/CandyCatch/Lives"), which nothing loads: a plate,
// one star marker and a score text. It counts three lives; its single marker stands for the
// first of them.
#include <memory>
#include <string>

#include "Classes/Graphics/Text.hpp"
#include "engine/Display.hpp"

namespace Classes::Games::CandyCatch {

class Lives : public engine::Group {
public:
    static constexpr int kLives = 3;

    // "stars-full" over the hidden "stars-empty"; setOff shows the empty one instead.
    class Marker : public engine::Group {
    public:
        void setOff();
        bool isOff() const { return off_; }
        std::shared_ptr<engine::DisplayObject> empty, full;

    private:
        bool off_ = false;
    };

    static std::shared_ptr<Lives> construct();

    void updateScore(double value);
    // One life lost; the marker of that life goes off (only the first life has one).
    void decrease();
    // 3 - lives lost, never below 0.
    int getLivesCount() const;

    std::shared_ptr<engine::DisplayObject> background;
    std::shared_ptr<Marker> marker;
    std::shared_ptr<Graphics::Text::StyledText> score;

private:
    int lost_ = 0;
};

}  // namespace Classes::Games::CandyCatch
