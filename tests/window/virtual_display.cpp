/*
 * Runs a private Xvfb and acts on it as an ordinary X client. start() learns the display number
 * through a pipe, connects and checks for XTEST; the other calls then share that one connection.
 * findWindow yields the id that geometry, grab, resize and close take, while pointer, button and
 * key events go to the server itself and land wherever pointer and focus are. Input and window
 * requests end in XSync, so the server has handled them on return, but the app may not have
 * reacted yet: callers poll.
 */
#include "virtual_display.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace windowtest {
namespace {

// Windows may go away between a query and its answer; the test looks again.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Reads the display number Xvfb writes once it accepts clients; empty when it ended first.
std::string readDisplayNumber(int fd, double boundSeconds) {
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        // A timeout or an interrupted poll only goes round again, so the deadline is checked about
        // every 100 ms.
        if (poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        // End of file means no writer is left; digits without their newline are discarded.
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

// Scales one channel to 0..255 whatever its width: with mask 0xf800 the shift is 11 and max 31, so
// a raw 16 becomes 16 * 255 / 31 = 131.
int channelOf(unsigned long pixel, unsigned long mask) {
    // An empty mask has no set bit to stop the shift loop below.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long max = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

// Depth-first search; `depth` counts the levels below the parent's own children, so 2 from the
// root reaches three levels. A window with the right title that is not viewable is passed over,
// and its children are still searched.
unsigned long findNamed(Display* d, Window parent, const std::string& title, int depth) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &n)) return 0;
    unsigned long found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes a{};
        if (XFetchName(d, children[i], &name) && name && title == name && XGetWindowAttributes(d, children[i], &a) &&
            a.map_state == IsViewable)
            found = children[i];
        if (name) XFree(name);
        if (!found && depth > 0) found = findNamed(d, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::start(int w, int h, const std::string& logFile, std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no X server: cannot make a pipe for Xvfb";
        return nullptr;
    }
    // From here an early return destroys `v`, which closes the connection and stops the server if
    // they exist.
    std::unique_ptr<VirtualDisplay> v(new VirtualDisplay);
    const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    // -displayfd makes Xvfb choose a free number and report it; -noreset keeps it from resetting
    // when its last client leaves.
    v->server_ = Process::start({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {},
                                logFile, why, fds[1]);
    ::close(fds[1]);
    if (!v->server_) {
        ::close(fds[0]);
        why = "no X server: " + why + " (the Debian package xvfb; scripts/install-deps installs it)";
        return nullptr;
    }
    // The write end was closed on this side above, so an Xvfb that dies ends the read at once
    // instead of using up the 60 seconds.
    const std::string number = readDisplayNumber(fds[0], 60);
    ::close(fds[0]);
    if (number.empty()) {
        why = "no X server: Xvfb did not start: " + v->server_->output();
        if (!why.empty() && why.back() == '\n') why.pop_back();
        return nullptr;
    }
    v->name_ = ":" + number;
    // The handler is process-wide; Xlib's default one would exit the test on the first stale
    // window id.
    XSetErrorHandler(ignoreErrors);
    v->display_ = XOpenDisplay(v->name_.c_str());
    if (!v->display_) {
        why = "no X server: Xvfb started on " + v->name_ + " but refuses a client";
        return nullptr;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(v->display_, &event, &error, &major, &minor)) {
        why = "the X server on " + v->name_ + " has no XTEST extension for input";
        return nullptr;
    }
    return v;
}

VirtualDisplay::~VirtualDisplay() {
    // The connection goes first: Xlib ends the process when it finds its server gone.
    if (display_) XCloseDisplay(display_);
    if (server_) server_->signal(SIGTERM), server_->waitExit(10);
}

unsigned long VirtualDisplay::findWindow(const std::string& title) const {
    return findNamed(display_, DefaultRootWindow(display_), title, 2);
}

std::optional<Rect> VirtualDisplay::geometry(unsigned long window) const {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window, &a)) return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent; the pointer needs one relative to the
    // root.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return Rect{x, y, a.width, a.height};
}

std::optional<Picture> VirtualDisplay::grab(unsigned long window) const {
    const auto g = geometry(window);
    if (!g) return std::nullopt;
    // The server refuses this unless the window is viewable and wholly on the screen, which comes
    // back as no picture.
    XImage* image = XGetImage(display_, window, 0, 0, g->width, g->height, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    Picture p{g->width, g->height, std::vector<std::uint8_t>(static_cast<std::size_t>(g->width) * g->height * 3)};
    for (int y = 0; y < g->height; ++y)
        for (int x = 0; x < g->width; ++x) {
            const unsigned long px = XGetPixel(image, x, y);
            std::uint8_t* out = &p.rgb[(static_cast<std::size_t>(y) * g->width + x) * 3];
            out[0] = static_cast<std::uint8_t>(channelOf(px, image->red_mask));
            out[1] = static_cast<std::uint8_t>(channelOf(px, image->green_mask));
            out[2] = static_cast<std::uint8_t>(channelOf(px, image->blue_mask));
        }
    XDestroyImage(image);
    return p;
}

void VirtualDisplay::pointerTo(int screenX, int screenY) const {
    XTestFakeMotionEvent(display_, -1, screenX, screenY, CurrentTime);
    XSync(display_, False);
}

void VirtualDisplay::button(bool down) const {
    XTestFakeButtonEvent(display_, 1, down, CurrentTime);
    XSync(display_, False);
}

void VirtualDisplay::key(const char* name) const {
    // Only the key's own code is sent, with no modifier held.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void VirtualDisplay::resize(unsigned long window, int w, int h) const {
    XResizeWindow(display_, window, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XSync(display_, False);
}

void VirtualDisplay::close(unsigned long window) const {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    // The app is asked, not killed, so it quits by its own path and its exit code means something.
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &e);
    XSync(display_, False);
}

}  // namespace windowtest
