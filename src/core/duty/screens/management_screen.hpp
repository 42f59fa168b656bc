#pragma once

#include "core/duty/screens/screen_port.hpp"
#include "engine/vec2.hpp"

#include <memory>

namespace Tovrane {

class InfrastructureInst;

/// The screen between duties. It shows while `GameManager::shownScreen` says so.
class ManagementScreen : public ScreenPort<ManagementScreen> {
public:
    virtual ~ManagementScreen() = default;

    /// Marks every faulty squad on its card, and is false when there is one.
    virtual bool validateTeams() { return true; }
    virtual void clearScreen() {}
    /// Fills the lists from the current city game.
    virtual void fillScreen() {}

    /// Asks the player where a building that was just bought is to stand.
    virtual void beginPlacement(const std::shared_ptr<InfrastructureInst>& /*building*/) {}
    /// A bought building waits for its place on the map.
    virtual bool hasInfrastructureToBuy() const { return false; }
    virtual void putInfrastructureAt(Vec2 /*point*/) {}

    virtual void fadeMusicIn() {}
    virtual void fadeMusicOut() {}
};

inline ManagementScreen& managementScreen() {
    return ManagementScreen::current();
}

}  // namespace Tovrane
