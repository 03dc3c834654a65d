#include "PageLayout.hpp"

#include <algorithm>

namespace engine::html {
namespace {

// Gaps, in sizes of the page's text: between blocks, and the indent of one list level.
constexpr double kBlockGap = 0.6;
constexpr double kHeadingGapBefore = 0.4;
constexpr double kListIndent = 1.6;

// The length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
std::size_t sequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

// Places the words of one block, line by line.
class BlockWriter {
public:
    BlockWriter(const Measure& m, double columnWidth, double left, double size, bool headingBold, double top,
                std::vector<Piece>& out)
        : m_(m), width_(columnWidth), left_(left), size_(size), lineHeight_(m.lineHeight(headingBold, size)), y_(top),
          out_(out), x_(left) {}

    void marker(const std::string& text, double depthLeft) {
        const double w = m_.width(text, false, size_), space = m_.width(" ", false, size_);
        out_.push_back({text, false, size_, std::max(depthLeft, left_ - space - w), y_, lineHeight_});
    }

    // Places a word; `fit` is the width that must fit on the line for it to stay there: its own,
    // or, for the first of words written without a space between them, theirs together, so that
    // "(" and a bold word after it move to the next line as one.
    void word(const Word& w, double fit) {
        if (w.breaksBefore > 0) newLine(w.breaksBefore);
        std::string text = w.text;
        double space = w.spaceBefore && !lineEmpty() ? m_.width(" ", w.bold, size_) : 0;
        double wide = m_.width(text, w.bold, size_);
        if (!lineEmpty() && x_ + space + fit > width_) {
            newLine(1);
            space = 0;
        }
        while (lineEmpty() && wide > width_ - left_ && text.size() > 1) {
            const std::size_t cut = fittingPrefix(text, w.bold);
            append(text.substr(0, cut), w.bold, 0, m_.width(text.substr(0, cut), w.bold, size_));
            newLine(1);
            text.erase(0, cut);
            wide = m_.width(text, w.bold, size_);
        }
        if (!text.empty()) append(text, w.bold, space, wide);
    }

    // The bottom of the block's last line.
    double finish() {
        flush();
        return y_ + lineHeight_;
    }

private:
    bool lineEmpty() const { return x_ <= left_ && !open_; }

    void append(const std::string& text, bool bold, double space, double wide) {
        if (open_ && piece_.bold == bold) {
            piece_.text += (space > 0 ? " " : "") + text;
        } else {
            flush();
            piece_ = Piece{text, bold, size_, x_ + space, y_, lineHeight_};
            open_ = true;
        }
        x_ += space + wide;
    }

    void newLine(int count) {
        flush();
        y_ += lineHeight_ * count;
        x_ = left_;
    }

    void flush() {
        if (open_) out_.push_back(std::move(piece_));
        piece_ = Piece{};
        open_ = false;
    }

    // How many bytes of `text`, whole characters and at least one, fit on an empty line.
    std::size_t fittingPrefix(const std::string& text, bool bold) const {
        std::size_t cut = sequenceLength(static_cast<unsigned char>(text[0]));
        while (cut < text.size()) {
            const std::size_t next = cut + sequenceLength(static_cast<unsigned char>(text[cut]));
            if (m_.width(text.substr(0, next), bold, size_) > width_ - left_) break;
            cut = next;
        }
        return std::min(cut, text.size());
    }

    const Measure& m_;
    double width_, left_, size_, lineHeight_, y_;
    std::vector<Piece>& out_;
    double x_;
    Piece piece_;  // the run being written, while open_
    bool open_ = false;
};

bool gluedToThePrevious(const Word& w) { return !w.spaceBefore && w.breaksBefore == 0; }

// The width of word i and of the words glued to it after it, when it starts such a run; else
// its own.
double gluedWidth(const Block& b, std::size_t i, double size, const Measure& m) {
    const auto widthOf = [&](const Word& w) { return m.width(w.text, w.bold, size); };
    double wide = widthOf(b.words[i]);
    if (i > 0 && gluedToThePrevious(b.words[i])) return wide;
    for (std::size_t j = i + 1; j < b.words.size() && gluedToThePrevious(b.words[j]); ++j) wide += widthOf(b.words[j]);
    return wide;
}

}  // namespace

double headingScale(int level) {
    constexpr double kScales[] = {1.5, 1.3, 1.15, 1.05, 1, 1};
    return kScales[std::clamp(level, 1, 6) - 1];
}

Layout layOut(const Page& page, const LayoutOptions& options, const Measure& measure) {
    Layout result;
    const double base = options.fontSize;
    double y = 0;
    for (std::size_t i = 0; i < page.blocks.size(); ++i) {
        const Block& b = page.blocks[i];
        const bool heading = b.kind == BlockKind::Heading;
        if (i > 0) y += base * (kBlockGap + (heading ? kHeadingGapBefore : 0));
        const double size = heading ? base * headingScale(b.level) : base;
        const double left = b.kind == BlockKind::ListItem ? b.depth * kListIndent * base : 0;
        BlockWriter writer(measure, options.width, left, size, heading, y, result.pieces);
        if (b.kind == BlockKind::ListItem) writer.marker(b.marker, (b.depth - 1) * kListIndent * base);
        for (std::size_t w = 0; w < b.words.size(); ++w) writer.word(b.words[w], gluedWidth(b, w, size, measure));
        y = writer.finish();
    }
    result.height = y;
    return result;
}

}  // namespace engine::html
