#pragma once
// Child processes of the real-window test (the X server, the app): started with extra
// environment, their output kept in a file, waited for with an overall bound, signalled, and
// killed when the test ends early.
#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace windowtest {

class Process {
public:
    // Starts argv[0] (looked up on PATH) with this process's environment plus `env` (each
    // NAME=VALUE), its output into `logFile`. `handOver`, when not -1, becomes the child's
    // descriptor 3; `folder`, when given, is where it starts. Null and the reason in `why` when
    // it cannot start.
    static std::unique_ptr<Process> start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                                          const std::string& logFile, std::string& why, int handOver = -1,
                                          const std::string& folder = {});
    ~Process();  // kills and collects it when it still runs
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    // Its status as waitpid gives it, once it has ended within `boundSeconds`.
    std::optional<int> waitExit(double boundSeconds);
    bool running();
    void signal(int sig) const;
    // True when it has a handler of its own for `sig` (read from /proc).
    bool catches(int sig) const;
    // What it printed so far.
    std::string output() const;

private:
    Process(pid_t pid, std::string logFile) : pid_(pid), logFile_(std::move(logFile)) {}
    pid_t pid_;
    std::string logFile_;
    std::optional<int> status_;
};

// "exit code 0", "killed by signal 9".
std::string describeStatus(int status);

// Tries `done` every few milliseconds until it is true or `boundSeconds` have passed.
bool waitUntil(const std::function<bool()>& done, double boundSeconds);

}  // namespace windowtest
