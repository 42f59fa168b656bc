#pragma once

#include "engine/ref.hpp"
#include "field/scene/event_element.hpp"

namespace Tovrane {

class ReportBase;

/// The search as a job on site: asking around at the visible marker finds the incident too, only slowly.
class SearchElement final : public EventElement {
public:
    SearchElement(float searchWork, Ref<ReportBase> reportToSearch, EventScene* owner);

    /// The search job of a scene; none when it has none.
    static std::shared_ptr<SearchElement> of(const EventScene& markerScene);

    void executeActionsOnEnd() override;
    bool resolve(MemberBehavior& member) override;
    bool isResolved() const override { return work <= 0; }
    std::string getCode() const override;

    /// Shows the hidden incident on the map and in the list.
    void reveal();

    /// Game seconds for one member of efficiency 1.
    float work;
    /// Empty once the hidden incident has left the map.
    Ref<ReportBase> searchedReport;
};

}  // namespace Tovrane
