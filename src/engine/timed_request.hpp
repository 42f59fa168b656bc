#pragma once

#include "engine/routine.hpp"
#include "engine/web.hpp"

namespace Tovrane::Engine {

/// A web request that fails when it takes too long on the frame clock.
class TimedRequest {
public:
    enum class Limit {
        Total,    ///< for the whole answer
        Silence,  ///< for each wait between two bytes
    };

    TimedRequest(const std::string& url, float seconds, Limit limit = Limit::Total,
                 WebPort::Method method = WebPort::Method::Get);

    /// Answered, failed or timed out.
    bool isDone();
    /// Waits until it is done.
    Routine finish();

    bool hasTimedOut() const { return hasTimedOut_; }
    /// Empty unless it failed or timed out.
    std::string error() const { return hasTimedOut_ ? "Request timed out" : request_->error; }
    const std::string& body() const { return request_->body; }
    float progress() const { return request_->progress(); }

private:
    std::unique_ptr<WebRequest> request_;
    float seconds_;
    Limit limit_;
    double deadline_;
    std::size_t received_ = 0;
    bool hasTimedOut_ = false;
};

}  // namespace Tovrane::Engine
