/*
 * Builds a styled text as a group of layered text objects. renderWithStyle first writes the
 * missing options into the style, then makes the main text and, when asked, a sheen and a shadow
 * from the same text, size and style. With a sheen the first text moves into the sheen's canvas,
 * so a second one is made to be the visible main text. The group keeps its layers, and the setters
 * change the main text and the shadow through them later.
 */
#include "Classes/Graphics/Text.hpp"

#include "Classes/utils.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Graphics::Text {
namespace {

std::array<double, 4> componentsOf(const StyleColor& color) {
    // Components that are already there pass through unchanged, so a style used for a second text
    // keeps its colour.
    if (const auto* hex = std::get_if<std::string>(&color)) return utils::hex2rgb(*hex);
    if (const auto* rgba = std::get_if<std::array<double, 4>>(&color)) return *rgba;
    return {1, 1, 1, 1};  // no colour given: white
}

void fillDefaults(Style& o) {
    if (!o.font) o.font = "Roboto-Bold.ttf";
    if (!o.ax) {
        // An ay given without ax is overwritten here: ay 1 alone ends up as 0.
        o.ax = 0;
        o.ay = 0;  // the pair is filled in together
    } else if (!o.ay) {
        o.ay = 0;
    }
    if (!o.shadow) o.shadow = true;
    if (!o.shadowX) o.shadowX = 1;
    if (!o.shadowY) o.shadowY = 1;
    if (!o.gradient) o.gradient = false;
    // From here on the variant holds the array alternative. renderWithStyle reads it with
    // std::get, which throws on either of the other two.
    o.color = componentsOf(o.color);
}

std::shared_ptr<engine::Text> makeText(engine::Group& group, const std::string& text, double size, const Style& o) {
    engine::TextOptions t;
    t.text = text;
    // Dereferences the font unchecked, so fillDefaults must have run on the style.
    t.font = *o.font;
    t.fontSize = size;
    if (o.width) t.width = *o.width;
    if (o.align) t.align = *o.align;
    return engine::newText(&group, t, 0, 0);
}

void anchor(engine::DisplayObject& obj, double ax, double ay) {
    obj.anchorX = ax;
    obj.anchorY = ay;
}

// The first text goes into an off-screen canvas with the overlay picture painted only where the
// text is; the canvas is rendered once and drawn added at half strength.
std::shared_ptr<engine::Snapshot> makeSheen(engine::Group& group, const std::shared_ptr<engine::Text>& first) {
    // The canvas takes its size from the text, so the text has to exist, with its final font and
    // width, before the snapshot is made.
    auto snapshot = engine::newSnapshot(&group, first->width(), first->height());
    snapshot->discardCanvas = true;
    anchor(*snapshot, 0.5, 1);
    snapshot->x = -0.25;
    snapshot->y = -0.25;
    snapshot->canvas().insert(first);
    first->x = 0;
    first->y = 0;

    const double r1 = static_cast<double>(engine::rt().random().range(-30, 30));
    const double r2 = static_cast<double>(engine::rt().random().range(-30, 30));
    // The overlay must come after the text, because SourceIn keeps a picture only where something
    // is already drawn. Its left edge lands between -190 and -130 and its right edge between 130
    // and 190, so each text gets another part of the picture.
    auto overlay = engine::newImageRect(&snapshot->canvas(), kSheenPicture, 320, 320);
    anchor(*overlay, 0, 0);
    overlay->x = -160 + r1;
    overlay->y = -160 + r2;
    overlay->blendMode = engine::BlendMode::SourceIn;

    snapshot->blendMode = engine::BlendMode::Add;
    snapshot->setAlpha(0.5);
    snapshot->invalidate();
    return snapshot;
}

}  // namespace

void StyledText::setTextColor(const std::string& hex) {
    if (main_) main_->setFillColor(utils::toColor(utils::hex2rgb(hex)));
}

void StyledText::setText(const std::string& text) {
    if (main_) main_->setText(text);
    if (shadow_) shadow_->setText(text);
}

void StyledText::setText(double number) { setText(utils::numberText(number)); }

std::shared_ptr<StyledText> renderWithStyle(const std::string& text, double size, Style& o) {
    fillDefaults(o);
    const engine::Color color = utils::toColor(std::get<std::array<double, 4>>(o.color));
    auto group = std::make_shared<StyledText>();
    engine::placeNew(group, nullptr);

    auto main = makeText(*group, text, size, o);
    main->setFillColor(color);
    anchor(*main, *o.ax, *o.ay);

    if (*o.gradient) {
        // This call takes the first text away into the canvas, so main has to be replaced before
        // the shadow reads its position.
        group->sheen_ = makeSheen(*group, main);
        main = makeText(*group, text, size, o);
        main->setFillColor(color);
        anchor(*main, 0, 0);
        // Puts the text's bottom centre at the group's origin, where the sheen is anchored too: a
        // text 100 wide and 20 high spans x -50 to 50 and y -20 to 0.
        main->x = -main->width() / 2;
        main->y = -main->height();
    }
    if (*o.shadow) {
        auto shadow = makeText(*group, text, size, o);
        shadow->setFillColor(engine::Color::black());
        anchor(*shadow, *o.ax, *o.ay);
        shadow->x = main->x + *o.shadowX;
        shadow->y = main->y + *o.shadowY;
        shadow->setAlpha(0.8);
        group->shadow_ = shadow;
        group->insert(shadow);
    }
    group->main_ = main;
    // The shadow was made after the main text; inserting shadow, main and sheen in this order sets
    // them from back to front.
    group->insert(main);
    if (group->sheen_) group->insert(group->sheen_);
    return group;
}

std::shared_ptr<StyledText> renderWithStyle(double number, double size, Style& options) {
    return renderWithStyle(utils::numberText(number), size, options);
}

std::shared_ptr<StyledText> renderWithStyle(const std::string& text, double size) {
    // The defaults are written into this local style and vanish with it.
    Style fresh;
    return renderWithStyle(text, size, fresh);
}

}  // namespace Classes::Graphics::Text
