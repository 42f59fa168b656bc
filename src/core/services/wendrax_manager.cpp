/*
 * Keeps one shared dictionary of texts and looks them up by key. A change of language runs from
 * setCurrentLocSet through LoadLocSet and languageFile to getDictionary, which parses the file,
 * swaps the dictionary and raises languageLoaded. addDictionary merges more texts over the current
 * ones, so it needs a loaded language, and the next getDictionary drops what it added.
 */
#include "core/services/wendrax_manager.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/files.hpp"
#include "engine/text.hpp"

namespace Tovrane {
namespace {

constexpr int kKeysNumberWithoutLanguage = 21;

}  // namespace

std::string WendraxManager::Get(std::string_view key) {
    if (key.empty() || !locDict_) return fmt::format("UNSET KEY: {}", key);
    const auto found = locDict_->find(key);
    return found == locDict_->end() ? std::string() : found->second;
}

std::string WendraxManager::Get(std::string_view key, std::string_view value) {
    return Text::replaceAll(Get(key), "{1}", value);
}

void WendraxManager::setCurrentLocSet(const std::string& code) {
    if (code == _locSet) return;
    // Stored before the load, so that listeners of languageLoaded already find the new code in
    // CurrentLocSet.
    _locSet = code;
    LoadLocSet(code);
}

void WendraxManager::LoadLocSet(const std::string& code) {
    Log::guarded([&] { getDictionary(languageFile(code)); });
}

std::filesystem::path WendraxManager::languageFile(std::string_view code) {
    // "en-US" leads to Languages/en-US.txt, while a code with a slash or a dot throws before any
    // path is built.
    if (!Files::isSafeId(code)) throw Files::Error(fmt::format("'{}' is not a language code", code));
    return Engine::paths().assets / "Languages" / fmt::format("{}.txt", code);
}

void WendraxManager::getDictionary(const std::filesystem::path& file) {
    // Parsing ends before the assignment, so a throw leaves the old texts in place and raises no
    // signal.
    locDict_ = deserializeDict(file);
    languageLoaded.raise();
}

void WendraxManager::addDictionary(const std::filesystem::path& file) {
    addDictionary(deserializeDict(file));
}

void WendraxManager::addDictionary(const Dictionary& texts) {
    if (!locDict_) throw std::logic_error("No language is loaded to add texts to");
    for (const auto& [key, text] : texts) (*locDict_)[key] = text;
}

WendraxManager::Dictionary WendraxManager::deserializeDict(const std::filesystem::path& file) {
    return parseDict(Files::read(file), file.string());
}

WendraxManager::Dictionary WendraxManager::parseDict(std::string_view json, std::string_view origin) {
    const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed JSON gives a discarded value, which is no object either, so
    // this one test covers both cases.
    if (!document.is_object()) throw Files::Error(fmt::format("{} is not a JSON object", origin));
    Dictionary texts;
    for (const auto& [key, value] : document.items()) {
        // A value that is not a string is kept as its JSON text, so the number 5 becomes "5".
        texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

std::string WendraxManager::returnLangName(const std::string& code) {
    const std::string name = Get("lang." + code);
    return name.empty() ? code : name;
}

int WendraxManager::getKeysNumber(std::string_view part) {
    if (!locDict_) return kKeysNumberWithoutLanguage;
    return static_cast<int>(std::ranges::count_if(
        *locDict_, [&](const auto& entry) { return Text::contains(entry.first, part); }));
}

}  // namespace Tovrane
