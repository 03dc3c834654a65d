#pragma once
// The app shell: reads the command line, makes the runtime, the renderer (a window, or none
// with --headless) and the window's event pump, calls the app's start-up, and runs the frame
// loop until the window closes or the time is up.
//
// Windowed, the loop runs at real time: fixed steps of 1/60 s catch up with the wall clock and
// frames are shown at the display's pace. Headless, it steps as fast as it can.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct AppOptions {
    int pixelWidth = 540, pixelHeight = 960;
    bool headless = false;
    std::optional<double> seconds;      // app time before quitting
    std::optional<std::uint64_t> seed;  // a fresh one each run when not given
    std::string dataDir;                // empty: the user's data folder
    std::string environment = "device";
    std::string script;
    std::string screenshot;
    bool help = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // one line; empty when the command line is good
    bool ok() const { return error.empty(); }
};

// `args` without the program name.
ParsedOptions parseAppOptions(const std::vector<std::string>& args);
std::string appUsage(const std::string& program);

// The user's data folder: $XDG_DATA_HOME/minigames, else ~/.local/share/minigames.
std::string defaultDataDir();
// The app's temporary folder lives inside the data folder under this name and is kept from run
// to run (tests' runtimes get fresh ones instead).
inline constexpr const char* kTempFolderName = "tmp";

// What the caller adds to the shell.
struct AppHooks {
    std::string title = "Mini-games";
    // After the runtime and the renderer exist, before the start-up: the services that need a
    // device (audio, physics) go in here.
    std::function<void(Runtime&, const AppOptions&)> addServices;
};

// Runs the app; returns the process's exit code: 0, 1 (no display, or the picture could not be
// written), 2 (a wrong option, or a script that cannot run).
int runApp(int argc, char** argv, std::function<void(Runtime&)> startup, AppHooks hooks = {});

// The window's events turned into the runtime's (FramePhase::Input): the left mouse button is
// finger 0 in content units, Escape and Backspace are the key "back", closing the window asks
// to quit, and going to the background and back are the system events suspend and resume.
class EventPump : public Service {
public:
    // `window` maps window points to screen pixels; null: they are the same.
    EventPump(Runtime& runtime, SDL_Window* window);
    ~EventPump() override;
    void step(double dtMs) override;
    // Handles one event (step() polls them all).
    void handle(const SDL_Event& e);
    bool quitRequested() const { return quit_; }

private:
    Vec2 toContent(int windowX, int windowY) const;
    void finger(TouchPhase phase, int windowX, int windowY);
    void suspend(bool on);

    Runtime& rt_;
    SDL_Window* window_;
    bool eventsReady_ = false;
    bool fingerDown_ = false;
    Vec2 lastFinger_;
    bool suspended_ = false;
    bool quit_ = false;
};

}  // namespace engine
