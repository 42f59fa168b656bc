/*
 * Turns a raw text export into one folder per call. formatRawXml repairs the text row by row with
 * regular expressions, and parseAndSave parses the result, checks the ids and writes the call
 * files with their text entries. loadLocal runs both steps on a file in the persistent folder and
 * empties that file only when they succeed.
 */
#include "incidents/calls/conversation_import.hpp"

#include <regex>
#include <sstream>

#include <pugixml.hpp>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/text.hpp"

namespace Tovrane::ConversationImport {

namespace fs = std::filesystem;

namespace {

/// The matcher recurses once per character, so a longer row could overflow the stack.
constexpr std::size_t kLongestRow = 4000;
/// A raw file no longer than this counts as empty.
constexpr std::size_t kBlankFileLength = 10;

// The rules run in this order on one row, and later ones rely on earlier ones. "<_dialog />" first
// becomes "</dialog />" and then "</dialog>". A row <conversation id="bank" default=""/> loses the
// empty attribute and then its closing slash, so it opens a section. The list is static, so the
// patterns are compiled once.
const std::vector<std::pair<std::regex, const char*>>& cleaningRules() {
    static const std::vector<std::pair<std::regex, const char*>> rules{
        {std::regex("<data>"), "<data><conversations>"},
        {std::regex("</data>"), "</conversations></data>"},
        {std::regex("<_"), "</"},
        {std::regex(R"([a-zA-Z0-9]*="")"), ""},
        {std::regex(R"(XMLelement="[/A-z]*")"), ""},
        {std::regex(R"(textauto="#VALUE!")"), ""},
        // The export writes every row as an empty element, also those that open and close a section.
        {std::regex("<(conversation .*)/>"), "<$1>"},
        {std::regex("<(dialog ).*/>"), "<$1>"},
        {std::regex("<(scene .*)/>"), "<$1>"},
        {std::regex("<(aar ).*/>"), "<$1>"},
        {std::regex("</([a-z]*)[ ]*/>"), "</$1>"},
        {std::regex("[ ]{1,}"), " "},
        {std::regex("<_"), "</"},
    };
    return rules;
}

// The keys have the same form as those that Conversation::getTextForElem looks up, so a change to
// one must be made in the other.
std::string generateLocKeys(const pugi::xml_node& call) {
    const std::string id = call.attribute("id").value();
    const auto entry = [&](const std::string& key, const pugi::xml_node& owner) {
        return fmt::format("  \"call.{}.{}\": \"{}\",\n", id, key, owner.attribute("texten").value());
    };
    std::string entries = entry("title", call);
    for (const pugi::xml_node& section : call) {
        for (const pugi::xml_node& element : section) {
            entries += entry(fmt::format("{}.{}", section.name(), element.attribute("id").value()), element);
        }
    }
    return entries;
}

std::string callFile(const pugi::xml_node& call) {
    std::ostringstream xml;
    call.print(xml, "  ");
    // Each call is wrapped in the same outer elements that the first two cleaning rules produce.
    return "<data><conversations>\n" + xml.str() + "</conversations></data>\n";
}

}  // namespace

fs::path streamingAssets() {
    return Engine::paths().assets / "StreamingAssets";
}

std::string formatRawXml(std::string_view txt) {
    std::string cleaned;
    for (std::string row : Text::split(txt, '\n')) {
        // Tested before the first pattern touches the row, since the matcher itself is what a long
        // row would overload.
        if (row.size() > kLongestRow) {
            throw std::invalid_argument(fmt::format("a row is longer than {} bytes", kLongestRow));
        }
        for (const auto& [pattern, replacement] : cleaningRules())
            row = std::regex_replace(row, pattern, replacement);
        cleaned += row + '\n';
    }
    // Removes the newline added after the last row, so the text has as many rows as before.
    cleaned.pop_back();
    Log::info("Importing... finished? ");
    return cleaned;
}

std::vector<std::string> parseAndSave(std::string_view txt, const std::string& destDirectory,
                                      const fs::path& directoryParent) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(txt.data(), txt.size()); !parsed) {
        throw std::invalid_argument(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    // Finds conversation elements at any depth, in document order, so calls and ids share their
    // indices below.
    const pugi::xpath_node_set calls = document.select_nodes("//conversation");
    std::vector<std::string> ids;
    for (const pugi::xpath_node& call : calls) {
        const std::string& id = ids.emplace_back(call.node().attribute("id").value());
        // The id becomes both a folder and a file name. All ids are checked in this loop before
        // the next one creates the first folder.
        if (!Files::isSafeName(id))
            throw std::invalid_argument(fmt::format("'{}' cannot be a call's id", id));
    }

    // For "Calls" the entries of all calls go into one langRegen.txt. For another destination each
    // call gets its own lang/default.txt.
    const bool isShipped = destDirectory == "Calls";
    std::string allEntries;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const fs::path folder = directoryParent / destDirectory / ids[i];
        // Creates missing parent folders as well, and a folder that already exists is no error.
        fs::create_directories(folder / "sounds");
        fs::create_directories(folder / "lang");
        Files::write(folder / (ids[i] + ".xml"), callFile(calls[i].node()));
        const std::string entries = generateLocKeys(calls[i].node());
        if (!isShipped) Files::write(folder / "lang" / "default.txt", "{\n" + entries + "}\n");
        allEntries += entries;
    }
    if (isShipped) Files::write(Engine::paths().assets / "langRegen.txt", allEntries);
    return ids;
}

void loadLocal() {
    const fs::path raw = Engine::paths().persistent / "rawConversations.xml";
    try {
        if (!Files::exists(raw)) {
            // Leaves an empty file in place, so there is something to fill before the next run.
            Files::write(raw, "");
            Log::warning("RawConversations created at {}", raw.string());
            return;
        }
        const std::string text = Files::read(raw);
        if (Text::length(text) <= kBlankFileLength) return;
        Log::warning("Reading additional conversations");
        const std::string cleaned = formatRawXml(text);
        // Written before parsing, so that the byte offset in a parse error can be looked up in
        // this file.
        Files::write(Engine::paths().persistent / "regenConv.xml", cleaned);
        parseAndSave(cleaned, "CustomCalls");
        // Reached only when nothing has thrown. Emptying the file keeps the next run from
        // importing the same calls again.
        Files::write(raw, "");
    } catch (const std::exception& failure) {
        Log::error("error while loading local conv: {}", failure.what());
    }
}

}  // namespace Tovrane::ConversationImport
