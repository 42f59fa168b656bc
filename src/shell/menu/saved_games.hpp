#pragma once

#include <filesystem>
#include <string>

/// What the menu needs to know of the saves without loading them.
namespace Tovrane {

enum class CareerModes;

namespace SavedGames {

void createFolders();

/// Whether there is a story, daily-routine or free game. Single-city runs do not count.
bool anyToContinue();

bool exists(CareerModes way, const std::string& cityId);
/// Throws when a file cannot be deleted.
void remove(CareerModes way, const std::string& cityId);
/// For the story and the daily routine, which have one save each.
std::filesystem::path campaignSave(CareerModes way, const std::string& cityId);

/// A content pack's city that has never been played, while the pack still counts as new.
bool isUndiscovered(const std::string& cityId);
/// Whether there is such a city. Marks a pack as seen once all its cities have been played.
bool hasUndiscoveredContent();

}  // namespace SavedGames
}  // namespace Tovrane
