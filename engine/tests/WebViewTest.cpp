// The web view: what of a page is kept, how it is laid out, and the view over a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HtmlPage.hpp"
#include "PageLayout.hpp"
#include "engine/Driver.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/WebView.hpp"
#include "ProbeFixture.hpp"

namespace {

using namespace engine;
using namespace engine::html;
using Lines = std::vector<std::string>;

// One line per block: its kind, then its words ("*bold*"; "/" for each line break).
Lines describe(const Page& page) {
    // Turns a parsed page into plain strings so that the tables below can state a whole page,
    // block by block, and a mismatch prints readably.
    Lines out;
    for (const Block& b : page.blocks) {
        std::string line;
        if (b.kind == BlockKind::Heading) line = "h" + std::to_string(b.level) + ":";
        else if (b.kind == BlockKind::ListItem) line = "li" + std::to_string(b.depth) + " " + b.marker + ":";
        else line = "p:";
        for (std::size_t i = 0; i < b.words.size(); ++i) {
            const Word& w = b.words[i];
            // The first word, a word after a space and a word after a break get a space before
            // them; words that touch stay joined. So "half<b>bold</b>" gives "p: half*bold*", and
            // two breaks before "after" give " // after".
            if (i == 0 || w.spaceBefore || w.breaksBefore) line += " ";
            if (w.breaksBefore) line += std::string(w.breaksBefore, '/') + " ";
            // The stars go round each word, not round the run, so a bold "any thing" reads "*any*
            // *thing*".
            line += w.bold ? "*" + w.text + "*" : w.text;
        }
        out.push_back(line);
    }
    return out;
}

TEST(HtmlPage, KeepsTheTextInBlocksOfWords) {
    struct Case {
        const char* what;
        const char* html;
        Lines expected;
    };
    // Comparing the full list of blocks catches a lost or extra block as well as wrong words. The
    // inner list counts from 1 at depth 2 while start="3" sets the first number of the next list,
    // and "tagit" shows that dropping the tags between two words adds no space.
    const Case cases[] = {
        {"paragraphs, spaces collapsed", "<p>One  two\n three</p>\n<p>Four</p>", {"p: One two three", "p: Four"}},
        {"line breaks", "Loose text<br>next line<br><br>after a gap", {"p: Loose text / next line // after a gap"}},
        {"headings are bold", "<h1>Title</h1><h3>Sub title</h3>", {"h1: *Title*", "h3: *Sub* *title*"}},
        {"bold runs", "<p>We <b>never</b> send <strong>any thing</strong>.</p>", {"p: We *never* send *any* *thing*."}},
        {"lists, nested and numbered",
         "<ul><li>a</li><li>b<ol><li>c</li><li>d</li></ol></li></ul><ol start=\"3\"><li>x</li></ol>",
         {"li1 \u2022: a", "li1 \u2022: b", "li2 1.: c", "li2 2.: d", "li1 3.: x"}},
        {"a paragraph in a list item keeps the marker", "<ul><li><p>kept marker</p></li></ul>", {"li1 \u2022: kept marker"}},
        {"entities", "<p>Fish &amp; chips &lt;3 caf&eacute; it&#8217;s&nbsp;here</p>",
         {"p: Fish & chips <3 caf\u00e9 it\u2019s\u00a0here"}},
        {"head, script, style and template go; other tags keep their text",
         "<html><head><title>T</title><style>p{}</style><script>alert(1)</script></head><body>"
         "<script>x()</script><p>Kept <span>span</span> <a href='https://example.org'>link</a> <custom>tag</custom>"
         "<i>it</i></p><template>no</template><!-- a comment --></body></html>",
         {"p: Kept span link tagit"}},
        {"broken markup is mended", "<p>one<p>two <b>bold", {"p: one", "p: two *bold*"}},
        {"no space, no gap", "<p>half<b>bold</b></p>", {"p: half*bold*"}},
        {"nothing to show", "<p></p><p> </p><br>", {}},
        {"an empty page", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(parsePage(c.html)), c.expected) << c.what;
}

TEST(HtmlPage, TheTextColourComesFromTheBody) {
    struct Case {
        const char* html;
        std::optional<Color> expected;
    };
    // A colour that cannot be parsed counts as absent: the nonsense style falls back to the text
    // attribute, and "#12", with neither three nor six digits, leaves no colour at all.
    const Case cases[] = {
        {"<body text=\"#fff\">x</body>", Color::white()},
        {"<body style=\"margin: 0; color: #336699\">x</body>", Color::rgb255(0x33, 0x66, 0x99)},
        {"<body text=\"black\" style=\"color:rgb(10, 20, 30)\">x</body>", Color::rgb255(10, 20, 30)},  // the style wins
        {"<body text=\"black\" style=\"color: nonsense\">x</body>", Color::black()},
        {"<body style=\"background: #000\">x</body>", std::nullopt},
        {"<body text=\"#12\">x</body>", std::nullopt},
        {"<p style=\"color: red\">only the body counts</p>", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parsePage(c.html).textColor, c.expected) << c.html;
    // The parser by itself ignores case and the spaces around the value. A part above 255 is
    // refused rather than clamped, and so is a colour with a part left out.
    EXPECT_EQ(parseCssColor(" White "), Color::white());
    EXPECT_EQ(parseCssColor("#AABBCC"), Color::rgb255(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(parseCssColor("rgb(300, 0, 0)"), std::nullopt);
    EXPECT_EQ(parseCssColor("rgb(1, 2)"), std::nullopt);
}

TEST(HtmlPage, ElementsNestedTooDeepAreSkippedWithOneLine) {
    std::string html = "<p>before</p>";
    // The tags go 50 past the limit and are left open, so the text after them sits at the deepest
    // level and has to be dropped while the paragraph before them stays.
    for (int i = 0; i < kDeepestElement + 50; ++i) html += "<div>";
    html += "deep text";
    LogCapture log;
    EXPECT_EQ(describe(parsePage(html)), Lines{"p: before"});
    // Many elements are too deep here, yet the log must not get a line for each.
    EXPECT_EQ(log.lines.size(), 1u);
}

// Every byte 10 units wide at size 16 (in proportion at other sizes), lines 1.25 sizes high.
Measure fakeMeasure() {
    // size() counts bytes, not characters: the bullet is three bytes in UTF-8 and so 30 wide at
    // size 16. Bold makes no difference to the width.
    return {[](const std::string& t, bool, double size) { return t.size() * 10.0 * size / 16; },
            [](bool, double size) { return size * 1.25; }};
}

struct Placed {
    std::string text;
    bool bold;
    double x, y;
    // Positions are compared exactly, with no tolerance, so an expected x or y must be the very
    // double the layout computes.
    bool operator==(const Placed&) const = default;
};
// Lets a failed comparison print the pieces; it is found because it stands in the namespace of
// Placed.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{\"" << p.text << "\", " << p.bold << ", " << p.x << ", " << p.y << "}";
}

std::vector<Placed> placed(const Layout& l) {
    std::vector<Placed> out;
    for (const Piece& p : l.pieces) out.push_back({p.text, p.bold, p.x, p.y});
    return out;
}

// Lays out real parsed pages with the made-up measure, so the expected positions can be worked out
// by hand and depend on no font.
TEST(PageLayout, WrapsWordsAndKeepsOneStyleARun) {
    struct Case {
        const char* what;
        const char* html;
        double width;
        std::vector<Placed> expected;
        double height;
    };
    // At width 75 "aaa bbb" takes 70 and fits, but " ccc" would make 110, so it goes to y 20; at
    // width 70 the same words fit exactly. "(bb)" has no space inside, and 40 + 10 + 40 is over
    // 80, so all three pieces go down together although "(" alone would have fitted. A break on an
    // empty line still takes 20, and a gap between paragraphs adds 9.6 to the line's 20.
    const Case cases[] = {
        {"wraps at spaces", "<p>aaa bbb ccc ddd</p>", 75, {{"aaa bbb", false, 0, 0}, {"ccc ddd", false, 0, 20}}, 40},
        {"a word that just fits", "<p>aaa bbb</p>", 70, {{"aaa bbb", false, 0, 0}}, 20},
        {"bold starts a run of its own", "<p>aa <b>bb</b> cc</p>", 300,
         {{"aa", false, 0, 0}, {"bb", true, 30, 0}, {"cc", false, 60, 0}}, 20},
        {"words with no space between them wrap together", "<p>aaaa (<b>bb</b>)</p>", 80,
         {{"aaaa", false, 0, 0}, {"(", false, 0, 20}, {"bb", true, 10, 20}, {")", false, 30, 20}}, 40},
        {"a word wider than the line is broken", "<p>abcdefghijkl</p>", 50,
         {{"abcde", false, 0, 0}, {"fghij", false, 0, 20}, {"kl", false, 0, 40}}, 60},
        {"line breaks", "a<br><br>b", 300, {{"a", false, 0, 0}, {"b", false, 0, 40}}, 60},
        {"a gap between blocks", "<p>a</p><p>b</p>", 300, {{"a", false, 0, 0}, {"b", false, 0, 29.6}}, 49.6},
        {"a heading is larger and has room above", "<p>a</p><h1>H</h1>", 300,
         {{"a", false, 0, 0}, {"H", true, 0, 36}}, 66},
        // Indent 1.6 sizes a level; the marker ends a space before the text (never left of its level).
        {"list items", "<ol><li>a</li><li>b<ul><li>cc dd</li></ul></li></ol>", 90,
         {{"1.", false, 0, 0}, {"a", false, 25.6, 0}, {"2.", false, 0, 29.6}, {"b", false, 25.6, 29.6},
          {"\u2022", false, 25.6, 59.2}, {"cc", false, 51.2, 59.2}, {"dd", false, 51.2, 79.2}},
         99.2},
    };
    // In the list row, "1." is 20 wide and would start at 25.6 - 10 - 20 = -4.4, so it is held at
    // 0. The bullet would start at 51.2 - 10 - 30 = 11.2 and is held at its level's 25.6. "cc dd"
    // would reach 101.2 of 90, so "dd" wraps and lines up with "cc".
    for (const auto& c : cases) {
        const Layout l = layOut(parsePage(c.html), {c.width, 16}, fakeMeasure());
        EXPECT_EQ(placed(l), c.expected) << c.what;
        EXPECT_NEAR(l.height, c.height, 1e-9) << c.what;
    }
}

// --- the view -------------------------------------------------------------------------------------

const std::string kLongPage = std::string(ENGINE_TEST_DATA) + "/web/long-page.html";

class WebViewFixture : public ::testing::Test {
protected:
    WebViewFixture() {
        view = newWebView(&rt.stage(), 10, 20, 300, 200);
        // With both anchors 0, x and y are the top left corner, so the box covers x 10 to 310 and
        // y 20 to 220. The drags and bounds below count on that.
        view->anchorX = view->anchorY = 0;  // the app's anchors
    }
    // Must stay ahead of driver, which is built from it; members are destroyed in reverse, so the
    // Runtime also goes last.
    Runtime rt;
    Driver driver{rt};
    std::shared_ptr<WebView> view;

    // Joins only the texts the view has made at this scroll position. Each ends in a newline, so a
    // phrase is found only when it lies within one text.
    std::string shownText() const {
        std::string all;
        for (const auto& t : view->shownTexts()) all += t->text() + "\n";
        return all;
    }
};

TEST_F(WebViewFixture, ShowsAPageFileInTheBodysColourAndRecordsThePath) {
    ASSERT_TRUE(view->loadFile(kLongPage));
    EXPECT_EQ(rt.system().calls, Lines{"webView " + kLongPage});
    // This colour and the phrases below must match what long-page.html holds.
    EXPECT_EQ(view->textColor(), Color::rgb255(0xff, 0xcc, 0x00));
    const std::string text = shownText();
    EXPECT_NE(text.find("A long page"), std::string::npos);
    EXPECT_NE(text.find("bold words"), std::string::npos);
    EXPECT_EQ(text.find("Not shown"), std::string::npos);
    EXPECT_EQ(text.find("not run"), std::string::npos);
    EXPECT_NE(text.find("dragged & scrolled"), std::string::npos);
    for (const auto& t : view->shownTexts()) {
        EXPECT_EQ(t->fillColor(), view->textColor());
        const Bounds b = t->contentBounds();
        EXPECT_GE(b.xMin, 10 - 1e-9);
        EXPECT_LE(b.xMax, 310 + 1e-9) << t->text() << " stays inside the column";
    }
    // Over 600 units of content leave more than 400 to scroll, so the drags to 100 and 150 in the
    // next test do not reach the end.
    EXPECT_GT(view->contentHeight(), 3 * view->height());
}

TEST_F(WebViewFixture, AFingerDragsThePageAndItStopsAtBothEnds) {
    ASSERT_TRUE(view->loadFile(kLongPage));
    // The finger goes up by 100, so the page moves up and the scroll grows by the same 100.
    driver.drag({150, 200}, {150, 100});
    EXPECT_DOUBLE_EQ(view->scroll(), 100);
    driver.drag({150, 200}, {150, 150});
    EXPECT_DOUBLE_EQ(view->scroll(), 150) << "a second drag goes on from there";
    driver.drag({150, 200}, {150, -20000});  // far past the end, and out of the box
    EXPECT_DOUBLE_EQ(view->scroll(), view->maxScroll());
    EXPECT_NEAR(view->maxScroll(), view->contentHeight() - 200, 1e-9);
    driver.drag({150, 100}, {150, 30000});
    EXPECT_DOUBLE_EQ(view->scroll(), 0);
    // This drag goes up, which would raise the scroll from 0 to 100 if the view took it; a
    // downward one would stay at 0 either way and prove nothing.
    driver.drag({400, 100}, {400, 0});  // outside the box: not the view's
    EXPECT_DOUBLE_EQ(view->scroll(), 0);
}

TEST_F(WebViewFixture, OnlyTheLinesNearTheBoxAreMade) {
    ASSERT_TRUE(view->loadFile(kLongPage));
    // The list is copied, so its first line can still be asked about after the scroll.
    const auto atTop = view->shownTexts();
    // These checks rely on the list running from top to bottom: back() is the lowest line and
    // front() the highest, with y counted from the top of the page.
    EXPECT_LT(atTop.back()->y, 3 * view->height() + 1) << "nothing far below the box";
    view->scrollTo(view->maxScroll());
    const auto atEnd = view->shownTexts();
    EXPECT_GT(atEnd.front()->y, view->maxScroll() - view->height() - 30) << "nothing far above it";
    EXPECT_EQ(atEnd.back()->text(), "The end.");
    EXPECT_TRUE(atTop.front()->isRemoved()) << "the title's line went";
}

TEST_F(WebViewFixture, AMissingUnreadableOrHugeFileGivesAnEmptyViewAndOneLine) {
    namespace fs = std::filesystem;
    const std::string folder = rt.system().folders.temp;
    // One byte over the limit, the smallest size that is refused. The unnamed stream closes at the
    // end of the statement, so the file is complete before it is loaded.
    std::ofstream(folder + "/huge.htm") << std::string(WebView::kLargestPageBytes + 1, 'x');
    fs::create_directory(folder + "/a-folder.htm");
    const std::pair<std::string, const char*> cases[] = {
        {folder + "/missing.htm", "cannot be read"},
        {folder + "/a-folder.htm", "cannot be read"},
        {folder + "/huge.htm", "is larger than 256 KB"},
    };
    for (const auto& [path, reason] : cases) {
        // Each round starts with a good page scrolled to 50, so the empty list and the zeros below
        // show that a failed load clears the old page.
        ASSERT_TRUE(view->loadFile(kLongPage));
        view->scrollTo(50);
        // Drops the record of the good load, leaving only the failing one to compare; that call is
        // recorded even though it fails.
        rt.system().calls.clear();
        LogCapture log;
        EXPECT_FALSE(view->loadFile(path)) << path;
        EXPECT_TRUE(view->shownTexts().empty()) << path;
        EXPECT_EQ(view->contentHeight(), 0);
        EXPECT_EQ(view->scroll(), 0);
        ASSERT_EQ(log.lines.size(), 1u) << path;
        EXPECT_NE(log.lines[0].find(reason), std::string::npos) << log.lines[0];
        EXPECT_EQ(rt.system().calls, Lines{"webView " + path});
    }
}

TEST_F(WebViewFixture, ANameInAFolderGoesThroughTheFolderRules) {
    std::ofstream(rt.system().folders.temp + "/Privacy.htm") << "<body><p>Policy</p></body>";
    EXPECT_TRUE(view->load("Privacy.htm", FileFolder::Temp));
    EXPECT_EQ(shownText(), "Policy\n");
    EXPECT_EQ(view->textColor(), Color::white()) << "white when the body names no colour";
    LogCapture log;
    // A name that climbs out of its folder is refused with one log line. It also clears the policy
    // shown before, and the call is recorded with the name as given.
    EXPECT_FALSE(view->load("../Privacy.htm", FileFolder::Temp));
    EXPECT_TRUE(view->shownTexts().empty());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(rt.system().calls.back(), "webView ../Privacy.htm");
}

// Drawn: the text shows in its colour inside the box, nothing outside it, and no background.
using WebViewDrawingFixture = engine::test::ProbeFixture;

TEST_F(WebViewDrawingFixture, TextInsideTheBoxOnlyOverWhatIsBehind) {
    // Blue behind the whole picture, so that a pixel can be told to be text, background or a blend
    // of both.
    newRect(&runtime->stage(), 0, 0, 120, 160)->setFillColor(Color{0, 0, 1, 1});
    auto view = newWebView(&runtime->stage(), 10, 20, 80, 60);
    std::string page = "<body text=\"#ff0000\">";
    // Far more text than a box of 80 by 60 can show, so without clipping it would run on below.
    for (int i = 0; i < 30; ++i) page += "<h1>MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM</h1>";
    view->loadHtml(page + "</body>");
    render();
    int redInside = 0, blueInside = 0, redOutside = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 120; ++x) {
            const engine::test::Rgba p = pixel(x, y);
            const bool inBox = x >= 10 && x < 90 && y >= 20 && y < 80;
            // A blended edge counts as red only when red prevails: (191, 0, 64) does, (100, 0,
            // 155) does not.
            const bool red = p.r > 128 && p.b < 128;
            (inBox ? redInside : redOutside) += red;
            blueInside += inBox && engine::test::near(p, {0, 0, 255}, 8);
        }
    // The box has 80 * 60 = 4800 pixels, so each colour needs to fill only a sixteenth of it,
    // which leaves room for differences in the font's shapes.
    EXPECT_GT(redInside, 300);
    EXPECT_GT(blueInside, 300) << "what is behind shows between the lines: no background";
    EXPECT_EQ(redOutside, 0) << "clipped to the box";
}

}  // namespace
