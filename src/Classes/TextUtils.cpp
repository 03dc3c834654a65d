/*
 * Builds labels from text objects that share one set of options, so a label's main text and its
 * two shadow copies have the same shape. Input of any accepted kind is first turned into a string
 * by LabelText, and an update writes that string to every copy present.
 */
#include "Classes/TextUtils.hpp"

#include <cmath>
#include <cstdio>

namespace Classes::TextUtils {
namespace {

const engine::Color kShadow = engine::Color::rgb255(28, 52, 107);

std::shared_ptr<engine::Text> newLabelText(engine::Group* parent, const std::string& text, double fontSize,
                                           const std::optional<std::string>& font) {
    engine::TextOptions o;
    o.text = text;
    o.fontSize = fontSize;
    if (font) o.font = *font;
    o.align = engine::TextAlign::Right;
    auto t = engine::newText(parent, o);
    t->anchorX = 0;
    t->anchorY = 0;
    return t;
}

}  // namespace

std::string numberText(double number) {
    // Whole numbers below 1e15 in size fit long long and print without a point or exponent: 120
    // gives "120". The rest, infinities and NaN included, take up to ten significant digits: 12.5
    // gives "12.5" and 1e15 "1e+15".
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
        return std::to_string(static_cast<long long>(number));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", number);
    return buf;
}

LabelText::LabelText(double number) : text(numberText(number)) {}

engine::Color toColor(const Colour& c) {
    return {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), 1};
}

void Label::update(const LabelText& t) {
    text->setText(t.text);
    // Both copies are null in an unshadowed label.
    if (s1) s1->setText(t.text);
    if (s2) s2->setText(t.text);
}

void Label::updateColor(const Colour& c) { text->setFillColor(toColor(c)); }

std::shared_ptr<Label> create_label(const LabelText& text, double fontSize, std::optional<Colour> colour, bool noShadow,
                                    std::optional<std::string> font) {
    auto label = std::make_shared<Label>();
    engine::placeNew(label, nullptr);
    label->text = newLabelText(label.get(), text.text, fontSize, font);
    if (colour) label->updateColor(*colour);
    if (!noShadow) {
        label->s1 = newLabelText(label.get(), text.text, fontSize, font);
        label->s1->setFillColor(kShadow);
        // One copy is slightly larger and shifted by -0.2, the other by 0.5, so the dark edge
        // shows on opposite sides of the text.
        label->s1->xScale = label->s1->yScale = 1.01;
        label->s1->x = label->s1->y = -0.2;
        label->s2 = newLabelText(label.get(), text.text, fontSize, font);
        label->s2->setFillColor(kShadow);
        label->s2->x = label->s2->y = 0.5;
        // The copies joined the group after the main text and would otherwise be drawn over it.
        label->text->toFront();
    }
    return label;
}

std::shared_ptr<engine::Text> create_plain_label(const LabelText& text, double fontSize, std::optional<Colour> colour,
                                                 bool, std::optional<std::string> font) {
    auto t = newLabelText(nullptr, text.text, fontSize, font);
    if (colour) t->setFillColor(toColor(*colour));
    return t;
}

}  // namespace Classes::TextUtils
