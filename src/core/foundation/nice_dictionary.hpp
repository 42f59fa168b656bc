#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tovrane {

class NiceKeyNotFoundException : public std::out_of_range {
public:
    explicit NiceKeyNotFoundException(std::string_view key);

    std::string Key;
};

namespace Detail {
[[noreturn]] void throwKeyNotFound(std::string_view key);
void logDuplicateKey(std::string_view key);
}  // namespace Detail

/// A map from text ids that keeps the order of adding, and whose errors name the key.
/// References to values stay valid until their own entry is removed.
template <class Value>
class NiceDictionary {
public:
    using Entry = std::pair<const std::string, Value>;

    NiceDictionary() = default;
    NiceDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    NiceDictionary(const NiceDictionary& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    NiceDictionary(NiceDictionary&&) noexcept = default;
    NiceDictionary& operator=(NiceDictionary other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// Never inserts: a missing key is logged and throws `NiceKeyNotFoundException`.
    const Value& operator[](std::string_view key) const {
        if (const Value* value = find(key)) return *value;
        Detail::throwKeyNotFound(key);
    }
    Value& operator[](std::string_view key) { return const_cast<Value&>(std::as_const(*this)[key]); }

    /// Null for a missing key, silently.
    const Value* find(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    Value* find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    bool contains(std::string_view key) const { return index_.contains(key); }

    /// A key that is present keeps its value, and the clash is logged.
    void Add(std::string_view key, Value value) {
        if (contains(key)) return Detail::logDuplicateKey(key);
        const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
        index_.emplace(entry->first, entry);
    }

    /// Inserts or replaces.
    void set(std::string_view key, Value value) {
        if (Value* present = find(key)) {
            *present = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    bool remove(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    /// A copy, safe to walk while the map changes.
    std::vector<Value> values() const {
        std::vector<Value> copy;
        copy.reserve(size());
        for (const auto& entry : entries_) copy.push_back(entry.second);
        return copy;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace Tovrane
