/*
 * Builds the texts that describe a member to the player, both in management and on site. The
 * tooltip is the base, and the on-site text appends what the member is doing. During a duty the
 * tooltip stops after health and aim; otherwise driving, performance and salary follow.
 */
#include "core/duty/game_manager.hpp"
#include "core/model/team_member.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "field/scene/event_element.hpp"
#include "field/scene/member_behavior.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Tovrane {
namespace {

int percent(float share) {
    // Cuts off instead of rounding, so 0.999 shows as 99 and only a full 1 reaches 100.
    return static_cast<int>(share * 100.f);
}

}  // namespace

std::string TeamMember::getTooltip() const {
    const bool onDuty = GameManager::instance && GameManager::instance->dutyMode;
    const float health = fighter->healthPoints;

    std::string text = Text::toUpper(getName()) + "\n";
    if (health < Fighter::kFullHealth) {
        if (!onDuty) {
            // A started duty counts as a whole one: 25 missing points at 10 per duty are 2.5,
            // shown as 3.
            const int duties =
                static_cast<int>(std::ceil((Fighter::kFullHealth - health) / hpRecoveryPerDuty));
            text += "\n" + WendraxManager::Get("memberPanel_injured", duties) + "\n";
        }
        text += "\n" + WendraxManager::Get("Management.TMemberLabel.Health", static_cast<int>(health));
    }
    if (getMarksmanship() > 0)
        text +=
            "\n" + WendraxManager::Get("Management.TMemberLabel.Marksmanship", percent(getMarksmanship()));
    if (onDuty) return text;

    // Each performance line brings its own line break, so the one after them leaves a blank line
    // above the salary, also when there are no performance lines.
    return fmt::format("{}\n{}\n\n{}\n{}\n{}", text,
                       WendraxManager::Get("Management.TMemberLabel.Driving", percent(drivingSkill)),
                       WendraxManager::Get("Management.TMemberLabel.Performance"), performanceLines(),
                       WendraxManager::Get("Management.TMemberLabel.Salary", getSalary()));
}

std::string TeamMember::performanceLines() const {
    std::string lines;
    // Held as std::string so that "eff." + code joins text; two string literals could not be
    // added. Codes with no positive efficiency get no line.
    for (const std::string code : {"CRIMINAL", "INJURED", "INJURED.HEAVY", "FIRE", "TECH", "SEARCH"}) {
        if (const float efficiency = behavior_->getEfficiencyFor(code); efficiency > 0)
            lines += WendraxManager::Get("eff." + code, fmt::format("{:.2f}", efficiency)) + "\n";
    }
    return lines;
}

std::string TeamMember::getText() const {
    std::string text = getTooltip();
    // Fighting hides the work target, even if one is still set.
    if (behavior_->state == MemberBehavior::MemberState::FIGHTING)
        text += "\n" + WendraxManager::Get("unitstatus.FIGHT") + "!";
    else if (behavior_->workTarget)
        text += "\n" + WendraxManager::Get("ee.nowresolving", behavior_->workTarget->getName());
    return text;
}

}  // namespace Tovrane
