#pragma once
// An X server of the test's own (Xvfb, no window manager) and a client of it that finds the
// app's window, reads back what the window shows, and plays real input through the XTEST
// extension: the pointer, its button and keys, as a person's hands would.
#include <memory>
#include <optional>
#include <string>

#include "picture.hpp"
#include "process.hpp"

typedef struct _XDisplay Display;

namespace windowtest {

class VirtualDisplay {
public:
    // A server on a free display number with one screen of w x h at 24 bits; null and one
    // line saying why in `why` when none can be started.
    static std::unique_ptr<VirtualDisplay> start(int w, int h, const std::string& logFile, std::string& why);
    ~VirtualDisplay();

    const std::string& name() const { return name_; }  // ":N", for DISPLAY

    // The top-level window whose name is `title` once it is shown; 0 when there is none.
    unsigned long findWindow(const std::string& title) const;
    // The window's place on the screen and its size.
    std::optional<Rect> geometry(unsigned long window) const;
    // What the window shows now, read from the server.
    std::optional<Picture> grab(unsigned long window) const;

    void pointerTo(int screenX, int screenY) const;
    void button(bool down) const;
    // A key pressed and released, by its X name ("Escape").
    void key(const char* name) const;
    void resize(unsigned long window, int w, int h) const;
    // Asks the window to close as a window manager does when its close button is pressed.
    void close(unsigned long window) const;

private:
    VirtualDisplay() = default;
    std::unique_ptr<Process> server_;
    Display* display_ = nullptr;
    std::string name_;
};

}  // namespace windowtest
