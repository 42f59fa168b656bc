#pragma once

#include <QVariantMap>

#include "gameui/management/dragable_tag.hpp"

namespace Tovrane {

class TeamMember;

/// What QML shows of a tag, wherever it lies: `tag`, `name`, `icon` or `portrait`, `service`, `rank`,
/// `badge`, `tooltip` and, for a person, `tooltipWidth`.
QVariantMap tagLook(const DragableTag& tag);

/// A person's tooltip is narrow, and wider for the injured, whose tooltip also tells the time to recover;
/// in canvas units.
int personTooltipWidth(const TeamMember& member);

/// The first line of the tag's row in a list.
QString rowTitle(const DragableTag& tag);
/// The figures under it.
QString rowDetail(const DragableTag& tag);

}  // namespace Tovrane
