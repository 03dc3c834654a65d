#pragma once
// A web server on 127.0.0.1 at a port the system picks, for tests of downloads: fixed answers
// by path, answers cut short, requests counted. It serves on a thread of its own until stop().
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib { class Server; }

namespace engine::test {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers GET `path` with `status` and `body`.
    void route(const std::string& path, int status, std::string body);
    // Announces `declared` bytes, sends `body` (fewer) and drops the connection.
    void cutRoute(const std::string& path, std::size_t declared, std::string body);
    // Redirects GET `path` to `target` (a whole address).
    void redirect(const std::string& path, const std::string& target);
    void stop();

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    int requests(const std::string& path) const;

    // A loopback port on which nothing listens (bound for a moment, then let go).
    static int closedPort();

private:
    struct Answer {
        int status = 200;
        std::string body;
        std::size_t declared = 0;  // above body.size(): cut short
        std::string location;
    };
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> counts_;
};

}  // namespace engine::test
