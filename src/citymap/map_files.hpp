#pragma once

#include <filesystem>
#include <string_view>

namespace Tovrane {

/// Where the stored cities' map files and pictures lie.
std::filesystem::path mapsFolder();

/// Throws when the id could name a file outside that folder.
std::filesystem::path mapFilePath(std::string_view cityId);

}  // namespace Tovrane
