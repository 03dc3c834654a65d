#include "QuitSignals.hpp"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_before[2];
constexpr int kSignals[2] = {SIGINT, SIGTERM};

void onSignal(int) { g_received = 1; }

}  // namespace

QuitSignals::QuitSignals() {
    g_received = 0;
    struct sigaction a {};
    a.sa_handler = onSignal;
    sigemptyset(&a.sa_mask);
    // Once only: a second Ctrl-C finds the default action and ends a quit that hangs.
    a.sa_flags = SA_RESETHAND;
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &a, &g_before[i]);
}

QuitSignals::~QuitSignals() {
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &g_before[i], nullptr);
}

bool QuitSignals::received() { return g_received != 0; }

}  // namespace engine
