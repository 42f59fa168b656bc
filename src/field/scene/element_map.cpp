/*
 * Keeps the elements in a vector whose emptied places stay null until they are filled again, the
 * last freed first, so the others never shift; lookups walk the whole vector.
 */
#include <algorithm>

#include "field/scene/element_map.hpp"

#include "core/foundation/nice_dictionary.hpp"
#include "field/scene/event_element.hpp"

namespace Tovrane {

bool ElementMap::add(std::shared_ptr<EventElement> element) {
    if (contains(element->id)) {
        Detail::logDuplicateKey(element->id);
        return false;
    }
    if (freePlaces_.empty()) {
        places_.push_back(std::move(element));
    } else {
        places_[freePlaces_.back()] = std::move(element);
        freePlaces_.pop_back();
    }
    return true;
}

void ElementMap::remove(const EventElement& element) {
    for (std::size_t place = 0; place < places_.size(); ++place) {
        if (places_[place].get() == &element) {
            freePlaces_.push_back(place);
            // This may destroy the element when the map was its last owner, so the reference must
            // not be read afterwards.
            places_[place].reset();
            return;
        }
    }
}

std::shared_ptr<EventElement> ElementMap::find(std::string_view id) const {
    for (const auto& element : places_) {
        if (element && element->id == id) return element;
    }
    return nullptr;
}

bool ElementMap::holds(const EventElement& element) const {
    // Compares identity, not id: another element under the same id does not count.
    return std::ranges::any_of(places_, [&](const auto& held) { return held.get() == &element; });
}

std::vector<std::shared_ptr<EventElement>> ElementMap::values() const {
    auto all = places_;
    // Drops the emptied places but keeps the order of the rest.
    std::erase(all, nullptr);
    return all;
}

}  // namespace Tovrane
