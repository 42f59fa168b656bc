/*
 * Reads the key and value tags in the header of a city map and picks single values from them. Both
 * public functions run a fresh CityTagReader over the file; getValueFromXML() lets its errors
 * through, while getLocalizedName() logs them and returns nothing.
 */
#include <array>
#include <fstream>
#include <map>

#include <expat.h>

#include "citymap/map_files.hpp"
#include "core/model/game_content.hpp"
#include "core/services/wendrax_manager.hpp"

namespace Tovrane {
namespace {

using Tags = std::map<std::string, std::string>;

/// Collects the tags of a map file's first `city` element and reads no further, since a map is large and
/// the menu asks for many names.
class CityTagReader {
public:
    // Feeds the file to expat in chunks of 4096 bytes until onEnd() sets `done_`. Good for one
    // call per object, since neither the flags nor the tags are reset.
    Tags read(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw std::runtime_error(file.string() + " cannot be opened");

        const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                                  XML_ParserFree);
        XML_SetUserData(parser.get(), this);
        XML_SetElementHandler(parser.get(), onStart, onEnd);

        std::array<char, 4096> chunk{};
        while (!done_) {
            stream.read(chunk.data(), chunk.size());
            const auto status = XML_Parse(parser.get(), chunk.data(), static_cast<int>(stream.gcount()), 0);
            // The last, short chunk also puts the stream into a failed state, so it is parsed
            // before the stream is tested. Once the city has closed, a parse error later in the
            // same chunk no longer matters.
            if (!done_ && (status == XML_STATUS_ERROR || !stream)) {
                throw std::runtime_error(file.string() + " has no whole city header");
            }
        }
        return std::move(tags_);
    }

private:
    static void onStart(void* reader, const char* name, const char** attributes) {
        auto& self = *static_cast<CityTagReader*>(reader);
        const std::string_view element = name;
        // The rest of the chunk is still parsed after the first city ends; `done_` keeps a second
        // city's tags out.
        if (element == "city") self.inCity_ = !self.done_;
        if (!self.inCity_ || element != "tag") return;

        Tags pairs;
        for (; *attributes != nullptr; attributes += 2) pairs.emplace(attributes[0], attributes[1]);
        // emplace() keeps the first value when a key is repeated.
        self.tags_.emplace(pairs["k"], pairs["v"]);
    }

    static void onEnd(void* reader, const char* name) {
        auto& self = *static_cast<CityTagReader*>(reader);
        if (std::string_view(name) != "city") return;
        self.inCity_ = false;
        self.done_ = true;
    }

    Tags tags_;
    bool inCity_ = false;
    bool done_ = false;
};

}  // namespace

std::optional<std::string> GameContent::getValueFromXML(const std::filesystem::path& xmlPath,
                                                        const std::string& attribute) {
    Tags tags = CityTagReader().read(xmlPath);
    const auto found = tags.find(attribute);
    if (found == tags.end()) return std::nullopt;
    return std::move(found->second);
}

std::optional<std::string> GameContent::getLocalizedName(const std::string& cityID) {
    Tags tags;
    try {
        tags = CityTagReader().read(mapFilePath(cityID));
    } catch (const std::exception& error) {
        Log::warning("The city \"{}\" has no name: {}", cityID, error.what());
        return std::nullopt;
    }

    // The first two letters choose the language: `de-DE` tries `name:de`, then `name:en`, then
    // `name`. The string needs a variable of its own because the loop holds a pointer into it.
    const std::string own = "name:" + WendraxManager::CurrentLocSet().substr(0, 2);
    for (const char* key : {own.c_str(), "name:en", "name"}) {
        if (const auto found = tags.find(key); found != tags.end()) return found->second;
    }
    return std::nullopt;
}

}  // namespace Tovrane
