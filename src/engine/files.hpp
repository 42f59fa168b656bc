#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrane::Engine {

/// The folders of one run.
struct Paths {
    std::filesystem::path assets;      ///< shipped with the game, read-only: Languages/, Resources/, ...
    std::filesystem::path persistent;  ///< the player's own: saves, maps, preferences
    std::filesystem::path cache;       ///< may be emptied at any time
};

const Paths& paths();

namespace Files {

/// Its message names the file, the step that failed and the reason.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether there is a regular file. Never throws.
bool exists(const std::filesystem::path& file);

/// The regular files directly in the folder, sorted; none for a missing folder.
std::vector<std::filesystem::path> list(const std::filesystem::path& folder);

/// Throws `Error`.
std::string read(const std::filesystem::path& file);

/// The one way to store a file: makes the folder, writes a temporary file, flushes it to the disk and
/// renames it. Whenever the process dies, `file` is whole, old or new. Throws `Error`.
void write(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file so that nothing overwrites it, and gives its new name. Throws `Error`.
std::filesystem::path setAside(const std::filesystem::path& file);

/// For an id from outside that enters a path or an address: ASCII letters, digits, "_" and "-" only.
bool isSafeId(std::string_view id);

/// For a freer name from outside: not empty, with no separator and no "..".
bool isSafeName(std::string_view name);

/// Safe names joined by "/", so it stays below the folder that it is appended to.
bool isSafeRelativePath(std::string_view path);

}  // namespace Files
}  // namespace Tovrane::Engine

namespace Tovrane {
namespace Files = Engine::Files;
}
