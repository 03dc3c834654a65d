#pragma once
// Text in a font file (TrueType), one line or wrapped in a box of fixed width.
#include <memory>
#include <string>

#include "engine/Display.hpp"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    std::string text;
    std::string font = "Roboto-Bold.ttf";  // a file in the resource folder's fonts
    double fontSize = 16;
    double width = 0;  // 0: one line, as wide as the text; else wrap inside this width
    TextAlign align = TextAlign::Left;
};

class Text : public DisplayObject {
public:
    explicit Text(TextOptions opts);
    ~Text() override;
    const std::string& text() const { return opts_.text; }
    void setText(const std::string& t);
    const TextOptions& options() const { return opts_; }
    double width() const override;
    double height() const override;

protected:
    void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) override;

private:
    void layout() const;
    TextOptions opts_;
    struct Impl;
    mutable std::unique_ptr<Impl> impl_;
};

std::shared_ptr<Text> newText(Group* parent, TextOptions opts, double x = 0, double y = 0);

// Measures for laying text out by hand (the web view does): the width of `text` on one line and
// the height of a line, in content units, as a Text in that font and size shows them now.
double textLineWidth(const std::string& font, double fontSize, const std::string& text);
double textLineHeight(const std::string& font, double fontSize);

}  // namespace engine
