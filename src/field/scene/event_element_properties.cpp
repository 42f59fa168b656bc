/*
 * Applies the property text of a call file to a scene element. setParameters splits the text into
 * items, and setParameter cuts an item into key and value and offers it to three handlers until
 * one knows the key. A handler returns false for a key it does not know and throws for a bad value
 * or the wrong kind of element. The exception is caught per item, so the items after a bad one
 * still take effect.
 */
#include <optional>
#include <stdexcept>

#include "core/model/person_details.hpp"
#include "engine/diagnostics.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/event_timer.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

// Elements of a derived kind pass as well, so "hp" works on any EventPerson. The message of the
// exception ends up in the log line of setParameters.
template <class Kind>
Kind& as(EventElement& element) {
    auto* kind = dynamic_cast<Kind*>(&element);
    if (!kind) throw std::invalid_argument("this kind of element has no such property");
    return *kind;
}

// The test is on the optional and not on the value, so a parsed 0 is accepted.
template <class Value>
Value require(const std::optional<Value>& parsed, const char* expected) {
    if (!parsed) throw std::invalid_argument(fmt::format("the value is not {}", expected));
    return *parsed;
}

float number(const std::string& value) {
    return require(Text::parseFloat(value), "a number");
}

int wholeNumber(const std::string& value) {
    return require(Text::parseInt(value), "a whole number");
}

// Case does not matter: "True" is read as true, while "1" or "yes" throws.
bool truth(const std::string& value) {
    const std::string word = Text::toLower(value);
    if (word != "true" && word != "false") throw std::invalid_argument("the value is not true or false");
    return word == "true";
}

/// Call folders come from outside, and these values end up in a path.
const std::string& resourceName(const std::string& value) {
    // An empty value skips the path check and is returned as it is.
    if (!value.empty() && !Files::isSafeRelativePath(value)) {
        throw std::invalid_argument("the value leads outside the resources");
    }
    return value;
}

bool setPersonProperty(EventElement& element, const std::string& key, const std::string& value) {
    if (key == "hp") {
        as<EventPerson>(element).setHealthPoints(number(value));
    } else if (key == "hpchange") {
        as<Injuried>(element).hpChange = number(value);
    } else if (key == "weapon") {
        // An id that the catalogue lacks throws inside setWeapon, so the item is logged and
        // skipped like any other bad value.
        as<EventPerson>(element).setWeapon(value);
    } else if (key == "sex") {
        as<EventPerson>(element).appearance->sex = value;
    } else if (key == "type") {
        as<EventPerson>(element).appearance->type = value;
    } else if (key == "hat") {
        as<EventPerson>(element).appearance->hatNo = wholeNumber(value);
    } else if (key == "name") {
        Log::error("name is obsolete");
        // The key still takes effect after the log entry.
        as<EventPerson>(element).appearance->name = value;
    } else if (key == "photo") {
        as<EventPerson>(element).appearance->photo = resourceName(value);
    } else {
        return false;
    }
    return true;
}

bool setSuspectProperty(EventElement& element, const std::string& key, const std::string& value) {
    if (key == "fightrisk") {
        as<EventCriminal>(element).setFightRisk(number(value));
    } else if (key == "prisonchance") {
        // The draw is made once, when the item is read. If it is not below the chance, resolveType
        // keeps what it had.
        const float chance = number(value);
        if (Engine::random().value() < chance) {
            as<EventCriminal>(element).resolveType = EventCriminal::CRIMINAL_TYPE::PRISON;
        }
    } else if (key == "bill") {
        auto& suspect = as<EventCriminal>(element);
        suspect.bill = wholeNumber(value);
        // Items apply in the order of the text, so a bill that follows a successful "prisonchance"
        // turns PRISON back into BILL, and a successful draw after a bill does the opposite.
        suspect.resolveType = EventCriminal::CRIMINAL_TYPE::BILL;
    } else {
        return false;
    }
    return true;
}

bool setOtherProperty(EventElement& element, const std::string& key, const std::string& value) {
    if (key == "work") {
        as<FireJob>(element).work = number(value);
    } else if (key == "workchange") {
        as<FireJob>(element).workChange = number(value);
    } else if (key == "time") {
        as<EventTimer>(element).timeLeft = number(value);
    } else if (key == "isactive") {
        // Goes through setActive rather than the field, so that an open on-site panel gains or
        // loses the icon as well.
        element.setActive(truth(value));
    } else if (key == "icon") {
        // The value is relative to this folder: "pump" becomes "Icons/OnSitePictures/pump".
        element.iconName = "Icons/OnSitePictures/" + resourceName(value);
    } else if (key == "timer") {
        // Only the id is stored. Whether such a timer exists shows when getTimer looks for it.
        element.setTimer(value);
    } else {
        return false;
    }
    return true;
}

/// The call file that the element came from, so that its author can find a mistake.
std::string sourceOf(const EventElement& element) {
    // An element may have no scene and an incident no conversation; the path in the log message is
    // then empty.
    const ReportInstance* incident = element.scene ? element.scene->reportInstance : nullptr;
    return incident && incident->conversation ? incident->conversation->loadedFromPath : std::string();
}

}  // namespace

void EventElement::setParameters(const std::string& propertiesString) {
    for (const std::string& item : Text::split(Text::removeWhitespace(propertiesString), ';')) {
        // The try block sits inside the loop so that one failing item does not end the walk over
        // the others.
        try {
            setParameter(item);
        } catch (const std::exception& error) {
            Log::error("Unable to set property: {} on {} from {}\n{}", item, Engine::typeName(typeid(*this)),
                       sourceOf(*this), error.what());
        }
    }
}

void EventElement::setParameter(const std::string& prop) {
    Log::info("setting property : {}", prop);
    // "+=" sets like "=" does; it only moves the start of the value.
    const std::string_view sign = prop.find("+=") != std::string::npos ? "+=" : "=";
    const std::size_t at = prop.find(sign);
    // An item without a sign, such as an empty one, is ignored without an error.
    if (at == std::string::npos) return;
    // For "HP+=50" the sign is found at 2, so the key is "hp" and the value starts at 4 and reads
    // "50". Keys are lowered here because the handlers compare them with lower-case words.
    const std::string key = Text::toLower(prop.substr(0, at));
    const std::string value = prop.substr(at + sign.size());
    Log::info("setting prop : {} {} {} {}", getCode(), key, sign, value);

    // The handlers run from left to right and stop at the first that returns true, so an item is
    // applied once. A key that none of them knows is logged, not thrown.
    if (!setPersonProperty(*this, key, value) && !setSuspectProperty(*this, key, value) &&
        !setOtherProperty(*this, key, value)) {
        Log::error("unknown property: {} from {}", prop, sourceOf(*this));
    }
}

}  // namespace Tovrane
