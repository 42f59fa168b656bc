/*
 * Does the bookkeeping at the end of a duty on the LevelData it is given: money, totals, the
 * scenario event, recruits, the health of the personnel and achievements. game.statistics holds
 * the finished duty and game.globalStatistics the running totals, to which closeAccounts adds it.
 * The order is up to the caller, which trims recruits before adding new ones and examines squads
 * before healing free personnel. closeAccounts books everything anew at each call, so it must run
 * once per duty.
 */
#include "core/duty/settlement.hpp"

#include "campaign/achievement_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/preferences.hpp"
#include "engine/analytics.hpp"
#include "engine/random.hpp"
#include "field/scene/event_dead.hpp"
#include "field/scene/event_scene.hpp"
#include "incidents/events/scenario_event.hpp"
#include "incidents/report_instance.hpp"

#include <algorithm>

namespace Tovrane::Settlement {
namespace {

// A reputation of 20 earns 10000 plus a bonus, which is 10000 with 0 to 9 duties done and 5000
// with 10 to 19. A negative reputation earns 0 and costs nothing.
int awardsFor(float reputation, int dutiesDone) {
    constexpr float kPerPoint = 500;
    // A young service gets a bonus on top, which shrinks with every ten duties.
    constexpr float kBonusPerTenPoints = 5000;
    const int decade = (dutiesDone + 10) / 10;
    const float award = reputation * kPerPoint;
    const float bonus = reputation / 10 * kBonusPerTenPoints / static_cast<float>(decade);
    return static_cast<int>(std::max(0.f, award)) + static_cast<int>(std::max(0.f, bonus));
}

void addToTotals(Statistics& totals, const Statistics& duty) {
    ++totals.dutiesDone;
    if (LevelData::isCareer && LevelData::careerMode == CareerModes::SINGLECITY) ++totals.dutiesOneCityMode;
    totals.injuriedInHospital += duty.injuriedInHospital;
    totals.reportsDoneTotal += duty.reportsDoneTotal;
    totals.unresolvedReports += duty.unresolvedReports;
    totals.reputation += duty.reputation;
    totals.ticketsGivenTotal += duty.ticketsGivenTotal;
    totals.ticketsGivenTotalValue += duty.ticketsGivenTotalValue;
    totals.criminalsCatched += duty.criminalsCatched;
    totals.death += duty.death;
    totals.firstAidGiven += duty.firstAidGiven;
    totals.financialAwards += duty.financialAwards;
    totals.maxReputationToGet += duty.maxReputationToGet;
}

std::string_view wayOfPlay() {
    if (!LevelData::isCareer) return "FREEGAME";
    if (LevelData::careerMode == CareerModes::UNIQUE) return "UNIQUE";
    return LevelData::careerMode == CareerModes::DAILYROUTINE ? "DAILYROUTINE" : "SINGLECITY";
}

// Relies on closeAccounts having set maxReputationToGet and counted this duty, so a first duty is
// logged as number 1. Values above 100 are not logged.
void reportEfficiency(const LevelData& game) {
    const int efficiency = game.statistics.getEfficiency(game.statistics.maxReputationToGet);
    if (efficiency > 100) return;
    Engine::analytics().logEvent(fmt::format("DUTYEFFICIENCY_{}", wayOfPlay()), Preferences::cityID,
                                 std::to_string(game.globalStatistics.dutiesDone), efficiency);
}

/// Between `least` and `least` + 1 recruits for every `rate`, rounded up.
template <class Profession>
void recruit(LevelData& game, float least, int rate, std::string_view line) {
    // With a rate of 2 and a least of 0.25 the product lies between 0.5 and 2.5, so 1 to 3
    // recruits come. As long as both are positive there is at least one.
    const auto due =
        static_cast<int>(std::ceil((Engine::random().value() + least) * static_cast<float>(rate)));
    for (int i = 0; i < due; ++i) {
        Log::warning(line);
        game.recruitablePoliceman.push_back(std::make_shared<Profession>());
    }
}

void countStreak(LevelData& game) {
    constexpr float kBadOutcome = -3;
    constexpr int kStreakOfValor = 3;
    const auto wentBadly = [](const auto& report) { return report->finalOpinion <= kBadOutcome; };
    if (std::ranges::any_of(game.statistics.removedReports, wentBadly) || game.globalStatistics.death != 0) {
        // The test for equality unlocks the achievement just as the streak reaches 3; a fourth
        // good duty only counts on.
        game.succeedDutyInRow = 0;
    } else if (++game.succeedDutyInRow == kStreakOfValor) {
        AchievementManager::unlockAchievement("achiv_valor");
    }
}

bool costAMembersLife(const EventScene& scene) {
    return std::ranges::any_of(scene.getElements(), [](const auto& element) {
        // Other elements cast to null and are passed over. A body counts only if whatWasIt is set.
        const auto* body = dynamic_cast<const EventDead*>(element.get());
        return body && body->whatWasIt;
    });
}

void creditResolved(const ReportInstance& report) {
    if (report.isKind(ReportKind::kFire))
        AchievementManager::setAchievementStat("stat_fireworksDone", 1, "achiv_fires");
    if (report.isKind(ReportKind::kRoad))
        AchievementManager::setAchievementStat("stat_roadworksDone", 1, "achiv_driving");
    const auto& scene = report.eventScene;
    // A report may have no scene, hence the null test before the scene is read.
    if (scene && !scene->criminalsEscaped && costAMembersLife(*scene)) {
        AchievementManager::unlockAchievement("achiv_sacrefice");
    }
}

}  // namespace

void closeAccounts(LevelData& game) {
    Statistics& duty = game.statistics;
    // The award is worked out before addToTotals raises dutiesDone. Done afterwards, the tenth
    // duty would already count as 10 and its bonus would be halved.
    duty.financialAwards += awardsFor(duty.reputation, game.globalStatistics.dutiesDone);
    // Has to be set before addToTotals sums it up and reportEfficiency measures against it.
    duty.maxReputationToGet = duty.getMaxDutyReputation();
    addToTotals(game.globalStatistics, duty);
    // The fines were paid in on site.
    game.addCash(game.baseIncome + duty.financialAwards - game.getSalaries() - game.getVehiclesMaintenance());
    if (duty.overtime) {
        // The amount is negative, so this takes cash away: the salaries paid above are paid a
        // second time, and on expert difficulty a third.
        game.addCash(overtimePay(game));
    } else if (game.isHardDifficulty()) {
        AchievementManager::unlockAchievement("achiv_overtime");
    }
    reportEfficiency(game);
}

// Salaries of 800 give -800, or -1600 on expert difficulty.
int overtimePay(const LevelData& game) {
    return -game.getSalaries() * (game.difficulty == LevelData::kExpertDifficulty ? 2 : 1);
}

// Changes nothing if the log has no entry for scenarioEventid or the event is unknown. Once the
// event is over, its dutyNo stops rising.
void advanceScenarioEvent(LevelData& game) {
    const auto entry = std::ranges::find(game.eventsLog, game.scenarioEventid, &EventLog::id);
    if (entry == game.eventsLog.end()) return;
    const auto event = ScenarioEvent::getEventByID(entry->id);
    if (event && !event->isOverBy(entry->dutyNo)) ++entry->dutyNo;
}

void trimRecruits(LevelData& game, int cityLevel) {
    constexpr int kRecruitsAboveLevel = 7;
    auto& recruits = game.recruitablePoliceman;
    // City level 3 allows 10 recruits, so of 13 three random ones go. The limit is never below 0,
    // so the list has at least one entry whenever an index is drawn.
    while (std::ssize(recruits) > std::max(0, cityLevel + kRecruitsAboveLevel)) {
        recruits.erase(recruits.begin() + Engine::random().between(0, static_cast<int>(recruits.size()) - 1));
    }
}

void addRecruits(LevelData& game, int cityLevel) {
    constexpr int kLevelsPerRecruit = 5;
    // Whole division: levels 0 to 4 give 1, levels 5 to 9 give 2. At level 12 the rate is 3, which
    // brings 2 to 5 policemen and 1 to 4 medics. They are not held to the limit of trimRecruits
    // until it next runs.
    const int rate = cityLevel / kLevelsPerRecruit + 1;
    recruit<Policeman>(game, 0.5f, rate, "adding policeman to recruitable");
    recruit<Medic>(game, 0.25f, rate, "adding medic to recruitable");
    recruit<Fireman>(game, 0.5f, rate, "adding fireman to recruitable");
}

void examineSquads(LevelData& game) {
    for (const auto& squad : game.squads) {
        // A copy: the injured leave the squad.
        for (const auto& member : std::vector(squad->members)) {
            float& health = member->fighter->healthPoints;
            // Whoever lacks no more than one duty's recovery is made whole. If full health were
            // 100 and the recovery 20, 85 would become 100, while 75 would go to the injured.
            // Members also listed as unassigned are left to healFreePersonnel.
            if (health >= Fighter::kFullHealth - TeamMember::hpRecoveryPerDuty) {
                health = Fighter::kFullHealth;
            } else if (std::ranges::find(game.unassignedPoliceman, member) ==
                       game.unassignedPoliceman.end()) {
                member->moveToInjured();
                game.statistics.addTeamMemberEvent(member, TeamMemberEventType::INJURED);
            }
        }
    }
}

void healFreePersonnel(LevelData& game) {
    for (const auto& member : game.unassignedPoliceman) {
        float& health = member->fighter->healthPoints;
        if (health < Fighter::kFullHealth)
            health = std::min(health + TeamMember::hpRecoveryPerDuty, Fighter::kFullHealth);
        // Tested after the healing, so it concerns those who are still below the threshold with
        // this duty's recovery added.
        if (health < Fighter::kInjuredBelow) AchievementManager::unlockAchievement("achiv_heart");
    }
}

// Judges the finished duty by its own reputation and removed reports. Nothing is caught here, so
// an exception skips the remaining checks and reaches endDutyCtn, which logs it.
void checkAchievements(LevelData& game) {
    constexpr float kCommunityReputation = 100;
    AchievementManager::setAchievementStat("stat_dutiesDone", 1, "achiv_meritorius");
    countStreak(game);
    if (game.statistics.reputation >= kCommunityReputation)
        AchievementManager::unlockAchievement("achiv_community");
    for (const auto& report : game.statistics.removedReports) {
        if (report->wayResolved == ResolveType::RESOLVED) creditResolved(*report);
    }
}

}  // namespace Tovrane::Settlement
