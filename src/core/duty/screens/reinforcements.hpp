#pragma once

#include "core/duty/screens/screen_port.hpp"
#include "engine/routine.hpp"
#include "engine/vec2.hpp"

#include <functional>

namespace Tovrane {

class PoliceBase;
class ReportInstance;

/// The offer of extra units during a duty: the player picks one from a list, then taps where it should go.
class Reinforcements : public ScreenPort<Reinforcements> {
public:
    using FirstOrder = std::function<void(PoliceBase&)>;

    virtual ~Reinforcements() = default;

    /// Opens the offer at deployment.
    virtual void addReinforcementPanels() {}
    /// Closes it when the duty is over.
    virtual void clearReinforcements() {}

    /// A reinforcement is chosen and waits for its tap on the map.
    virtual bool checkReinforceHandler() const { return false; }
    virtual void resetSelectedReinforce() {}
    /// `targetRep` is none for a bare point of the map.
    virtual bool canSendReinforcement(const ReportInstance* /*targetRep*/) { return false; }
    /// Pays for the chosen reinforcement, brings it in by the way nearest to `target` and gives it the order.
    virtual Routine startSpawnReinforcement(Vec2 /*target*/, FirstOrder /*order*/) { co_return; }

    /// A paid reinforcement is about to appear.
    bool waitingForReinforcement = false;
};

inline Reinforcements& reinforcements() {
    return Reinforcements::current();
}

}  // namespace Tovrane
