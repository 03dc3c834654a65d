/*
 * Starts child processes with posix_spawnp and follows them by polling. The exit status is
 * collected in one place, running(), which stores it in status_; waitExit() and the destructor
 * both go through it, and waitUntil() supplies the bounded loop. Output goes to a log file, which
 * output() reads afresh on each call, so it can be looked at while the child still runs.
 */
#include "process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace windowtest {

namespace {

// The result points into `words`, so those strings must outlive it and stay unchanged until the
// spawn; the null at the end is what exec needs to find the end of the list.
std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> out;
    for (auto& w : words) out.push_back(w.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

std::unique_ptr<Process> Process::start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                                        const std::string& logFile, std::string& why, int handOver,
                                        const std::string& folder) {
    std::vector<std::string> args = argv, environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.insert(environment.end(), env.begin(), env.end());  // later entries win
    auto argp = pointers(args), envp = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (handOver != -1) posix_spawn_file_actions_adddup2(&actions, handOver, 3);
    // File actions run in the order they were added, so a relative log path is opened before the
    // folder changes.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // posix_spawnp returns the error number itself, hence rc here and not errno.
        why = "cannot start " + args[0] + ": " + std::strerror(rc);
        return nullptr;
    }
    return std::unique_ptr<Process>(new Process(pid, logFile));
}

Process::~Process() {
    if (!running()) return;
    ::kill(pid_, SIGKILL);
    waitExit(10);
}

std::optional<int> Process::waitExit(double boundSeconds) {
    waitUntil([this] { return !running(); }, boundSeconds);
    return status_;
}

bool Process::running() {
    // Once collected, the pid may be reused by the system, so it is not waited for again.
    if (status_) return false;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, and status_ stays empty.
    if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return !status_;
}

void Process::signal(int sig) const { ::kill(pid_, sig); }

bool Process::catches(int sig) const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    // SigCgt is a hexadecimal mask with signal n at bit n - 1: for SIGTERM (15), a mask of 4000
    // shifted right by 14 gives 1.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

std::string Process::output() const {
    std::ifstream in(logFile_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string describeStatus(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

bool waitUntil(const std::function<bool()>& done, double boundSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    for (;;) {
        // Tested before the clock, so `done` runs at least once even with a bound of zero.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace windowtest
