#include "mapservice/service/http_server.hpp"

#include <fmt/format.h>
#include <httplib.h>

namespace Tovrane::MapService {

HttpServer::HttpServer(RequestHandler& handler, const std::string& host, int port)
    : server_(std::make_unique<httplib::Server>()) {
    // The library's default would let a second server share the port unnoticed.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server_->set_payload_max_length(0);
    // HEAD comes here too; the library leaves the body out.
    server_->Get(".*", [&handler](const httplib::Request& request, httplib::Response& reply) {
        Response response = handler.answer(request.target);
        reply.status = response.status;
        reply.body = std::move(response.body);
        reply.set_header("Content-Type", response.contentType);
    });
    const int bound = port == 0                           ? server_->bind_to_any_port(host)
                      : server_->bind_to_port(host, port) ? port
                                                          : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    origin_ = fmt::format("http://{}:{}", host, bound);
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    // Until then the server would not notice being stopped.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server_->stop();
}

}  // namespace Tovrane::MapService
