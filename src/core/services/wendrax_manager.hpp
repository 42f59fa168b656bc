#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/launch_reset.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

/// The texts of the current language, by dotted key.
class WendraxManager {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    /// In the order in which the options offer them.
    static constexpr std::array<std::string_view, 10> kLanguages{"de-DE", "en-US", "es-ES", "fr-FR", "jp-JP",
                                                                 "pl-PL", "ru-RU", "zh-CN", "ko-KO", "pt-BR"};

    /// Empty for a missing key; "UNSET KEY: " and the key while no language is loaded or the key is empty.
    static std::string Get(std::string_view key);
    static std::string GetLocString(std::string_view key) { return Get(key); }
    /// The text with `value` in place of "{1}".
    static std::string Get(std::string_view key, std::string_view value);
    static std::string Get(std::string_view key, int value) { return Get(key, std::to_string(value)); }

    static const std::string& CurrentLocSet() { return _locSet; }
    /// Loads the language unless it is the current one. A failure is logged and the old texts stay.
    static void setCurrentLocSet(const std::string& code);
    static void LoadLocSet(const std::string& code);
    static std::filesystem::path languageFile(std::string_view code);

    /// Replaces all texts by the file's. Throws when it cannot be read, and then changes nothing.
    static void getDictionary(const std::filesystem::path& file);
    /// Merges a file over the texts. Throws when it cannot be read or no language is loaded.
    static void addDictionary(const std::filesystem::path& file);
    static void addDictionary(const Dictionary& texts);

    static Dictionary deserializeDict(const std::filesystem::path& file);
    /// Throws unless `json` is one object. `origin` names it in the error.
    static Dictionary parseDict(std::string_view json, std::string_view origin);

    /// The language's own name, or its code when it has none.
    static std::string returnLangName(const std::string& code);
    /// How many keys contain `part`.
    static int getKeysNumber(std::string_view part);

    static inline std::string _locSet;

    /// Raised when the texts have been replaced by those of a language file.
    static inline Engine::Signal<> languageLoaded;

private:
    static inline std::optional<Dictionary> locDict_;
    static inline const Engine::LaunchReset launchReset_{_locSet, locDict_};
};

}  // namespace Tovrane
