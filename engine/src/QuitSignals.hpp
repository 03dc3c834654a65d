#pragma once
// Ctrl-C (SIGINT) and SIGTERM as a request to quit: the app's loop sees it between frames and
// ends as it would at its time limit, so the last picture is still written and everything is
// closed in order. Headless and windowed alike: the headless loop reads no window events, so
// SDL's own handling of the signals (an event in its queue) would never be seen there.
namespace engine {

class QuitSignals {
public:
    // Installs the handlers (and clears an earlier request); a second signal while quitting
    // ends the process the usual way.
    QuitSignals();
    // Puts back the handlers that were there before.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once SIGINT or SIGTERM has arrived.
    static bool received();
};

}  // namespace engine
