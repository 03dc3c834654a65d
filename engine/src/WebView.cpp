/*
 * Shows an HTML page as text that scrolls under a finger. load and loadFile fetch the page and
 * loadHtml parses it, lays it out to the view's width and keeps the pieces in runs_.
 * showNearbyRuns then makes Text objects only for the runs close to the visible part, and scrollTo
 * calls it again after each change of offset. A new load, failed or not, first clears the old page
 * and goes back to the top.
 */
#include "engine/WebView.hpp"

#include <algorithm>

#include "HtmlPage.hpp"
#include "PageLayout.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Storage.hpp"

namespace engine {

// A laid-out piece of the page and the Text that draws it. shown is null while the piece is too
// far from the visible box.
struct WebView::Run {
    html::Piece piece;
    std::shared_ptr<Text> shown;
};

WebView::WebView(double w, double h, WebViewOptions options) : Container(w, h), options_(std::move(options)) {
    placement = ChildPlacement::FromOrigin;
}

WebView::~WebView() = default;

void WebView::build() {
    // The page has no background; the backing only lets a finger take the whole box.
    auto backing = newRect(this, 0, 0, width(), height());
    backing->anchorX = backing->anchorY = 0;
    backing->setAlpha(0);
    backing->isHitTestable = true;
    backing_ = backing;
    content_ = newGroup(this);
    arrange();
    addTouchListener(*this, [this](TouchEvent& e) { return onTouch(e); });
}

// Children are placed from the view's anchor point, so the box's top left corner is at minus
// anchor times size. With anchorY 0.5 and a height of 400 the top is -200, and at scroll 50 the
// content starts at -250. The backing ignores the scroll and so keeps covering the box.
void WebView::arrange() {
    const double left = -anchorX * width(), top = -anchorY * height();
    if (backing_) backing_->x = left, backing_->y = top;
    if (content_) content_->x = left, content_->y = top - scroll_;
}

void WebView::clear() {
    for (Run& r : runs_)
        if (r.shown) r.shown->removeSelf();
    runs_.clear();
    contentHeight_ = scroll_ = 0;
    textColor_ = Color::white();
    arrange();
}

bool WebView::loadFile(const std::string& path) {
    if (Runtime* r = Runtime::current()) r->system().calls.push_back("webView " + path);
    bool more = false;
    std::string whyNot;
    const auto text = readFilePrefix(path, kLargestPageBytes, more, whyNot);
    // A page over the limit is refused whole rather than shown cut off.
    if (!text || more) {
        clear();
        logLine("web view: " + path + (text ? " is larger than " + std::to_string(kLargestPageBytes / 1024) + " KB"
                                            : " cannot be read (" + whyNot + ")") + "; nothing is shown");
        return false;
    }
    loadHtml(*text);
    return true;
}

bool WebView::load(const std::string& name, FileFolder folder) {
    const auto path = rt().files().pathOf(name, folder);
    if (path) return loadFile(*path);
    rt().system().calls.push_back("webView " + name);
    clear();
    return false;
}

void WebView::loadHtml(const std::string& text) {
    clear();
    const html::Page page = html::parsePage(text);
    textColor_ = page.textColor.value_or(Color::white());
    html::Measure measure;
    measure.width = [this](const std::string& t, bool bold, double size) {
        return textLineWidth(bold ? options_.boldFont : options_.font, size, t);
    };
    measure.lineHeight = [this](bool bold, double size) { return textLineHeight(bold ? options_.boldFont : options_.font, size); };
    html::Layout layout = html::layOut(page, {width(), options_.fontSize}, measure);
    for (auto& p : layout.pieces) runs_.push_back({std::move(p), nullptr});
    contentHeight_ = layout.height;
    arrange();
    showNearbyRuns();
}

// A page of 1000 in a box of 400 scrolls to 600 at most; one shorter than the box gives 0 and
// stays put.
double WebView::maxScroll() const { return std::max(0.0, contentHeight_ - height()); }

void WebView::scrollTo(double offset) {
    const double clamped = std::clamp(offset, 0.0, maxScroll());
    if (clamped == scroll_) return;
    scroll_ = clamped;
    arrange();
    showNearbyRuns();
}

// Runs within one box's height above or below the visible box exist as Text; the rest do not.
void WebView::showNearbyRuns() {
    if (!content_) return;
    // At scroll 1000 with a height of 400 this spans 600 to 1800, while 1000 to 1400 is visible.
    const double from = scroll_ - height(), to = scroll_ + 2 * height();
    for (Run& r : runs_) {
        const bool near = r.piece.y + r.piece.height >= from && r.piece.y <= to;
        if (near && !r.shown) {
            const html::Piece& p = r.piece;
            r.shown = newText(content_.get(), {p.text, p.bold ? options_.boldFont : options_.font, p.size}, p.x, p.y);
            r.shown->anchorX = r.shown->anchorY = 0;
            r.shown->setFillColor(textColor_);
        } else if (!near && r.shown) {
            // Taken out of the content group first; the reset then marks the run as not shown, so
            // that it is made anew when it comes near again.
            r.shown->removeSelf();
            r.shown.reset();
        }
    }
}

std::vector<std::shared_ptr<Text>> WebView::shownTexts() const {
    std::vector<std::shared_ptr<Text>> out;
    for (const Run& r : runs_)
        if (r.shown) out.push_back(r.shown);
    return out;
}

// A press takes the touch, so that the page follows the finger outside the box too.
bool WebView::onTouch(TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
        drag_.set(rt().input(), e);
        dragStartY_ = e.y;
        dragStartScroll_ = scroll_;
        rt().input().setFocus(this, e.id);
        return true;
    }
    // Other fingers are swallowed without moving the page.
    if (!drag_.isOf(e)) return true;
    // Reckoned from where the press began, not from the last move. Pressed at y 300 with scroll
    // 100, a finger now at 250 gives 150.
    scrollTo(dragStartScroll_ - (e.y - dragStartY_));
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) drag_.clear();
    return true;
}

std::shared_ptr<WebView> newWebView(Group* parent, double x, double y, double w, double h, WebViewOptions options) {
    auto view = std::make_shared<WebView>(w, h, std::move(options));
    view->x = x, view->y = y;
    placeNew(view, parent);
    view->build();
    return view;
}

}  // namespace engine
