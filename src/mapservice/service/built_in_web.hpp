#pragma once

#include "engine/web.hpp"
#include "mapservice/service/request_handler.hpp"

#include <future>

namespace Tovrane::MapService {

/// The web port of a game that carries its own service. Requests to `kOrigin` go to the handler on a thread
/// of their own, with no socket; all others go to the real network.
class BuiltInWeb final : public Engine::WebPort {
public:
    static constexpr std::string_view kOrigin = "http://dospelin.internal:8080";

    explicit BuiltInWeb(ServiceSettings settings,
                        std::shared_ptr<Engine::WebPort> network = std::make_shared<Engine::WebPort>());
    ~BuiltInWeb() override;

    bool isReachable(std::string_view url) override;
    std::unique_ptr<Engine::WebRequest> send(Method method, const std::string& url) override;

private:
    std::shared_ptr<Engine::WebPort> network_;
    RequestHandler handler_;
    /// Here and not in the requests, so that dropping one never waits for a city to be built.
    std::vector<std::future<void>> workers_;
};

}  // namespace Tovrane::MapService
