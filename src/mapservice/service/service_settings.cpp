/*
 * Fills the settings from the environment and the given folders; picture size and practice blocks
 * keep their defaults.
 */
#include "mapservice/service/service_settings.hpp"

#include <cstdlib>

namespace Tovrane::MapService {
namespace {

constexpr const char* kPublicOverpass = "https://overpass-api.de/api/interpreter";

std::string variable(const char* name, const char* unset) {
    // Null means unset. A variable that is set but empty stays empty, so an empty
    // DOSPELIN_OVERPASS means no Overpass, not the public one.
    const char* value = std::getenv(name);
    return value != nullptr ? value : unset;
}

}  // namespace

ServiceSettings ServiceSettings::fromEnvironment(const std::filesystem::path& assets,
                                                 std::filesystem::path storage) {
    return {.storage = std::move(storage),
            .archives = assets / "Bundles",
            .extracts = variable("DOSPELIN_EXTRACTS", ""),
            .overpass = variable("DOSPELIN_OVERPASS", kPublicOverpass)};
}

}  // namespace Tovrane::MapService
