#pragma once

#include "engine/web.hpp"

class QNetworkAccessManager;

namespace Tovrane {

/// HTTP and HTTPS through Qt Network. Requests advance with the main thread's event loop, and must not
/// outlive this.
class QtWeb final : public Engine::WebPort {
public:
    QtWeb();
    ~QtWeb() override;

    bool isReachable(std::string_view url) override;
    std::unique_ptr<Engine::WebRequest> send(Method method, const std::string& url) override;

private:
    /// Made for the first request, which most runs never send.
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace Tovrane
