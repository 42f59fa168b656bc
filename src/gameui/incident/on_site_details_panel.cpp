/*
 * Keeps the entries of an incident's on-site tab in two columns, crew and elements, and works out
 * which two a line joins. Entries and field objects refer to each other: adding an entry sets the
 * pointers back to it, and its destructor clears them. The selection and the start of the line are
 * kept as keys, so once their entry is removed they are simply no longer found.
 */
#include "gameui/incident/on_site_details_panel.hpp"

#include "core/model/police_squad.hpp"
#include "core/model/portrait.hpp"
#include "engine/log.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/event_timer.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

/// The fighter whose shots and wounds the entry shows: that of a member, or of a suspect not yet in chains.
Fighter* fighterOf(const OnSiteEntry& entry) {
    if (entry.member) return entry.member->fighter.get();
    // The entry of a squad has neither member nor element; the cast of null then gives null, and
    // so does the function.
    const auto* suspect = dynamic_cast<const EventCriminal*>(entry.element.get());
    return suspect && !dynamic_cast<const EventCriminalInChains*>(suspect) ? suspect->fighter.get() : nullptr;
}

}  // namespace

OnSiteEntry::~OnSiteEntry() {
    // By now the member may have an entry in another incident's tab.
    if (Fighter* fighter = fighterOf(*this); fighter && fighter->fightIcon == this) {
        fighter->fightIcon = nullptr;
    }
    if (element && element->iconObject == this) element->iconObject = nullptr;
}

void OnSiteEntry::drawLine() {
    panel_.drawLineFrom(key);
}

const IOnSiteElement* OnSiteEntry::shown() const {
    return member ? static_cast<const IOnSiteElement*>(member.get()) : element.get();
}

OnSiteDetailsPanel::OnSiteDetailsPanel(const ReportInstance& report) {
    for (const auto& element : report.eventScene->getElements()) addElement(*element);
    for (const auto& entry : elements_) entry->unmarked = report.eventNeeds.has_value();
    for (const auto& squad : report.eventScene->squadsOnSite) addSquad(*squad);
}

OnSiteEntry& OnSiteDetailsPanel::newEntry(Column& column) {
    // Shared by all panels, so a key left over from one incident finds nothing in the tab of
    // another. Keys start at 1, which leaves 0 to mean no link.
    static int lastKey = 0;
    // Each entry is allocated on its own, so pointers to it stay valid while the column grows.
    return *column.emplace_back(std::make_unique<OnSiteEntry>(*this, ++lastKey));
}

void OnSiteDetailsPanel::addElement(EventElement& element) {
    // Inactive elements and timers get no entry, and removeElement then finds nothing to erase for
    // them.
    if (!element.isActive || dynamic_cast<const EventTimer*>(&element)) return;
    OnSiteEntry& entry = newEntry(elements_);
    entry.element = element.shared_from_this();
    element.iconObject = &entry;
    if (const auto* person = dynamic_cast<const EventPerson*>(&element)) {
        entry.portrait = portraitLayers(*person->appearance);
    }
    // Has to follow the assignment of the element, which fighterOf reads.
    if (Fighter* fighter = fighterOf(entry)) fighter->fightIcon = &entry;
}

void OnSiteDetailsPanel::removeElement(EventElement& element) {
    std::erase_if(elements_, [&](const auto& entry) { return entry->element.get() == &element; });
}

void OnSiteDetailsPanel::addSquad(PoliceSquad& squad) {
    // The squad's own entry comes before those of its members, so a squad of two adds three
    // entries.
    newEntry(crew_).squad = squad.shared_from_this();
    for (const auto& member : squad.members) {
        OnSiteEntry& entry = newEntry(crew_);
        entry.member = member;
        entry.portrait = portraitLayers(*member->appearance);
        member->fighter->fightIcon = &entry;
    }
}

void OnSiteDetailsPanel::removeSquad(PoliceSquad& squad) {
    // Matches the squad's own entry alone; the entries of its members are matched by
    // removePoliceman.
    std::erase_if(crew_, [&](const auto& entry) { return entry->squad.get() == &squad; });
}

void OnSiteDetailsPanel::removePoliceman(TeamMember& member) {
    std::erase_if(crew_, [&](const auto& entry) { return entry->member.get() == &member; });
}

OnSiteEntry* OnSiteDetailsPanel::find(std::optional<int> key) const {
    for (const Column* column : {&crew_, &elements_}) {
        for (const auto& entry : *column) {
            // An empty key equals no number, so without a selection or a line the search returns
            // null.
            if (entry->key == key) return entry.get();
        }
    }
    return nullptr;
}

void OnSiteDetailsPanel::click(int key) {
    const OnSiteEntry* entry = find(key);
    if (!entry) return;
    if (entry->member) {
        Log::warning("Team Member Selected!");
        selected_ = key;
    } else if (entry->element) {
        Log::warning("Element Clicked");
        // A member's key is what the branch above stores, so an entry found here has a member. If
        // that member has left, the tap only tries to draw the line.
        if (const OnSiteEntry* picked = find(selected_)) picked->member->tryToResolve(*entry->element);
    }
    drawLineFrom(key);
}

const TeamMember* OnSiteDetailsPanel::selectedTeamMember() const {
    const OnSiteEntry* picked = find(selected_);
    return picked ? picked->member.get() : nullptr;
}

void OnSiteDetailsPanel::drawLineFrom(int key) {
    // An entry with nothing at its other end leaves the present line as it is.
    if (linkFrom(key)) lineSource_ = key;
}

std::optional<OnSiteDetailsPanel::Link> OnSiteDetailsPanel::link() const {
    // Worked out anew on each call, so the line goes by itself once an end is removed or the
    // element is resolved.
    return linkFrom(lineSource_);
}

std::optional<OnSiteDetailsPanel::Link> OnSiteDetailsPanel::linkFrom(std::optional<int> key) const {
    const OnSiteEntry* entry = find(key);
    if (!entry || !entry->shown() || (entry->element && entry->element->isResolved())) return std::nullopt;
    const OnSiteElementUI* opponent = entry->shown()->getFightingElem();
    // A fight takes precedence over any other relation.
    const OnSiteElementUI* otherEnd = opponent ? opponent : entry->shown()->getRelatedElem();
    for (const auto& other : entry->member ? elements_ : crew_) {
        if (other.get() == otherEnd) {
            const bool fighting = opponent != nullptr;
            // The member's key comes first from whichever end the line starts: member 3 and
            // element 7 give 3, 7 both ways.
            return entry->member ? Link{entry->key, other->key, fighting}
                                 : Link{other->key, entry->key, fighting};
        }
    }
    return std::nullopt;
}

}  // namespace Tovrane
