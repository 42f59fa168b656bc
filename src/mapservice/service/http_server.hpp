#pragma once

#include "mapservice/service/request_handler.hpp"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace Tovrane::MapService {

/// The handler behind a socket, for as long as this lives.
class HttpServer {
public:
    /// Port 0 picks a free one. Throws `std::runtime_error` when it cannot listen there.
    HttpServer(RequestHandler& handler, const std::string& host, int port);
    ~HttpServer();

    /// Such as "http://127.0.0.1:8080".
    [[nodiscard]] const std::string& origin() const { return origin_; }

    /// Blocks for as long as the server runs.
    void wait() { listener_.join(); }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::jthread listener_;
};

}  // namespace Tovrane::MapService
