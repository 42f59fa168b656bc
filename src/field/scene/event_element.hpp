#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/on_site_element.hpp"
#include "field/scene/editor_element.hpp"

namespace Tovrane {

class EventScene;
class EventTimer;
class MemberBehavior;
class OnSiteElementUI;
class TeamMember;

/// One thing at an incident that team members must deal with. Always held by a `shared_ptr`.
class EventElement : public ComplexEditorElement,
                     public IOnSiteElement,
                     public std::enable_shared_from_this<EventElement> {
public:
    static constexpr float kDefaultWork = 60.f;

    explicit EventElement(EventScene* scene = nullptr) : scene(scene) {}
    EventElement(const EventElement&) = delete;
    EventElement& operator=(const EventElement&) = delete;

    std::string getText() const override { return getTooltipDesc(); }
    /// The entry of the member who started on the element last.
    OnSiteElementUI* getRelatedElem() const override;
    OnSiteElementUI* getFightingElem() const override { return nullptr; }
    /// Only team members take orders: throws.
    void tryToResolve(EventElement& element) override;

    virtual void executeActionsOnEnd();
    virtual void iterate(float /*virtualTime*/) {}
    virtual void startResolveBy(TeamMember& member);
    void stopResolveBy(TeamMember& member);
    /// One frame of the member's work. True when that finished the element.
    virtual bool resolve(MemberBehavior& member);
    virtual bool isResolved() const = 0;
    /// One of `ElementCode`.
    virtual std::string getCode() const;
    virtual std::string getTooltipDesc() const;
    virtual std::string getName() const { return typeName; }
    /// The element's own line in the after-action report. Only kinds that have one call it.
    virtual void addReportEntry();

    /// Applies items of the form `key=value`, separated by ";". One that fails is logged and skipped.
    void setParameters(const std::string& propertiesString);
    /// Applies one item. Throws when its value does not read or its key is for another kind of element.
    void setParameter(const std::string& prop);

    void setActive(bool active);
    void setTimer(const std::string& timerId);
    /// Looked up when needed, so a timer may be declared after the elements that are tied to it.
    std::shared_ptr<EventTimer> getTimer() const;
    std::shared_ptr<EventElement> getBlockingElement() const;
    void setIconOverlay(const std::string& imageId, bool blink);
    const std::string& getSprite() const { return iconName; }

    EventScene* scene;
    std::string blockedByID;
    /// An inactive element takes no part in the scene.
    bool isActive = true;
    /// The members on site who have started on the element, oldest first.
    std::vector<TeamMember*> resolvers;
    /// Game seconds of work left at efficiency 1.
    float timeToResolve = kDefaultWork;
    /// The kind of element, as shown to the player.
    std::string typeName = "UNDEFINED";
    std::string iconName;
    std::string iconOverlayId;
    bool iconBlink = false;
    OnSiteElementUI* iconObject = nullptr;
    std::string eventTimerID;

protected:
    /// Adds the text of `key` to the incident's after-action report, with `name` in its first blank.
    void addReportLine(const std::string& key, const std::string& name) const;
    /// Leaves the scene; `successor` takes this element's id and place.
    void replaceWith(const std::shared_ptr<EventElement>& successor);
    /// Cut off, not rounded.
    static std::string wholeSeconds(float seconds);
    /// The work that the member does on this element in the current frame.
    float workThisFrame(const MemberBehavior& member) const;

    template <class Kind>
    std::shared_ptr<Kind> sharedAs() {
        return std::static_pointer_cast<Kind>(shared_from_this());
    }
};

}  // namespace Tovrane
