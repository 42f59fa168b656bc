#pragma once

#include <string>
#include <vector>

#include "engine/ref.hpp"

namespace Tovrane {
class PoliceBase;
class ReportBase;
class SearchArea;
}  // namespace Tovrane

namespace Tovrane::Play {

/// The good player's work on the map. It goes by the markers, the incident window and the list of units.
class Dispatcher {
public:
    /// The most pressing one, if any is called for.
    void giveAnOrder();

private:
    struct Sweep {
        Engine::Ref<PoliceBase> unit;
        Engine::Ref<SearchArea> sector;
        double givenUpAt = 0;  ///< on the real clock
    };

    // Each is true when it has given an order.
    static bool makeWayForTheArmy();
    bool serve(ReportBase& marker);
    bool callReinforcement(const std::string& service, ReportBase& marker);
    static bool deliverCargo();
    bool sweep(ReportBase& marker);
    static bool watchOver(ReportBase& crowd);

    std::vector<Sweep> sweeps_;
    double nextReinforcement_ = 0;
};

}  // namespace Tovrane::Play
