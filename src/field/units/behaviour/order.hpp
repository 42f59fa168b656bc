#pragma once

#include "engine/ref.hpp"
#include "engine/vec2.hpp"

namespace Tovrane {

class PoliceBase;
class ReportBase;

/// What a unit was told. An order records the trip; the unit's states read it and do the driving.
class Order {
public:
    explicit Order(PoliceBase* assignedTo);
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;
    virtual ~Order() = default;

    virtual Vec2 getTargetPlace() const { return {}; }
    virtual void execute() {}
    virtual void cancel() {}

    Ref<PoliceBase> assignedTo;
};

class OrderGoToReport final : public Order {
public:
    OrderGoToReport(ReportBase* targetReport, PoliceBase* assignedTo);

    /// Where the incident is, or where the unit stands once the incident has gone.
    Vec2 getTargetPlace() const override;

    Ref<ReportBase> targetReport;
};

class OrderGoToPlace final : public Order {
public:
    OrderGoToPlace(Vec2 target, PoliceBase* assignedTo) : Order(assignedTo), target(target) {}

    Vec2 getTargetPlace() const override { return target; }

    Vec2 target;
};

}  // namespace Tovrane
