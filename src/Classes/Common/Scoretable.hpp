#pragma once
// A score plate whose number pulses when it changes.
#include <memory>
#include <string>

#include "Classes/Graphics/Text.hpp"
#include "engine/Display.hpp"

namespace Classes::Common::Scoretable {

class ScorePlate : public engine::Group {
public:
    // Shows the value at once; the number grows to 1.4 in 250 ms and comes back in 250 ms.
    void update(const std::string& value);
    void update(double value);

    Graphics::Text::StyledText* score() const { return text_.get(); }

private:
    friend std::shared_ptr<ScorePlate> construct();
    std::shared_ptr<Graphics::Text::StyledText> text_;
};

// The plate "timer" at 1.5 with "0" centred on its right part.
std::shared_ptr<ScorePlate> construct();

}  // namespace Classes::Common::Scoretable
