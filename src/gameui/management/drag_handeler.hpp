#pragma once

#include <optional>

#include "gameui/management/dragable_tag.hpp"
#include "gameui/management/slot.hpp"

namespace Tovrane {

class ManagmentManager;

/// Drag and drop on the management screen. The city game changes only at the drop, and everything is in one
/// of its lists again before any question is asked, so a save made at any moment loses nothing.
class DragHandeler {
public:
    explicit DragHandeler(ManagmentManager& screen) : screen_(screen) {}

    /// False for what must stay where it is: buildings, the injured, and anything while the screen is
    /// covered.
    bool beginDrag(const DragableTag& tag);
    /// What the slot does not take goes to the stock, or back to its shop.
    void drop(const Slot& slot);
    /// Ends the drag as if it had never begun.
    void cancelDrag();

    const std::optional<DragableTag>& tagBeingDragged() const { return dragged_; }
    /// Whether the slot is a good place for the dragged tag.
    bool invites(const Slot& slot) const;

private:
    void takeOut(const DragableTag& tag);
    /// These are true when the slot has taken the tag's thing.
    bool dropOn(const Slot& slot, const DragableTag& tag);
    bool dropVehicle(const Slot& slot, const DragableTag& tag);
    bool dropMember(const Slot& slot, const DragableTag& tag);
    bool dropEquipment(const Slot& slot, const DragableTag& tag);

    ManagmentManager& screen_;
    std::optional<DragableTag> dragged_;
};

}  // namespace Tovrane
