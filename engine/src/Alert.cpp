/*
 * Shows a modal message box on the stage: a dimming layer that eats input, and on it a panel with
 * title, message and one row of equal buttons. The panel is laid out top to bottom, because each
 * part's place depends on the measured height of the text above it. A button release and the back
 * key both end in AlertState::close, which takes everything down and reports the choice once. The
 * button listeners share ownership of that state, while the key listener and the state's own link
 * to the group are weak, so they form no ownership cycle.
 */
#include "engine/Alert.hpp"

#include <algorithm>

#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"

namespace engine {
namespace {

constexpr double kPanelMostWidth = 420;
constexpr double kMargin = 20;
constexpr double kButtonHeight = 48;
constexpr double kCorner = 14;
constexpr double kTitleSize = 20;
constexpr double kMessageSize = 16;
constexpr double kButtonSize = 18;
constexpr Color kDim = Color::rgb255(0, 0, 0, 102);
constexpr Color kPanel = Color::rgb255(248, 248, 250);
constexpr Color kInk = Color::rgb255(28, 28, 32);
constexpr Color kRule = Color::rgb255(204, 204, 210);
constexpr Color kButtonInk = Color::rgb255(0, 102, 204);

// Covers the whole screen, letter-box margins too, and swallows every touch and tap.
class DimLayer final : public Rect {
public:
    DimLayer(double w, double h) : Rect(w, h) {
        anchorX = anchorY = 0;
        isHitTestable = true;
        setFillColor(kDim);
        auto swallow = [](Event&) { return true; };
        addEventListener("touch", swallow);
        addEventListener("tap", swallow);
    }
    // The rectangle is only as large as the content area, so a press in the margins would miss it
    // by the ordinary test; answering yes for every point catches those too.
    bool hitTest(double, double) const override { return true; }
};

// Anchors the text at its top centre: callers give x as the middle of the space and y as the top
// edge.
std::shared_ptr<Text> addText(Group& parent, const std::string& text, const char* font, double size, double width,
                              TextAlign align, Color color) {
    TextOptions o;
    o.text = text;
    o.font = font;
    o.fontSize = size;
    o.width = width;
    o.align = align;
    auto t = newText(&parent, o);
    t->anchorX = 0.5;
    t->anchorY = 0;
    t->setFillColor(color);
    return t;
}

// The state one alert keeps while it shows.
struct AlertState {
    Runtime* rt = nullptr;
    std::weak_ptr<Group> group;
    AlertListener listener;
    ListenerId keys = 0, frames = 0;
    bool closed = false;

    // The flag is set first, so a second release or a call made from inside the removal does
    // nothing. The listener runs last, when the box is already off the stage and its key and frame
    // listeners are gone, so it can open another alert at once.
    void close(const AlertChoice& choice) {
        if (closed) return;
        closed = true;
        rt->input().removeListener(keys);
        rt->removeFrameListener(frames);
        if (auto g = group.lock()) g->removeSelf();
        if (listener) listener(choice);
    }
};

// `index` counts from 1, because 0 reports the back key.
void addButton(Group& panel, const std::shared_ptr<AlertState>& state, const std::string& label, int index,
               double x, double y, double w) {
    auto button = newGroup(&panel);
    button->name = alertButtonName(label);
    // The button's area takes the touch; the panel's rounded corners show through it.
    auto face = newRect(button.get(), x, y, w, kButtonHeight);
    face->anchorX = face->anchorY = 0;
    face->setAlpha(0);
    face->isHitTestable = true;
    auto text = addText(*button, label, "Roboto-Bold.ttf", kButtonSize, 0, TextAlign::Center, kButtonInk);
    text->x = x + w / 2;
    // Centres the label in the row: a label 22 high starts (48 - 22) / 2 = 13 below the row's top.
    text->y = y + (kButtonHeight - text->height()) / 2;
    // Shared by all calls of the listener: it remembers the touch that began on this button, so
    // the end of a different touch does not press it.
    auto mark = std::make_shared<TouchMark>();
    addTouchListener(*button, [state, mark, label, index](TouchEvent& e) {
        if (e.phase == TouchPhase::Began) mark->set(state->rt->input(), e);
        else if (e.phase == TouchPhase::Ended && mark->isOf(e)) state->close({index, label});
        return true;
    });
}

}  // namespace

// "OK" gives "alert:OK". Buttons with equal labels get equal names; only the index in the choice
// tells them apart.
std::string alertButtonName(const std::string& label) { return "alert:" + label; }

std::shared_ptr<Group> showAlert(Runtime& rt, const std::string& title, const std::string& message,
                                 const std::vector<std::string>& buttons, AlertListener listener) {
    // Recorded as, for example, "alert Quit: Sure? [Yes|No]".
    std::string call = "alert " + title + ": " + message + " [";
    for (std::size_t i = 0; i < buttons.size(); ++i) call += (i ? "|" : "") + buttons[i];
    rt.system().calls.push_back(call + "]");

    const ContentArea& area = rt.content();
    auto group = newGroup(&rt.stage());
    group->name = "alert";
    group->insert(std::make_shared<DimLayer>(area.width, area.height));

    // A content width of 320 gives a panel of 280 and text of 240; a width of 600 would give 560,
    // so the cap makes it 420 and the text 380.
    const double panelW = std::min(kPanelMostWidth, area.width - 2 * kMargin);
    const double textW = panelW - 2 * kMargin;
    auto panel = newGroup(group.get());
    // The height of 10 is a placeholder until the text has been measured. The face is made first
    // so that it lies beneath the text and buttons.
    auto face = newRoundedRect(panel.get(), 0, 0, panelW, 10, kCorner);
    face->anchorX = face->anchorY = 0;
    face->setFillColor(kPanel);
    auto titleText = addText(*panel, title, "Roboto-Bold.ttf", kTitleSize, textW, TextAlign::Center, kInk);
    titleText->x = panelW / 2;
    titleText->y = kMargin;
    auto messageText = addText(*panel, message, "Roboto-Regular.ttf", kMessageSize, textW, TextAlign::Center, kInk);
    messageText->x = panelW / 2;
    messageText->y = titleText->y + titleText->height() + 8;
    // With a title 24 high and a message 40 high, the message starts at 20 + 24 + 8 = 52, the
    // button row at 52 + 40 + 20 = 112, and the panel is 160 high.
    const double rowY = messageText->y + messageText->height() + kMargin;
    face->setHeight(rowY + kButtonHeight);

    auto state = std::make_shared<AlertState>();
    state->rt = &rt;
    state->group = group;
    state->listener = std::move(listener);
    const double buttonW = buttons.empty() ? panelW : panelW / static_cast<double>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        addButton(*panel, state, buttons[i], static_cast<int>(i) + 1, buttonW * static_cast<double>(i), rowY, buttonW);
    auto rule = newRect(panel.get(), 0, rowY, panelW, 1);
    rule->anchorX = rule->anchorY = 0;
    rule->setFillColor(kRule);
    // Starts at 1, so dividers stand only between neighbours: three buttons get two.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        auto between = newRect(panel.get(), buttonW * static_cast<double>(i), rowY, 1, kButtonHeight);
        between->anchorX = between->anchorY = 0;
        between->setFillColor(kRule);
    }
    // Centring has to wait until the face has its final height.
    panel->x = (area.width - panelW) / 2;
    panel->y = (area.height - face->height()) / 2;

    // The back key closes it; nothing beneath hears the key meanwhile.
    state->keys = rt.input().addKeyListener([weak = std::weak_ptr<AlertState>(state)](KeyEvent& e) {
        // The local strong pointer keeps the state alive through close(), which removes the group
        // whose button listeners own it. Other keys and the press of the back key are swallowed as
        // well, though only the release closes.
        auto s = weak.lock();
        if (!s) return false;
        if (e.keyName == "back" && e.phase == KeyPhase::Up) s->close({0, ""});
        return true;
    });
    // Above everything: whatever opens later on the stage (an overlay's layer) goes beneath.
    state->frames = rt.addFrameListener([group = std::weak_ptr<Group>(group)](double) {
        // Moves the group only when something else is last in its parent, so the child order is
        // left alone on ordinary frames.
        auto g = group.lock();
        if (g && g->parent() && g->parent()->children().back() != g) g->toFront();
    });
    return group;
}

}  // namespace engine
