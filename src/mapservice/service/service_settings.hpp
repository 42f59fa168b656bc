#pragma once

#include "mapservice/practice_map.hpp"

namespace Tovrane::MapService {

struct ServiceSettings {
    /// The built cities and the cached Overpass answers. May be emptied whenever the service is not running.
    std::filesystem::path storage;
    /// Holds the call-voice archive, and the packs under DLC/.
    std::filesystem::path archives;
    /// Empty for none.
    std::filesystem::path extracts;
    /// The address of an Overpass interpreter; empty for none.
    std::string overpass;

    int pictureSize = kPictureSize;
    int practiceBlocks = PracticeTown::kPlayable;

    /// Takes the extracts from DOSPELIN_EXTRACTS and the Overpass address from DOSPELIN_OVERPASS, which is
    /// the public service when unset. `assets` is the game's data folder.
    static ServiceSettings fromEnvironment(const std::filesystem::path& assets,
                                           std::filesystem::path storage);
};

}  // namespace Tovrane::MapService
