/*
 * Gives a test an assets folder of its own and writes generated calls. useOwnCallFolders changes
 * only the launch options, so it takes effect with the next runtime made from them.
 */
#include "support/call_folders.hpp"

#include "engine/runtime.hpp"
#include "incidents/calls/scenario_conversations.hpp"

namespace Tovrane::Testing {

void useOwnCallFolders(Engine::LaunchOptions& options, const std::filesystem::path& home) {
    const auto own = home / "assets";
    std::filesystem::create_directories(own);
    for (const char* shared : {"Resources", "Languages", "Bundles"}) {
        // Throws if the link already exists, so each home can take this only once.
        std::filesystem::create_directory_symlink(options.paths.assets / shared, own / shared);
    }
    options.paths.assets = own;
}

// All three strings go in unescaped, so they must already be valid XML.
std::string callXml(const std::string& id, const std::string& body, const std::string& actions) {
    return fmt::format(R"(<data><conversations>
        <conversation id="{}" texten="A title" elementProperties="{}">{}</conversation>
        </conversations></data>)",
                       id, actions, body);
}

void writeCall(const std::string& id, const std::string& body, const std::string& actions) {
    Files::write(ScenarioConversations::getConversationPath(id, "Calls") + id + ".xml",
                 callXml(id, body, actions));
}

}  // namespace Tovrane::Testing
