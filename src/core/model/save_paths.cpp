/*
 * Builds the paths of the save files below the persistent folder, one per city and game mode.
 * Every city id passes through checked before it becomes a file or folder name.
 */
#include "core/model/save_paths.hpp"

#include "engine/files.hpp"

#include <stdexcept>

namespace Tovrane::SavePaths {
namespace {

const std::string& checked(const std::string& cityId) {
    // Throws before a path exists. The returned reference is the argument itself, so it lasts no
    // longer than that.
    if (!Files::isSafeId(cityId)) throw std::invalid_argument("\"" + cityId + "\" is not a city id");
    return cityId;
}

std::filesystem::path saveIn(const char* folder, const std::string& cityId) {
    return Engine::paths().persistent / folder / (checked(cityId) + ".xml");
}

}  // namespace

std::filesystem::path freeGame(const std::string& cityId) {
    return saveIn("FreeGames", cityId);
}

std::filesystem::path story(const std::string& cityId) {
    return saveIn("Stories", cityId);
}

std::filesystem::path dailyRoutine(const std::string& cityId) {
    return saveIn("Career", cityId);
}

std::filesystem::path oneCityDirectory() {
    return Engine::paths().persistent / "OneCity";
}

std::filesystem::path oneCityCheckpoint(const std::string& cityId) {
    // A city has its own folder here, which keeps the checkpoint beside the last save.
    return oneCityDirectory() / checked(cityId) / "checkpoint.xml";
}

std::filesystem::path oneCityLastSave(const std::string& cityId) {
    return oneCityDirectory() / checked(cityId) / "lastduty.xml";
}

}  // namespace Tovrane::SavePaths
