/*
 * Checks a web request against a deadline on the frame clock, which under Limit::Silence moves on
 * whenever the body's size has changed.
 */
#include "engine/timed_request.hpp"

#include "engine/clock.hpp"

namespace Tovrane::Engine {

TimedRequest::TimedRequest(const std::string& url, float seconds, Limit limit, WebPort::Method method)
    : request_(web().send(method, url)), seconds_(seconds), limit_(limit), deadline_(clock().now + seconds) {}

bool TimedRequest::isDone() {
    // Asked before the deadline, so an answer that is complete counts even when it is noticed
    // late.
    if (hasTimedOut_ || request_->isDone()) return true;
    if (limit_ == Limit::Silence && request_->body.size() != received_) {
        received_ = request_->body.size();
        deadline_ = clock().now + seconds_;
    }
    hasTimedOut_ = clock().now > deadline_;
    return hasTimedOut_;
}

Routine TimedRequest::finish() {
    while (!isDone()) co_await nextFrame();
}

}  // namespace Tovrane::Engine
