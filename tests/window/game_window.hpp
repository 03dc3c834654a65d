#pragma once
// A game's card clicked in a real window: the app on an X server of the test's own, the mouse
// on the landing's play button and on the card, and what the window shows then, against the
// headless frames of the same seed and script. Shared by the games' real-window tests.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "picture.hpp"
#include "process.hpp"
#include "virtual_display.hpp"

namespace windowtest {

class GameWindow {
public:
    static constexpr int kScreenW = 540, kScreenH = 960;

    // A server and the app in a window on it, on a fresh data folder in `dir`; error() says
    // what failed.
    explicit GameWindow(const std::string& dir);
    ~GameWindow();
    const std::string& error() const { return error_; }

    // Pixels per content unit, and the box of a named object in window pixels: on the landing
    // (`card` "landing"), on the menu's first page (`card` empty), or in the game of `card` once
    // it has been tapped (from a run of the app in this process).
    static double scale();
    static std::optional<Rect> placeOf(const std::string& name, const std::string& card = {});
    // Clicks the landing's play button once the window shows the landing, and waits for the menu.
    ::testing::AssertionResult toTheMenu();
    void click(const Rect& r) const { click(r.x + r.width / 2, r.y + r.height / 2); }
    // The last frame of a headless run of `script` (which ends with "screenshot last.png").
    Picture headless(const std::string& script, const std::string& tag);

    void click(int x, int y) const;
    // What the window shows now.
    Picture grab() const;
    // Waits until the window shows `expected` (outside `ignore`) within a loose tolerance and
    // has stayed the same for a quarter of a second.
    ::testing::AssertionResult shows(const Picture& expected, const std::string& what, std::optional<Rect> ignore = {});
    // Whether the window's picture changes within a second.
    bool moves() const;

private:
    std::string dir_, error_;
    std::unique_ptr<VirtualDisplay> x_;
    std::unique_ptr<Process> app_;
    unsigned long window_ = 0;
};

}  // namespace windowtest
