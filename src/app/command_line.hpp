#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

namespace Tovrane {

struct CommandLine {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::uint64_t> seed;
    int width = 1280;  ///< pixels
    int height = 720;
};

/// The options, or the exit code when there is nothing to run: help, version or error has then been printed.
std::variant<CommandLine, int> parseCommandLine(int argc, char** argv);

}  // namespace Tovrane
