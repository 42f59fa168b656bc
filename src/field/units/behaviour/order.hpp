#pragma once

#include "engine/ref.hpp"
#include "engine/vec2.hpp"

#include <variant>

namespace Tovrane {

class ReportBase;

struct OrderGoToPlace {
    Vec2 target;
};

struct OrderGoToReport {
    Ref<ReportBase> targetReport;
};

/// What a unit was last told. A new order always replaces the old one.
using Order = std::variant<std::monostate, OrderGoToPlace, OrderGoToReport>;

}  // namespace Tovrane
