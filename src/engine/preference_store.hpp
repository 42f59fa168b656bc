#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Tovrane::Engine {

/// Settings by key, kept in one JSON file. A key that is missing or holds another type reads as the default.
class PreferenceStore {
public:
    /// A damaged file is set aside, and the defaults apply.
    explicit PreferenceStore(std::filesystem::path file);

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    /// A switch is stored as an integer and is on above 0.
    bool getSwitch(const std::string& key, bool fallback = false) const { return getInt(key, fallback) > 0; }

    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }
    void setSwitch(const std::string& key, bool on) { set(key, on ? 1 : 0); }

    bool hasKey(const std::string& key) const { return values_.contains(key); }
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes the file if anything changed since it was last written. The runtime does so after every frame.
    /// A failure is logged once, and the changes wait for the next try.
    void save();

private:
    using Value = std::variant<int, float, std::string>;

    void load();
    void set(const std::string& key, Value value);
    template <class T>
    T get(const std::string& key, const T& fallback) const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    bool failing_ = false;
};

PreferenceStore& prefs();

}  // namespace Tovrane::Engine
