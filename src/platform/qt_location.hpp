#pragma once

#include "engine/location.hpp"

#include <memory>

class QGeoPositionInfoSource;

namespace Tovrane {

/// The system's position source, through Qt Positioning.
class QtLocation final : public Engine::LocationPort {
public:
    QtLocation();
    ~QtLocation() override;

    /// There is a source, and it has not been refused or switched off since it was started.
    bool isEnabledByUser() override;
    void start() override;
    void stop() override;
    std::optional<Position> lastPosition() override { return position_; }

private:
    std::unique_ptr<QGeoPositionInfoSource> source_;
    std::optional<Position> position_;
};

}  // namespace Tovrane
