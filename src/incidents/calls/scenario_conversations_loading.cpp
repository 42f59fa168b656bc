/*
 * Reads the XML files of calls and builds playable conversations from them. `loadConversationByID`
 * has `tryToLoadConv` fill the cache from the call's folder and then from the content packs, and
 * afterwards builds a fresh `Conversation` from the cached node. The first source that supplies an
 * id keeps it, so a folder overrides a pack. Parsed documents stay in the cache, so a second
 * request for a call doesn't read its file again.
 */
#include <chrono>

#include <pugixml.hpp>

#include "core/content/asset_dlc_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/files.hpp"
#include "engine/text.hpp"
#include "incidents/calls/call_builder.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/conversation_import.hpp"
#include "incidents/calls/scenario_conversations.hpp"

namespace Tovrane {

namespace {

constexpr const char* kCallsFolder = "Calls";
/// What the log says of a call whose file is damaged.
constexpr const char* kReadError = "ERROR";

/// Empty when the folder has no such call.
std::string readCallText(const std::string& id, const std::string& path) {
    // The two sources report a miss differently: a folder without the call gives an empty text,
    // which is normal, while a pack without it throws. The pack manager must exist when
    // `kFromPack` is passed.
    if (path != Conversation::kFromPack) {
        const std::string file = path + id + ".xml";
        return Files::isSafeName(id) && Files::exists(file) ? Files::read(file) : "";
    }
    if (auto text = AssetDLCManager::instance->getText(id)) return *text;
    throw std::runtime_error("neither a folder nor a content pack holds it");
}

void mergeTexts(const std::string& folder) {
    const std::string file = folder + "lang/" + WendraxManager::CurrentLocSet() + ".txt";
    // Translations are optional, so a folder without a file for the current language is no error.
    if (!Files::exists(file)) return;
    WendraxManager::addDictionary(std::filesystem::path(file));
    Log::warning("Reading lang from: {}", file);
}

}  // namespace

struct ScenarioConversations::CachedCall {
    /// One file may hold several calls.
    std::shared_ptr<const pugi::xml_document> document;
    // A handle into `document`, valid only while that document lives; hence the shared pointer
    // beside it.
    pugi::xml_node xml;
    std::string path;
};

std::string ScenarioConversations::getConversationPath(const std::string& id, const std::string& dest) {
    // The result ends in "/", as file names are appended to it directly: id "gen3" in "Calls"
    // gives ".../Calls/gen3/".
    return (ConversationImport::streamingAssets() / dest).string() + "/" + id + "/";
}

bool ScenarioConversations::isInstalled(const std::string& id) {
    return (Files::isSafeName(id) && Files::exists(getConversationPath(id, kCallsFolder) + id + ".xml")) ||
           (AssetDLCManager::instance && AssetDLCManager::instance->isAssetExist(id));
}

bool ScenarioConversations::tryToLoadConv(const std::string& id, const std::string& path) {
    // An id that is already cached counts as success whatever `path` says. This is what lets the
    // folder win when the pack is tried second.
    if (cache_.contains(id)) {
        Log::info("already loaded?");
        return true;
    }
    try {
        const std::string text = readCallText(id, path);
        // Nothing was found, but nothing is damaged either, so the next source may still be tried.
        if (text.empty()) return true;
        Log::warning("Reading conv from: {}", path);

        const auto document = std::make_shared<pugi::xml_document>();
        // pugixml copies the buffer here, so `text` needn't outlive the parsing.
        if (const auto parsed = document->load_buffer(text.data(), text.size()); !parsed) {
            throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
        }
        // The calls are the children of the root's first child, two levels below the root element.
        // Every call in the file is cached, not just the one asked for.
        for (const pugi::xml_node& call : document->document_element().first_child()) {
            cache_.set(Text::toLower(call.attribute("id").value()),
                       std::make_shared<CachedCall>(CachedCall{document, call, path}));
        }
        // Reached only after the file has parsed, so the texts of a damaged call are not merged.
        if (path != Conversation::kFromPack) mergeTexts(path);
        return true;
    } catch (const std::exception& failure) {
        Log::error("ERROR LOADING CONVERSATION {}:\n{}", id, failure.what());
        return false;
    }
}

std::shared_ptr<Conversation> ScenarioConversations::loadConversationByID(
    const std::string& id, const std::vector<std::string>& deactivatedIDs) {
    Log::info("Loading conversation id: {}", id);
    const auto started = std::chrono::steady_clock::now();
    // The result is dropped on purpose of the fallback: a damaged folder file is logged, and the
    // pack below gets its chance.
    tryToLoadConv(id, getConversationPath(id, kCallsFolder));
    const bool read = !AssetDLCManager::instance || tryToLoadConv(id, Conversation::kFromPack);
    Log::warning("Error code - {}", read ? "" : kReadError);
    if (!read) return nullptr;
    // Can still be missing when a file was read but holds no call with this id.
    const auto* cached = cache_.find(id);
    if (!cached) {
        Log::warning("There is no call '{}'", id);
        return nullptr;
    }

    try {
        // Each load builds a new object from the cached XML, so lines clicked in an earlier play
        // don't carry over.
        auto call = buildCall((*cached)->xml, (*cached)->path);
        for (const std::string& line : deactivatedIDs) {
            Log::info("deactivating {}", line);
            // A line marked as clicked counts as used up. An exception in this loop discards the
            // whole call, not just the one deactivation.
            call->getElementByID(line).wasClicked = true;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        Log::info("Loading conversation id: {} t: {}", id, took.count());
        return call;
    } catch (const std::exception& failure) {
        Log::error("ERROR LOADING CONVERSATION {}:\n{}", id, failure.what());
        return nullptr;
    }
}

}  // namespace Tovrane
