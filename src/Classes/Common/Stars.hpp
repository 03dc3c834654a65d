#pragma once
// A star bar filled by a fraction, with a counter over its left end.
#include <memory>
#include <string>

#include "Classes/Graphics/Text.hpp"
#include "engine/Container.hpp"
#include "engine/Display.hpp"

namespace Classes::Common::Stars {

class StarBar : public engine::Group {
public:
    static constexpr double kFullWidth = 88.5;  // the empty stars at 1.5

    // Shows the full stars from the left over 88.5 x f at once and plays "star".
    void showStar(double f);
    // Makes the counter from the construction text.
    void addCountDown();
    // The counter shows s (nothing happens before there is a counter).
    void updateText(const std::string& s);

    engine::Container* clip() const { return clip_.get(); }
    engine::DisplayObject* fullStars() const { return full_.get(); }
    Graphics::Text::StyledText* counter() const { return counter_.get(); }

private:
    friend std::shared_ptr<StarBar> construct(const std::string& first);
    std::string first_;
    std::shared_ptr<engine::Container> clip_;
    std::shared_ptr<engine::DisplayObject> full_;
    std::shared_ptr<Graphics::Text::StyledText> counter_;
};

// Holder, empty stars, the clipped full stars (hidden: showStar(0), so "star" sounds once) and
// the counter reading `first`.
std::shared_ptr<StarBar> construct(const std::string& first);

}  // namespace Classes::Common::Stars
