#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Tovrane {

class EventElement;

/// A scene's few elements by id. A new one takes the place that was freed last, so a person who is replaced
/// by a casualty or a body keeps the place, which settles ties when members choose their work.
class ElementMap {
public:
    /// False, after an error line, when the element's id is taken.
    bool add(std::shared_ptr<EventElement> element);
    void remove(const EventElement& element);

    /// None for an unknown id.
    std::shared_ptr<EventElement> find(std::string_view id) const;
    bool contains(std::string_view id) const { return find(id) != nullptr; }
    bool holds(const EventElement& element) const;
    std::size_t size() const { return places_.size() - freePlaces_.size(); }
    bool empty() const { return size() == 0; }

    /// A copy, safe to walk while elements come and go.
    std::vector<std::shared_ptr<EventElement>> values() const;

private:
    std::vector<std::shared_ptr<EventElement>> places_;
    std::vector<std::size_t> freePlaces_;
};

}  // namespace Tovrane
