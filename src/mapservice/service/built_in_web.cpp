/*
 * Answers requests to its own origin within the process and passes the rest to the network. The
 * handler runs as a task on its own thread; the request holds the future of the answer and polls
 * it, while the port holds the future of the thread.
 */
#include "mapservice/service/built_in_web.hpp"

#include <fmt/format.h>

namespace Tovrane::MapService {
namespace {

template <typename T>
bool isReady(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

class BuiltInRequest final : public Engine::WebRequest {
public:
    BuiltInRequest(std::future<Response> answer, bool wantsBody)
        : answer_(std::move(answer)), wantsBody_(wantsBody) {}

    bool isDone() override {
        // get() leaves the future invalid, so the answer is taken once and later calls return true
        // straight away. An exception from the handler comes out here.
        if (answer_.valid() && isReady(answer_)) {
            Response response = answer_.get();
            announcedLength = response.body.size();
            if (response.status != Response::kOk) {
                error = fmt::format("HTTP status {}", response.status);
            } else if (wantsBody_) {
                body = std::move(response.body);
            }
        }
        return !answer_.valid();
    }

private:
    std::future<Response> answer_;
    bool wantsBody_;
};

}  // namespace

BuiltInWeb::BuiltInWeb(ServiceSettings settings, std::shared_ptr<Engine::WebPort> network)
    : network_(std::move(network)), handler_(std::move(settings)) {}

BuiltInWeb::~BuiltInWeb() {
    // Comes before the members are destroyed, because the futures in `workers_` then wait for
    // their threads, which still use the handler.
    handler_.stop();
}

bool BuiltInWeb::isReachable(std::string_view url) {
    return Engine::originOf(url) == kOrigin || network_->isReachable(url);
}

std::unique_ptr<Engine::WebRequest> BuiltInWeb::send(Method method, const std::string& url) {
    if (Engine::originOf(url) != kOrigin) return network_->send(method, url);
    std::packaged_task<Response()> task(
        [this, target = url.substr(kOrigin.size())] { return handler_.answer(target); });
    auto request = std::make_unique<BuiltInRequest>(task.get_future(), method == Method::Get);
    // Only finished ones are dropped, since destroying the future of a running std::async call
    // would block.
    std::erase_if(workers_, isReady<void>);
    workers_.push_back(std::async(std::launch::async, std::move(task)));
    return request;
}

}  // namespace Tovrane::MapService
