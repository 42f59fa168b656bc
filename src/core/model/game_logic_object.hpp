#pragma once

#include <string>

namespace Tovrane {

/// Anything that the management screen shows as a tag: catalogue types, owned items and team members.
class GameLogicObject {
public:
    virtual ~GameLogicObject() = default;

    /// Gives the current city game one of these; the caller charges the price. Throws std::logic_error for
    /// what is not for sale.
    virtual void buyThisType();
    virtual std::string getName() const { return {}; }
    virtual std::string getTooltip() const { return {}; }
    /// The picture's resource path; empty for a team member, whose portrait is drawn in layers.
    virtual std::string getSprite() const;
    virtual bool canSell() const { return false; }

    /// The type of an owned item, or a building type's own id.
    std::string ofTypeId;
    /// What a type costs to buy, or a recruit to hire.
    int price = 0;
};

}  // namespace Tovrane
