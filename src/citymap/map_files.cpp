/*
 * Builds map paths under the persistent folder; an id must pass the check before it becomes part
 * of a file name.
 */
#include "citymap/map_files.hpp"

#include "engine/files.hpp"

#include <fmt/core.h>

namespace Tovrane {

std::filesystem::path mapsFolder() {
    return Engine::paths().persistent / "Maps";
}

std::filesystem::path mapFilePath(std::string_view cityId) {
    if (!Files::isSafeId(cityId)) throw Files::Error(fmt::format("\"{}\" is not a city id", cityId));
    return mapsFolder() / fmt::format("{}.xml", cityId);
}

}  // namespace Tovrane
