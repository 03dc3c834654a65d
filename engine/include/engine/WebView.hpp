#pragma once
// A web view of a local page: the page's text laid out by the platform (paragraphs, line breaks,
// headings, bold, lists; entities decoded; head, script and style dropped, the text of every
// other element kept) and drawn with Text inside a clipping container. A finger drags the page
// up and down, never past its top or its end. The view has no background of its own, and the
// text takes the colour the page's body names (white when it names none).
//
// It runs nothing, fetches nothing and follows no link. A file that is missing, unreadable or
// larger than kLargestPageBytes gives an empty view and one log line. Every load records the
// path asked for in System::calls ("webView <path>").
//
// Only the lines near the visible box are made into Text objects, so a long page costs memory
// for what is on screen, not for all of it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Container.hpp"
#include "engine/Files.hpp"
#include "engine/Input.hpp"
#include "engine/Text.hpp"

namespace engine {

struct WebViewOptions {
    std::string font = "Roboto-Regular.ttf";
    std::string boldFont = "Roboto-Bold.ttf";
    double fontSize = 16;
};

class WebView : public Container {
public:
    static constexpr std::size_t kLargestPageBytes = 256 * 1024;

    WebView(double w, double h, WebViewOptions options = {});
    ~WebView() override;

    // Shows the page in the file at `path`; false (an empty view, one log line) when it cannot.
    bool loadFile(const std::string& path);
    // The same for a name in one of the app's folders (refused names included).
    bool load(const std::string& name, FileFolder folder);
    // Shows a page given as text.
    void loadHtml(const std::string& html);

    // How far the page is dragged up, from 0 (its top shows) to maxScroll().
    double scroll() const { return scroll_; }
    double maxScroll() const;
    void scrollTo(double offset);  // clamped
    double contentHeight() const { return contentHeight_; }
    const Color& textColor() const { return textColor_; }
    // The Text objects that exist now (those near the visible box), in reading order.
    std::vector<std::shared_ptr<Text>> shownTexts() const;

    // Makes the backing, the content group and the drag listener; newWebView calls it.
    void build();

private:
    struct Run;  // a piece of one line in one style, made into a Text while near the box
    void clear();
    void arrange();
    void showNearbyRuns();
    bool onTouch(TouchEvent& e);

    WebViewOptions options_;
    std::shared_ptr<DisplayObject> backing_;
    std::shared_ptr<Group> content_;
    std::vector<Run> runs_;  // in reading order
    double contentHeight_ = 0;
    double scroll_ = 0;
    Color textColor_ = Color::white();
    TouchMark drag_;
    double dragStartY_ = 0, dragStartScroll_ = 0;
};

// A web view at (x, y) in `parent` (the stage when null), w x h, anchored like any new object.
std::shared_ptr<WebView> newWebView(Group* parent, double x, double y, double w, double h, WebViewOptions options = {});

}  // namespace engine
