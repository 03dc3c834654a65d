#pragma once
// Styled text in the house style: a bold font, a soft black drop shadow and, on request, a
// glossy sheen.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/Display.hpp"
#include "engine/Snapshot.hpp"
#include "engine/Text.hpp"

namespace Classes::Graphics::Text {

// The colour of a style: a colour text as the caller gives it ("ffffff"), replaced by its
// components once a text has been made with the style.
using StyleColor = std::variant<std::monostate, std::string, std::array<double, 4>>;

// The options of renderWithStyle. The call writes its defaults into the caller's options.
struct Style {
    std::optional<std::string> font;        // "Roboto-Bold.ttf"
    std::optional<double> ax, ay;           // both 0 when ax is absent; ay 0 when only ax is given
    std::optional<bool> shadow;             // true
    std::optional<double> shadowX, shadowY; // 1 and 1
    std::optional<bool> gradient;           // false: only true draws the sheen
    StyleColor color;                       // none: white
    std::optional<engine::TextAlign> align; // the display tree's
    std::optional<double> width;            // none: the text's own width
};

// Where the sheen's picture lies.
inline constexpr const char* kSheenPicture = "Assets/Images/fx/gradient_overlay.png";

// The group a styled text is: shadow (when drawn), main text, sheen (when drawn).
class StyledText : public engine::Group {
public:
    // Fill of the main text; the shadow stays black.
    void setTextColor(const std::string& hex);
    // Text of the main text and of the shadow (the sheen keeps the shape of the first text).
    void setText(const std::string& text);
    void setText(double number);

    engine::Text* mainText() const { return main_.get(); }
    engine::Text* shadowText() const { return shadow_.get(); }
    engine::Snapshot* sheen() const { return sheen_.get(); }

private:
    friend std::shared_ptr<StyledText> renderWithStyle(const std::string&, double, Style&);
    std::shared_ptr<engine::Text> main_, shadow_;
    std::shared_ptr<engine::Snapshot> sheen_;
};

std::shared_ptr<StyledText> renderWithStyle(const std::string& text, double size, Style& options);
std::shared_ptr<StyledText> renderWithStyle(double number, double size, Style& options);
// With options of its own, all defaults.
std::shared_ptr<StyledText> renderWithStyle(const std::string& text, double size);

}  // namespace Classes::Graphics::Text
