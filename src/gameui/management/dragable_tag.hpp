#pragma once

#include <memory>
#include <string>

#include "core/model/game_logic_object.hpp"

namespace Tovrane {

/// A thing on the management screen that the player can pick up: an owned item, a person or a shop's offer.
struct DragableTag {
    enum class Origin { Nowhere, Stock, Shop, Recruits, SquadList };

    /// Where the thing is in the current city game.
    Origin origin() const;
    /// "police", "medical", "fire", or empty for what belongs to no one service.
    std::string service() const;
    /// Names the thing's row in a list. Owned items of one type share a row.
    std::string rowKey() const;
    bool isInjured() const;

    /// Null when the thing is of another kind.
    template <class Kind>
    std::shared_ptr<Kind> as() const {
        return std::dynamic_pointer_cast<Kind>(gameLogicObject);
    }

    bool operator==(const DragableTag&) const = default;

    std::shared_ptr<GameLogicObject> gameLogicObject;
};

}  // namespace Tovrane
