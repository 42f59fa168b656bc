#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Tovrane::Engine {

/// An HTTP request under way, to be looked at once a frame. Destroying it calls it off. It has no time limit
/// of its own: whoever waits for it counts on the frame clock.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    /// Brings the fields up to date.
    virtual bool isDone() = 0;

    /// From 0 to 1; 0 while the length is unknown or announced as 0.
    float progress() const;

    /// Empty unless it failed: no connection, an error status, or a transfer that broke off.
    std::string error;
    /// What has arrived so far.
    std::string body;
    /// Bytes; 0 while unknown.
    std::uint64_t announcedLength = 0;
};

/// The network. This base is the port of a machine without one.
class WebPort {
public:
    enum class Method { Get, Head };

    virtual ~WebPort() = default;

    /// Whether a request to that address could get through, as far as is known without trying.
    virtual bool isReachable(std::string_view /*url*/) { return false; }
    virtual std::unique_ptr<WebRequest> send(Method method, const std::string& url);
};

WebPort& web();

/// Makes any text fit for one segment of an address's path, or for a value in its query.
std::string percentEncoded(std::string_view text);
/// Leaves a "%" that begins no escape as it is.
std::string percentDecoded(std::string_view text);

/// The scheme, host and port of an address: "http://host:8080" of "http://host:8080/path?query".
std::string originOf(std::string_view url);

}  // namespace Tovrane::Engine
