/*
 * Stores whom an order is for and works out where a trip to an incident leads.
 */
#include "field/units/behaviour/order.hpp"

#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"

namespace Tovrane {

Order::Order(PoliceBase* assignedTo) : assignedTo(assignedTo) {}

OrderGoToReport::OrderGoToReport(ReportBase* targetReport, PoliceBase* assignedTo)
    : Order(assignedTo), targetReport(targetReport) {}

Vec2 OrderGoToReport::getTargetPlace() const {
    // Read afresh on each call, so the place stays right when the incident moves.
    if (targetReport) return targetReport->position();
    return assignedTo ? assignedTo->position() : Vec2{};
}

}  // namespace Tovrane
