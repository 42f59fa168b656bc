#pragma once

#include <filesystem>
#include <string>

/// Where city games are stored. Each throws std::invalid_argument for a city id that is not a plain name.
namespace Tovrane::SavePaths {

std::filesystem::path freeGame(const std::string& cityId);
std::filesystem::path story(const std::string& cityId);
std::filesystem::path dailyRoutine(const std::string& cityId);

std::filesystem::path oneCityDirectory();
/// The single-city campaign as it was when the chapter began.
std::filesystem::path oneCityCheckpoint(const std::string& cityId);
std::filesystem::path oneCityLastSave(const std::string& cityId);

}  // namespace Tovrane::SavePaths
