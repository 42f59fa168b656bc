#pragma once

#include "mapservice/builder/map_layout.hpp"

#include <filesystem>
#include <functional>

namespace Tovrane::MapService {

/// Pixels along a side of the main picture.
inline constexpr int kPictureSize = 4096;

/// Told of each step as it begins. It may throw to call the work off.
using Progress = std::function<void(std::string_view step)>;

/// A city as the game stores it.
struct CityFiles {
    struct File {
        /// Follows the id in the file's name.
        std::string suffix;
        std::string bytes;
    };

    std::string id;
    /// The map file comes last: where it is, the pictures are.
    std::vector<File> files;

    /// Writes all the files, or throws `BuildError` and leaves the folder as it was.
    void writeTo(const std::filesystem::path& folder) const;
};

/// The map file and, unless `pictureSize` is 0, the three pictures.
CityFiles buildCity(const CitySource& source, const CityPlan& plan, int pictureSize = kPictureSize,
                    const Progress& progress = {});

}  // namespace Tovrane::MapService
