#pragma once

#include <cstddef>
#include <memory>

namespace Tovrane {

class SquadPanel;

/// A place on the management screen where a tag can be dropped.
struct Slot {
    enum class Kind { None, Vehicle, Member, Equipment1, Equipment2, AllResources, Market };

    Kind kind = Kind::None;
    std::shared_ptr<SquadPanel> card;  ///< for the four kinds that lie on a squad's card
    std::size_t row = 0;               ///< of that card

    bool operator==(const Slot&) const = default;
};

}  // namespace Tovrane
