#pragma once

#include <string>
#include <vector>

#include "gameui/management/dragable_tag.hpp"

namespace Tovrane {

/// The city game's free vehicles, staff and equipment, its buildings, and what the shops offer of each.
class Stock {
public:
    enum class Panel { Vehicles, Staff, Equipment, Buildings };

    struct Row {
        DragableTag tag;  ///< of a stack, its first item
        int count = 1;
    };

    std::vector<Row> owned(Panel panel) const;
    /// The shop, or for the staff the recruits. Throws for an id that the catalogues lack.
    std::vector<Row> offered(Panel panel) const;

    /// Takes in a vehicle, an item or a member that has left its place. A member hands the equipment in.
    void add(const DragableTag& tag);
    void remove(const DragableTag& tag);

    /// Opens the thing's panel and puts its row on top, so that the player sees where it went.
    void setInResources(const DragableTag& tag);
    void moveToTop(const DragableTag& tag);

    Panel activePanel = Panel::Vehicles;

private:
    void sortNewestFirst(std::vector<Row>& rows) const;

    std::vector<std::string> onTop_;  ///< row keys, topmost first
};

}  // namespace Tovrane
