/*
 * Keeps settings in a map that is filled from a JSON file at construction and written back by
 * `save`. Setters and deletions only touch the map and raise `changed_`, which decides whether
 * `save` writes at all.
 */
#include "engine/preference_store.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace Tovrane::Engine {

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    if (Files::exists(file_)) Log::guarded([this] { load(); });
}

void PreferenceStore::load() {
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // and so takes the same path as a wrong top level.
    const auto document = nlohmann::json::parse(Files::read(file_), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        Log::warning("The preferences are damaged and were moved to {}", Files::setAside(file_).string());
        return;
    }
    // Values go straight into the map and not through `set`, so loading does not count as a
    // change. Other kinds, such as true or null, are left out.
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) values_[key] = value.get<int>();
        if (value.is_number_float()) values_[key] = value.get<float>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

void PreferenceStore::save() {
    if (!changed_) return;
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // here, outside the `try`.
    const std::string text = document.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    try {
        Files::write(file_, text + '\n');
        // Cleared only once the write has returned, so a failed one is tried again at the next
        // `save`.
        changed_ = false;
        failing_ = false;
    } catch (const Files::Error& error) {
        // A full or read-only disk would otherwise fill the log, a line a frame.
        if (!std::exchange(failing_, true)) Log::error(error.what());
    }
}

template <class T>
T PreferenceStore::get(const std::string& key, const T& fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const {
    return get(key, fallback);
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

void PreferenceStore::set(const std::string& key, Value value) {
    const auto [entry, added] = values_.try_emplace(key, value);
    // Variants of different types are unequal, so replacing the integer 1 with the float 1 counts
    // as a change, while setting the same integer again does not.
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void PreferenceStore::deleteKey(const std::string& key) {
    changed_ |= values_.erase(key) > 0;
}

void PreferenceStore::deleteAll() {
    changed_ |= !values_.empty();
    values_.clear();
}

}  // namespace Tovrane::Engine
