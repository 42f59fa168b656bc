#pragma once

#include <cmath>
#include <map>
#include <vector>

#include "engine/web.hpp"

namespace Tovrane::Testing {

/// Hosts that answer at once from a table, and with 404 to everything else.
class FakeWeb : public Engine::WebPort {
public:
    bool isReachable(std::string_view) override { return isOnline; }

    std::unique_ptr<Engine::WebRequest> send(Method method, const std::string& url) override {
        asked.push_back((method == Method::Head ? "HEAD " : "GET ") + url);
        return std::make_unique<Request>(*this, url, method == Method::Get);
    }

    bool isOnline = true;
    std::map<std::string, std::string> files;
    /// A GET of one of these gets only this share of its answer until it is taken out.
    std::map<std::string, float> held;
    std::vector<std::string> asked;

private:
    struct Request : Engine::WebRequest {
        Request(FakeWeb& host, std::string address, bool wantsBody)
            : web(host), url(std::move(address)), isGet(wantsBody) {}

        bool isDone() override {
            const bool isHeld = isGet && web.held.contains(url);
            if (const auto file = web.files.find(url); file != web.files.end()) {
                announcedLength = file->second.size();
                body = file->second.substr(
                    0, std::ceil(static_cast<float>(announcedLength) * (isHeld ? web.held[url] : 1)));
            } else if (!isHeld) {
                error = "404";
            }
            return !isHeld;
        }

        FakeWeb& web;
        std::string url;
        bool isGet;
    };
};

}  // namespace Tovrane::Testing
