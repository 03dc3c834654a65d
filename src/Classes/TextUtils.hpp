#pragma once
// One-line labels of the medal kit (the clocks' digits, the countdown's digit, the results
// panel's lines): a text in a font and size, white unless coloured, optionally edged by two
// dark blue copies behind it. Apart from the styled Graphics::Text.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.hpp"
#include "engine/Text.hpp"

namespace Classes::TextUtils {

using Colour = std::array<double, 3>;  // red, green, blue, 0..1

// A label's text: a text, a number (shown as its decimal text) or nothing (the empty text).
struct LabelText {
    std::string text;
    LabelText() = default;
    LabelText(std::string t) : text(std::move(t)) {}
    LabelText(const char* t) : text(t ? t : "") {}
    LabelText(double number);
    LabelText(int number) : LabelText(static_cast<double>(number)) {}
};

// The decimal text of a number: 120 reads "120", 12.5 "12.5".
std::string numberText(double number);

class Label : public engine::Group {
public:
    std::shared_ptr<engine::Text> text;
    std::shared_ptr<engine::Text> s1, s2;  // the shadow copies; null when unshadowed
    // The main text and, when shadowed, both copies.
    void update(const LabelText& t);
    // The main text's fill only: the shadow stays dark blue.
    void updateColor(const Colour& c);
};

// Without a font name the platform's default font; the shadow unless `noShadow`.
std::shared_ptr<Label> create_label(const LabelText& text, double fontSize, std::optional<Colour> colour = std::nullopt,
                                    bool noShadow = false, std::optional<std::string> font = std::nullopt);

// A single text object, right-aligned, anchored top-left at (0, 0), white or `colour`; the
// fourth argument has no effect.
std::shared_ptr<engine::Text> create_plain_label(const LabelText& text, double fontSize,
                                                 std::optional<Colour> colour = std::nullopt, bool unused = false,
                                                 std::optional<std::string> font = std::nullopt);

engine::Color toColor(const Colour& c);

}  // namespace Classes::TextUtils
