#pragma once

#include <filesystem>
#include <string>

namespace Tovrane::Engine {
struct LaunchOptions;
}

namespace Tovrane::Testing {

/// For the next launch, a shipped folder below `home` that has the game's resources and no calls.
void useOwnCallFolders(Engine::LaunchOptions& options, const std::filesystem::path& home);

/// The XML of a call whose `conversation` element holds `body`.
std::string callXml(const std::string& id, const std::string& body, const std::string& actions = "");

/// Writes that XML as a call folder. Only after `useOwnCallFolders`.
void writeCall(const std::string& id, const std::string& body, const std::string& actions = "");

}  // namespace Tovrane::Testing
