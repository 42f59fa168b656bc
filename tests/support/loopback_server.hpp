#pragma once

#include <httplib.h>

#include <thread>

namespace Tovrane::Testing {

/// Answers every request on a free loopback port, for as long as it lives. For tests that link cpp-httplib.
class LoopbackServer {
public:
    explicit LoopbackServer(const httplib::Server::Handler& handler) {
        server_.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        origin = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { server_.stop(); }

    std::string origin;

private:
    httplib::Server server_;
    std::jthread listener_;
};

}  // namespace Tovrane::Testing
