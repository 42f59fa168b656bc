#pragma once

#include <algorithm>
#include <vector>

#include "engine/ref.hpp"

namespace Tovrane {

/// Numbers the scene objects that a list shows. QML names a row by its number, which is never given out
/// twice, so a late click on a row whose object has gone finds nothing rather than a stranger.
template <class T>
class RowKeys {
public:
    int keyOf(const Ref<T>& object) {
        const auto known = std::ranges::find(entries_, object.get(), &Entry::pointer);
        if (known != entries_.end()) return known->key;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.object; });
        return entries_.emplace_back(Entry{++lastKey_, object}).key;
    }

    Ref<T> find(int key) const {
        const auto known = std::ranges::find(entries_, key, &Entry::key);
        return known != entries_.end() ? known->object : nullptr;
    }

private:
    struct Entry {
        int key;
        Ref<T> object;

        T* pointer() const { return object.get(); }
    };

    std::vector<Entry> entries_;
    int lastKey_ = 0;
};

}  // namespace Tovrane
