/*
 * Turns one column of the on-site tab into the rows that QML shows. `show` starts each row from
 * `blankRow`, lets the squad, the member or the scene element of the entry overwrite what applies
 * to it, then adds the tooltip and the portrait and hands over the whole list at once. People
 * share `addPerson`, whether they belong to a crew or to the scene. The rows are built anew in
 * each call; the one thing written back to an entry is `fullWork`, which has to outlive the call
 * so that progress can be measured.
 */
#include "gameui/incident/on_site_rows.hpp"

#include <algorithm>
#include <cmath>

#include "core/model/police_squad.hpp"
#include "core/services/wendrax_manager.hpp"
#include "field/scene/element_codes.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_dead.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "field/scene/member_behavior.hpp"
#include "gameui/management/tag_look.hpp"
#include "incidents/search/search_element.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

using Row = KeyedListModel::Row;

// Lies outside the 0 to 1 of a real bar, because 0 already means an empty one.
constexpr float kNoBar = -1.f;
constexpr float kPercent = 100.f;

constexpr int kElementTooltipWidth = 200;  // canvas units

// Sets every key that the functions below may fill, so that a row has the same keys whatever it
// stands for, and a function that returns early leaves usable values behind.
Row blankRow(const OnSiteEntry& entry) {
    return {{"key", entry.key},
            {"isVehicle", false},
            {"title", ""},
            {"status", ""},
            {"alarming", false},
            {"tooltip", ""},
            {"tooltipWidth", kElementTooltipWidth},
            {"picture", ""},
            {"service", ""},
            {"overlay", ""},
            {"overlayBlinks", false},
            {"typeMark", ""},
            {"weapon", ""},
            {"hasVest", false},
            {"bar", kNoBar},
            {"barIsHealth", false},
            {"picked", false},
            {"done", false},
            {"hits", entry.hits},
            {"hitsOnVest", entry.hitsOnVest},
            {"shots", entry.shots}};
}

/// "Emma Baird" becomes "E. Baird": the columns are narrow, and the tooltip has the whole name.
QString shortName(const std::string& name) {
    const QString full = toQt(name);
    // Without a blank this is -1 and with a leading blank 0; both keep the name whole. The blank
    // itself stays in the second part, so "Anna Maria Baird" becomes "A. Maria Baird".
    const qsizetype blank = full.indexOf(' ');
    return blank > 0 ? full.left(1) + "." + full.mid(blank) : full;
}

/// In hundredths, so that a row does not change in every frame.
float share(float part, float whole) {
    // 37 of 120 is 0.3083 and gives 0.31. The clamp keeps the bar in its range, and a whole of 0
    // gives 0 instead of a division by zero.
    return whole > 0 ? std::round(std::clamp(part / whole, 0.f, 1.f) * kPercent) / kPercent : 0;
}

// Sets the title and the bar without looking at what was there, so a caller that wants others has
// to set them afterwards.
void addPerson(Row& row, const PersonDetails& appearance, const Fighter& fighter) {
    row["title"] = shortName(appearance.name);
    row["hasVest"] = fighter.hasVest();
    if (const auto* const weapon = fighter.getWeapon())
        row["weapon"] = toQt("Icons/Equipment/" + weapon->ofTypeId);
    row["bar"] = share(fighter.healthPoints, Fighter::kFullHealth);
    row["barIsHealth"] = true;
}

void addVehicle(Row& row, const PoliceSquad& squad) {
    row["isVehicle"] = true;
    // Needs a squad with at least one vehicle, as the first one gives the picture.
    row["picture"] = toQt(squad.vehicles.front()->getSprite());
    row["service"] = toQt(squad.service());
    // Reinforcements go by the name of their vehicle type; other squads by their code or, if that
    // is empty, by their number.
    if (squad.reinforcements) {
        row["title"] = toQt(squad.vehicleType().name);
    } else {
        row["title"] =
            toQt(squad.code.empty() ? WendraxManager::Get("onSite.unit", squad.squadNo) : squad.code);
    }
}

std::string activityOf(const MemberBehavior& behavior) {
    if (behavior.state == MemberBehavior::MemberState::FIGHTING) {
        return WendraxManager::Get("onSite.status.fighting");
    }
    if (behavior.state == MemberBehavior::MemberState::WORKING) {
        // The target is read in this state alone, so WORKING must not be set without one. Its code
        // completes the key of the text.
        return WendraxManager::Get("onSite.task." + behavior.workTarget->getCode());
    }
    return WendraxManager::Get("onSite.status.standingBy");
}

void addMember(Row& row, const TeamMember& member) {
    addPerson(row, *member.appearance, *member.fighter);
    row["service"] = toQt(member.type);
    row["status"] = toQt(activityOf(*member.getBehavior()));
    row["alarming"] = member.getBehavior()->state == MemberBehavior::MemberState::FIGHTING;
    row["tooltipWidth"] = personTooltipWidth(member);
}

// Fire jobs and searches count down a `work` of their own; everything else is measured by
// `timeToResolve`.
float workLeft(const EventElement& element) {
    if (const auto* job = dynamic_cast<const FireJob*>(&element)) return job->work;
    const auto* search = dynamic_cast<const SearchElement*>(&element);
    return search ? search->work : element.timeToResolve;
}

/// What the element is, for as long as there is nothing more pressing to say.
std::string kindOf(const EventElement& element) {
    // A technical job is no fire, so it passes on to the end and is named by its code like other
    // elements.
    if (const auto* job = dynamic_cast<const FireJob*>(&element); job && !job->isTechnical) {
        return WendraxManager::Get(job->workChange > 0 ? "onSite.status.spreading" : "onSite.status.burning");
    }
    const std::string code = element.getCode();
    if (code == ElementCode::kCriminal || code == ElementCode::kDead) {
        return element.typeName;  // a suspect may be a witness
    }
    return WendraxManager::Get("onSite.state." + code);
}

// The first that applies wins: resolved, blocked, progress, and last the kind of element.
std::string statusOf(const EventElement& element, float progress) {
    if (element.isResolved()) return WendraxManager::Get("ee.resolved");
    if (element.getBlockingElement()) return WendraxManager::Get("onSite.status.blocked");
    // A person's bar shows health, so the progress goes here.
    if (progress > 0 && !element.resolvers.empty() && dynamic_cast<const EventPerson*>(&element) &&
        element.getCode() != ElementCode::kCriminalFighting) {
        // Rounded and not cut, since a share such as 0.29 times 100 may come out just below 29.
        return WendraxManager::Get("onSite.progress." + element.getCode(),
                                   static_cast<int>(std::lround(progress * kPercent)));
    }
    return kindOf(element);
}

std::string serviceFor(const EventElement& element) {
    return dynamic_cast<const FireJob*>(&element) && !element.isResolved() ? "fire" : "";
}

void addElement(Row& row, OnSiteEntry& entry) {
    const EventElement& element = *entry.element;
    // Must come before the share is taken. A job first seen with 40 units has a full bar; if it
    // grows to 60, that becomes the new whole, and at 30 left the bar stands at 0.5.
    entry.fullWork = std::max(entry.fullWork, workLeft(element));
    const float left = share(workLeft(element), entry.fullWork);

    row["title"] = toQt(element.typeName);
    row["picture"] = toQt(element.getSprite());
    row["service"] = toQt(serviceFor(element));
    row["bar"] = element.isResolved() ? kNoBar : left;
    const auto* person = dynamic_cast<const EventPerson*>(&element);
    // Replaces the work bar with health and the type name with the person's name, so it has to
    // follow the lines above.
    if (person) addPerson(row, *person->appearance, *person->fighter);
    // The element's own text outranks both the type name and a person's name.
    if (!element.text.empty()) row["title"] = toQt(element.text);
    // Comes after `addPerson`, which would otherwise put the health bar back.
    if (dynamic_cast<const EventDead*>(&element) || (person && entry.unmarked)) row["bar"] = kNoBar;
    // Title, picture and service are set by now; overlay, type mark, status and alarm keep their
    // blank values.
    if (entry.unmarked) return;
    const bool blocked = element.getBlockingElement() != nullptr;
    const std::string code = element.getCode();
    // The lock takes the place of the element's own icon, whose blinking is then held back too.
    row["overlay"] = blocked ? "Icons/OnSite/on_site_lock" : toQt(element.iconOverlayId);
    row["overlayBlinks"] = element.iconBlink && !blocked && !element.isResolved();
    row["typeMark"] = person ? toQt(person->getTypeSprite()) : QString();
    const bool isScenery = workLeft(element) == 0 && element.resolvers.empty();
    // `left` is the share still to do, so 0.75 left is passed on as a progress of 0.25 and can
    // show as 25.
    row["status"] = isScenery ? QString() : toQt(statusOf(element, 1 - left));
    row["done"] = element.isResolved();
    // A heavily injured person stops being alarming as soon as somebody is at work on them; a
    // fighting suspect stays so.
    row["alarming"] = code == ElementCode::kCriminalFighting ||
                      (code == ElementCode::kInjuredHeavy && element.resolvers.empty());
}

}  // namespace

OnSiteRows::OnSiteRows() : KeyedListModel{"entry", "layers"} {}

void OnSiteRows::show(const OnSiteDetailsPanel::Column& column, const TeamMember* selected) {
    Rows rows;
    for (const auto& entry : column) {
        Row row = blankRow(*entry);
        if (entry->squad) {
            addVehicle(row, *entry->squad);
        } else if (entry->member) {
            addMember(row, *entry->member);
            // A null `selected` picks nobody, because the entry's member is set in this branch.
            row["picked"] = entry->member.get() == selected;
        } else {
            addElement(row, *entry);
        }
        // A vehicle has nothing to show here and keeps the empty tooltip.
        if (entry->shown()) row["tooltip"] = toQt(entry->shown()->getText()).trimmed();
        QStringList layers;
        for (const std::string& layer : entry->portrait) layers.push_back(toQt(layer));
        rows.push_back({{"key", entry->key}, {"entry", row}, {"layers", layers}});
    }
    setRows(rows);
}

}  // namespace Tovrane
