/*
 * Turns HTML text into a Page of blocks and words, and reads CSS colours. Gumbo builds the tree,
 * and a Walker goes through it once in document order, filling one open block at a time and moving
 * it to the page when the next begins. Spaces and line breaks are held as pending state until a
 * word arrives to carry them, so they work across element borders. The last block is closed by
 * take(), which therefore has to follow the walk.
 */
#include "HtmlPage.hpp"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "engine/Log.hpp"

namespace engine::html {
namespace {

// ASCII whitespace as HTML defines it. Unlike std::isspace it ignores the locale and leaves out
// the vertical tab.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string lowered(std::string_view s) {
    std::string out(s);
    // The parameter is unsigned because std::tolower is undefined for negative values, which bytes
    // of UTF-8 text can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool isOneOf(GumboTag tag, std::initializer_list<GumboTag> tags) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

bool isDropped(GumboTag tag) { return isOneOf(tag, {GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_TEMPLATE}); }

bool isBold(GumboTag tag) { return isOneOf(tag, {GUMBO_TAG_B, GUMBO_TAG_STRONG, GUMBO_TAG_TH}); }

// Gives 0 for anything but a heading, which element() uses as "no".
int headingLevel(GumboTag tag) {
    constexpr GumboTag kHeadings[] = {GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6};
    for (int i = 0; i < 6; ++i)
        if (tag == kHeadings[i]) return i + 1;
    return 0;
}

// Elements that end the line of text before them and after them.
bool isBlockBoundary(GumboTag tag) {
    return isOneOf(tag, {GUMBO_TAG_HTML,    GUMBO_TAG_BODY,   GUMBO_TAG_P,        GUMBO_TAG_DIV,      GUMBO_TAG_BLOCKQUOTE,
                         GUMBO_TAG_SECTION, GUMBO_TAG_ARTICLE, GUMBO_TAG_HEADER,  GUMBO_TAG_FOOTER,   GUMBO_TAG_MAIN,
                         GUMBO_TAG_NAV,     GUMBO_TAG_ASIDE,  GUMBO_TAG_ADDRESS,  GUMBO_TAG_TABLE,    GUMBO_TAG_CAPTION,
                         GUMBO_TAG_TR,      GUMBO_TAG_PRE,    GUMBO_TAG_HR,       GUMBO_TAG_DL,       GUMBO_TAG_DT,
                         GUMBO_TAG_DD,      GUMBO_TAG_FIGURE, GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FORM,   GUMBO_TAG_FIELDSET,
                         GUMBO_TAG_CENTER,  GUMBO_TAG_DETAILS, GUMBO_TAG_SUMMARY, GUMBO_TAG_UL,       GUMBO_TAG_OL});
}

const char* attribute(const GumboElement& e, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&e.attributes, name);
    return a ? a->value : nullptr;
}

// The value of the "color" property in a style attribute, if any.
std::optional<std::string_view> styleColor(std::string_view style) {
    // The last match wins, as in CSS: "color:red; color:blue" gives "blue". The whole property
    // name is compared, so "background-color" does not match. The result is a view into `style`
    // and lives no longer than that text.
    std::optional<std::string_view> found;
    while (!style.empty()) {
        const std::size_t end = std::min(style.find(';'), style.size());
        const std::string_view decl = style.substr(0, end);
        style.remove_prefix(std::min(end + 1, style.size()));
        const std::size_t colon = decl.find(':');
        if (colon != std::string_view::npos && lowered(trimmed(decl.substr(0, colon))) == "color")
            found = trimmed(decl.substr(colon + 1));
    }
    return found;
}

// The entire text has to be one number: " 7 " gives 7, while "12px", an empty text or a value too
// large for int gives nothing.
std::optional<int> wholeNumber(std::string_view s) {
    s = trimmed(s);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Walks gumbo's tree once, gathering blocks of words.
class Walker {
public:
    // Moves the page out, so a Walker serves for one page.
    Page take() {
        endBlock();
        return std::move(page_);
    }

    void node(const GumboNode& n, int depth) {
        switch (n.type) {
            case GUMBO_NODE_DOCUMENT: children(n.v.document.children, depth); break;
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE: element(n.v.element, depth); break;
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_CDATA: text(n.v.text.text); break;
            // Gumbo gives whitespace between elements its own node. Without this, the words of
            // "<b>a</b> <b>b</b>" would run together.
            case GUMBO_NODE_WHITESPACE: pendingSpace_ = true; break;
            case GUMBO_NODE_COMMENT: break;
        }
    }

private:
    struct List {
        bool ordered;
        int next;
    };

    void children(const GumboVector& kids, int depth) {
        // An element at depth 257 is still visited, but its children are not. The flag keeps the
        // log to one line per page.
        if (depth > kDeepestElement) {
            if (!skippedDeep_) logLine("web view: elements nested deeper than " + std::to_string(kDeepestElement) + " are skipped");
            skippedDeep_ = true;
            return;
        }
        for (unsigned i = 0; i < kids.length; ++i) node(*static_cast<const GumboNode*>(kids.data[i]), depth + 1);
    }

    void element(const GumboElement& e, int depth) {
        const GumboTag tag = e.tag;
        if (isDropped(tag)) return;
        if (tag == GUMBO_TAG_BR) {
            ++pendingBreaks_;
            pendingSpace_ = false;
            return;
        }
        if (tag == GUMBO_TAG_BODY) readBodyColor(e);
        // A cell does not end the line, only its row does, so a space is put on both sides of the
        // cell: "<td>a</td><td>b</td>" reads "a b".
        if (tag == GUMBO_TAG_TD) pendingSpace_ = true;
        if (const int level = headingLevel(tag)) {
            startBlock(BlockKind::Heading, level);
            ++bold_;
            children(e.children, depth);
            --bold_;
            endBlock();
        } else if (tag == GUMBO_TAG_LI) {
            listItem(e, depth);
        } else if (tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL) {
            endBlock();
            const char* start = attribute(e, "start");
            // A missing or unreadable start counts from 1. Each list has its own entry on the
            // stack, so after a nested list is popped the outer one goes on with its own numbers.
            const auto first = start ? wholeNumber(start) : std::nullopt;
            lists_.push_back({tag == GUMBO_TAG_OL, first.value_or(1)});
            children(e.children, depth);
            lists_.pop_back();
            endBlock();
        } else {
            const bool boundary = isBlockBoundary(tag);
            if (boundary) breakBlock();
            const int boldStep = isBold(tag) ? 1 : 0;
            bold_ += boldStep;
            children(e.children, depth);
            bold_ -= boldStep;
            if (boundary) breakBlock();
        }
        if (tag == GUMBO_TAG_TD) pendingSpace_ = true;
    }

    void listItem(const GumboElement& e, int depth) {
        std::string marker = "\u2022";
        // With start="3" the items get "3." and "4.". An item outside any list gets a bullet, and
        // the maximum below gives it depth 1.
        if (!lists_.empty() && lists_.back().ordered) marker = std::to_string(lists_.back().next++) + ".";
        startBlock(BlockKind::ListItem, 0, std::max<int>(1, static_cast<int>(lists_.size())), marker);
        children(e.children, depth);
        endBlock();
    }

    void readBodyColor(const GumboElement& body) {
        std::optional<Color> c;
        // The old text attribute is read first and remains in force when the style has no colour
        // that can be read.
        if (const char* t = attribute(body, "text")) c = parseCssColor(t);
        if (const char* style = attribute(body, "style"))
            if (auto value = styleColor(style))
                if (auto fromStyle = parseCssColor(*value)) c = fromStyle;  // the style wins, as in a browser
        if (c) page_.textColor = c;
    }

    void startBlock(BlockKind kind, int level = 0, int depth = 0, std::string marker = {}) {
        endBlock();
        current_ = Block{kind, level, depth, std::move(marker), {}};
        open_ = true;
    }

    // Ends the line of text before a block element, except in a list item that has no words
    // yet: the paragraph it starts with keeps the item's marker.
    void breakBlock() {
        if (open_ && current_.words.empty() && current_.kind == BlockKind::ListItem) return;
        endBlock();
    }

    // Closes the open block; one with no words leaves nothing behind.
    void endBlock() {
        if (open_ && !current_.words.empty()) page_.blocks.push_back(std::move(current_));
        current_ = Block{};
        open_ = false;
        pendingSpace_ = false;
        pendingBreaks_ = 0;
    }

    // Words also end where the text node ends. "foo<b>bar</b>" gives two words, the second with no
    // space before it, so a word can be partly bold.
    void text(std::string_view t) {
        std::size_t i = 0;
        while (i < t.size()) {
            if (isSpace(t[i])) {
                pendingSpace_ = true;
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < t.size() && !isSpace(t[end])) ++end;
            addWord(std::string(t.substr(i, end - i)));
            i = end;
        }
    }

    void addWord(std::string w) {
        // Text that stands outside any block opens a paragraph of its own.
        if (!open_) startBlock(BlockKind::Paragraph);
        const bool first = current_.words.empty();
        // The first word of a block needs no separation. After a break the space is dropped: in "a
        // <br> b" the second word has one break and no space before it.
        current_.words.push_back({std::move(w), bold_ > 0, pendingSpace_ && !first && pendingBreaks_ == 0,
                                  first ? 0 : pendingBreaks_});
        pendingSpace_ = false;
        pendingBreaks_ = 0;
    }

    Page page_;
    Block current_;
    bool open_ = false;
    // A count rather than a flag, so that leaving a <b> inside a heading does not end the
    // heading's bold.
    int bold_ = 0;
    bool pendingSpace_ = false;
    int pendingBreaks_ = 0;
    std::vector<List> lists_;
    bool skippedDeep_ = false;
};

struct NamedColor {
    const char* name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"white", Color::rgb255(255, 255, 255)}, {"black", Color::rgb255(0, 0, 0)},     {"red", Color::rgb255(255, 0, 0)},
    {"green", Color::rgb255(0, 128, 0)},     {"blue", Color::rgb255(0, 0, 255)},    {"yellow", Color::rgb255(255, 255, 0)},
    {"gray", Color::rgb255(128, 128, 128)},  {"grey", Color::rgb255(128, 128, 128)}, {"silver", Color::rgb255(192, 192, 192)},
    {"navy", Color::rgb255(0, 0, 128)},      {"orange", Color::rgb255(255, 165, 0)}, {"purple", Color::rgb255(128, 0, 128)},
};

// Expects lower case without spaces, as parseCssColor prepares it. For "rgb(1,2,3)" the substring
// is "1,2,3". The third part takes all that is left, so a fourth number makes it "3,4", which is
// no whole number, and the colour is refused.
std::optional<Color> rgbFunction(std::string_view s) {
    if (!s.starts_with("rgb(") || !s.ends_with(")")) return std::nullopt;
    s = s.substr(4, s.size() - 5);
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? s.find(',') : s.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto v = wholeNumber(s.substr(0, comma));
        if (!v || *v < 0 || *v > 255) return std::nullopt;
        parts[i] = *v;
        s.remove_prefix(std::min(comma + 1, s.size()));
    }
    return Color::rgb255(parts[0], parts[1], parts[2]);
}

}  // namespace

std::optional<Color> parseCssColor(std::string_view text) {
    std::string s;
    for (char c : lowered(trimmed(text)))
        if (!isSpace(c)) s += c;
    // Each digit of the short form is doubled: "#fa0" becomes "ffaa00".
    if (s.size() == 4 && s[0] == '#') return Color::fromHex(std::string{s[1], s[1], s[2], s[2], s[3], s[3]});
    if (s.size() == 7 && s[0] == '#') return Color::fromHex(std::string_view(s).substr(1));
    if (auto c = rgbFunction(s)) return c;
    for (const auto& n : kNamedColors)
        if (s == n.name) return n.color;
    return std::nullopt;
}

Page parsePage(std::string_view html) {
    // The deleter frees the tree when this function returns. The Page can outlive it because the
    // words are copied into strings of their own.
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> out(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()),
        [](GumboOutput* o) { gumbo_destroy_output(&kGumboDefaultOptions, o); });
    Walker walker;
    if (out) walker.node(*out->document, 0);
    return walker.take();
}

}  // namespace engine::html
