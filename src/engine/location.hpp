#pragma once

#include <optional>

namespace Tovrane::Engine {

/// Where the device is. This base is the port of a machine that cannot tell.
class LocationPort {
public:
    /// Degrees.
    struct Position {
        double latitude = 0;
        double longitude = 0;
    };

    virtual ~LocationPort() = default;

    virtual bool isEnabledByUser() { return false; }
    virtual void start() {}
    virtual void stop() {}
    /// Nothing until the started service has its first fix.
    virtual std::optional<Position> lastPosition() { return std::nullopt; }
};

LocationPort& location();

/// Keeps the service running while it lives, so that a routine that dies half-way still stops it.
class LocationSession {
public:
    LocationSession() { location().start(); }
    ~LocationSession() { location().stop(); }
    LocationSession(const LocationSession&) = delete;
    LocationSession& operator=(const LocationSession&) = delete;
};

}  // namespace Tovrane::Engine
