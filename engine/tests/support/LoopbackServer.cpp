#include "LoopbackServer.hpp"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::test {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        Answer a;
        {
            std::lock_guard lock(mutex_);
            ++counts_[req.path];
            auto it = answers_.find(req.path);
            if (it == answers_.end()) {
                res.status = 404;
                return;
            }
            a = it->second;
        }
        res.status = a.status;
        if (!a.location.empty()) res.set_header("Location", a.location);
        if (a.declared > a.body.size()) {
            res.set_content_provider(a.declared, "application/octet-stream",
                                     [body = a.body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 0) sink.write(body.data(), body.size());
                                         return false;  // the connection drops here
                                     });
            return;
        }
        res.set_content(a.body, "application/octet-stream");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Bound before the thread starts: a request made now waits in the queue, nothing races.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::route(const std::string& path, int status, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{status, std::move(body), 0, {}};
}

void LoopbackServer::cutRoute(const std::string& path, std::size_t declared, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{200, std::move(body), declared, {}};
}

void LoopbackServer::redirect(const std::string& path, const std::string& target) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{302, {}, 0, target};
}

void LoopbackServer::stop() {
    if (!thread_.joinable()) return;
    // A stop before the serving loop has begun would be lost and the loop would never end: the
    // loop's start is a matter of microseconds, so waiting for it is a short spin, not a sleep.
    while (!server_->is_running()) std::this_thread::yield();
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackServer::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

int LoopbackServer::closedPort() {
    // Bound without listening, then closed: a connection there is refused at once.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

}  // namespace engine::test
