#pragma once

namespace Tovrane {

class LevelData;

/// What the end of a duty does to the city game, in the order in which it is done.
namespace Settlement {

/// Turns the duty's reputation into awards, adds its counters to the totals, and pays and is paid.
void closeAccounts(LevelData& game);
/// Minus the salaries, doubled for an expert.
int overtimePay(const LevelData& game);
/// The logged scenario event moves on by a day, until it is over.
void advanceScenarioEvent(LevelData& game);
/// Some recruits find other work; `cityLevel` sets how many the city holds.
void trimRecruits(LevelData& game, int cityLevel);
void addRecruits(LevelData& game, int cityLevel);
/// Scratches heal at once; whoever is hurt worse leaves the squad to recover.
void examineSquads(LevelData& game);
void healFreePersonnel(LevelData& game);
void checkAchievements(LevelData& game);

}  // namespace Settlement
}  // namespace Tovrane
