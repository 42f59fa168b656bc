#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Tovrane::Testing {

/// A zip file of those entries, stored without compression.
void writeZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries);

}  // namespace Tovrane::Testing
