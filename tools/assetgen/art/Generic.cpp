// The drawing for names no recipe covers: a friendly picture guessed from the name's words,
// so that a new sheet shows something sensible before its recipes are written.
#include <cctype>

#include "Recipes.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Widgets.hpp"

namespace assetgen {

namespace {

// Plain substring search, so a word also matches inside a longer one: "start" contains "star".
// `word` must be lower case, because drawPlain() searches the lowered name.
bool has(const std::string& lower, const char* word) { return lower.find(word) != std::string::npos; }

std::string lowered(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Takes the name's hash modulo the number of choices, so the colour follows from the name alone.
// The divisor is computed from the array; adding or reordering colours needs no other edit but
// gives many names a new colour.
Color colorFor(const std::string& name) {
    static const Color choices[] = {palette::pink, palette::purple, palette::blue, palette::teal,
                                    palette::green, palette::orange, palette::yellow, palette::coral};
    return choices[hashText(name) % (sizeof choices / sizeof choices[0])];
}

void blobWithFace(cairo_t* cr, Box b, const Color& color) {
    Box body = insetForPaint(b);
    double r = body.minSide() * 0.45;
    paint(cr, roundedRect(body, r), {color});
    Box face = body.fit(1, 0.7).inset(body.minSide() * 0.18);
    smile(cr, face, palette::ink);
}

}  // namespace

const char* plainPictureSource() { return __FILE__; }

// The first matching branch wins, so the order of the tests decides between words: "start_btn" is
// drawn as a star, because "star" is tested before "btn". A name that matches nothing ends as a
// blob with a face.
void drawPlain(Canvas& c) {
    cairo_t* cr = c.cr();
    const std::string n = lowered(c.name());
    Box b = c.box();
    Box inner = insetForPaint(b);
    double aspect = b.w / b.h;
    if (has(n, "heart")) {
        fullHeart(cr, inner.fit(1.1, 1));
    } else if (has(n, "star")) {
        Box s = inner.square();
        goldStar(cr, s.cx(), s.cy() + s.h * 0.03, s.w * 0.5);
    } else if (has(n, "leaf")) {
        paint(cr, leaf(inner.fit(0.7, 1)), {palette::green});
    } else if (has(n, "drop") || has(n, "rain")) {
        paint(cr, drop(inner.fit(0.7, 1)), {palette::sky});
    } else if (has(n, "bubble")) {
        Box s = inner.square();
        // An alpha below 1 sends paint() through its group branch, so the outline does not show
        // through the bubble.
        paint(cr, circle(s.cx(), s.cy(), s.w / 2), {palette::sky.alpha(0.55)});
    } else if (has(n, "cloud") || has(n, "puff") || has(n, "smoke") || has(n, "foam")) {
        paint(cr, cloud(inner.fit(1.5, 1)), Look(palette::snow).shade(0.3));
    } else if (has(n, "sun")) {
        Box s = inner.square();
        paint(cr, star(s.cx(), s.cy(), s.w / 2, s.w * 0.38, 12), {palette::gold});
        paint(cr, circle(s.cx(), s.cy(), s.w * 0.3), {palette::yellow});
        smile(cr, s.inset(s.w * 0.33), palette::ink);
    } else if (has(n, "btn") || has(n, "button") || has(n, "arr")) {
        Symbol sym = symbolFromName(n);
        // The limits are reciprocals, so slightly wide and slightly tall boxes are treated alike:
        // 120 x 100 gives 1.2 and a round button, 200 x 100 gives 2 and a plate.
        if (aspect > 0.8 && aspect < 1.25)
            roundButton(cr, b, colorFor(c.name()), sym == Symbol::None ? Symbol::Star : sym);
        else
            plateButton(cr, b, colorFor(c.name()), sym == Symbol::None ? Symbol::Star : sym, b.h * 0.5);
    } else if (has(n, "panel") || has(n, "popup") || has(n, "bg") || has(n, "background")) {
        dialogPanel(cr, b, palette::purple, palette::cream, b.h * 0.18);
    } else if (has(n, "bar") && (aspect > 3 || aspect < 0.33)) {
        // Half the shorter side as radius makes the ends full half circles. A "bar" of 60 x 30 has
        // aspect 2, misses this branch and becomes a blob.
        paint(cr, roundedRect(inner, inner.minSide() / 2), {colorFor(c.name())});
    } else {
        blobWithFace(cr, b, colorFor(c.name()));
    }
}

}  // namespace assetgen
