#pragma once
// The text of an HTML page, as the web view shows it: blocks (paragraphs, headings, list items)
// of words, each word plain or bold, and the text colour the page's body asks for. Parsing is
// gumbo's (it decodes entities and mends broken markup); what is kept is ours: head, script,
// style and template are dropped with everything in them, every other element keeps its text.
// Nothing is fetched or run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.hpp"

namespace engine::html {

struct Word {
    std::string text;          // no spaces (a no-break space stays inside a word)
    bool bold = false;
    bool spaceBefore = false;  // a space separates it from the word before on the same line
    int breaksBefore = 0;      // line breaks (<br>) before it
};

enum class BlockKind { Paragraph, Heading, ListItem };

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    int level = 0;       // a heading's 1..6
    int depth = 0;       // how deep a list item sits (1 for an outer list)
    std::string marker;  // a list item's bullet or number ("•", "3.")
    std::vector<Word> words;
    int trailingBreaks = 0;  // <br> after the last word
};

struct Page {
    std::vector<Block> blocks;
    std::optional<Color> textColor;  // the body's, when it names one that can be read
};

// Elements nested deeper than this are skipped (one log line), so that no page can exhaust the
// stack of the walk.
inline constexpr int kDeepestElement = 256;

Page parsePage(std::string_view html);

// A colour as a page writes it: "#rgb", "#rrggbb", "rgb(r, g, b)" or a basic name ("white").
std::optional<Color> parseCssColor(std::string_view text);

}  // namespace engine::html
