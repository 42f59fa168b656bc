/*
 * Builds a playable call from one conversation element: a Conversation for the lines, a
 * ReportInstance for the incident and an EventScene for what stands on site. The lines are read
 * first, then the three objects are linked, and then the helpers fill the incident and its scene.
 * A missing section, a missing first line or a search value that is no number ends the build with
 * an exception, while a scene element that fails is logged and skipped. The returned pointer
 * points at the call but counts a pair that holds both call and incident, so keeping it keeps the
 * scene too.
 */
#include "incidents/calls/call_builder.hpp"

#include <algorithm>

#include <pugixml.hpp>

#include "core/model/person_details.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_dead.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/event_timer.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/on_end_parser.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {

namespace {

constexpr float kTimeToReact = 180;  // game seconds
constexpr const char* kCallIcon = "Icons/Reports/call";

// The tag alone picks the class. A tag that matches nothing is logged and still gives an
// EventCriminal, so the scene keeps an element under that id.
std::shared_ptr<EventElement> makeElement(std::string_view tag, EventScene* scene) {
    if (tag == "injuried" || tag == "injured") return std::make_shared<Injuried>(scene, nullptr);
    if (tag == "dead") return std::make_shared<EventDead>(scene, nullptr);
    if (tag == "timer") return std::make_shared<EventTimer>(scene);
    if (tag == "fire" || tag == "firework") return std::make_shared<FireJob>(scene, false);
    // These three tags differ from a fire by the second argument, and deco also has its work set
    // to zero.
    if (tag == "tech" || tag == "work" || tag == "deco") {
        auto job = std::make_shared<FireJob>(scene, true);
        if (tag == "deco") job->work = 0;
        return job;
    }

    auto person = std::make_shared<EventCriminal>(scene);
    if (tag == "witness") {
        person->typeName = WendraxManager::Get("ee.witness");
    } else if (tag == "passerby") {
        person->typeName = WendraxManager::Get("ee.passerby");
        person->timeToResolve = 0;
    } else if (tag != "criminal" && tag != "suspect") {
        Log::error("unknown type in XML: {}", tag);
    }
    return person;
}

// Takes a list such as "poi=bank; searchArea = 50". Whitespace goes first, so the second item is
// matched as "searchArea=50". The first key that fits an item wins, and an item that fits none is
// passed over without a log entry.
void applySceneProperties(std::string_view properties, ReportInstance& incident) {
    for (const std::string& item : Text::split(Text::removeWhitespace(properties), ';')) {
        // Without a "=" find gives npos, and npos + 1 wraps to 0, so the value is then the whole
        // item. That is the case for setInCentre, which does not use it.
        const std::string value = item.substr(item.find('=') + 1);
        // Parsed on demand, so that a text value such as the one after "poi=" is not tested as a
        // number. The exception is not caught here and ends buildCall.
        const auto wholeNumber = [&] {
            if (const auto number = Text::parseInt(value)) return *number;
            throw std::invalid_argument(fmt::format("scene: '{}' holds no whole number", item));
        };
        if (Text::contains(item, "poi=")) {
            // ofType is the type that buildCall has just made for this incident, so these writes
            // change no other call.
            incident.ofType->poi = value;
        } else if (item == "setInCentre") {
            incident.inCentre = true;
        } else if (Text::contains(item, "searchArea=")) {
            incident.ofType->searchArea = wholeNumber();
        } else if (Text::contains(item, "searchWork=")) {
            incident.ofType->searchWork = wholeNumber();
        }
    }
}

void fillScene(const pugi::xml_node& sceneXML, EventScene& scene, const std::string& callId) {
    int unnamed = 0;
    for (const pugi::xml_node& xml : sceneXML) {
        // pugixml also walks comments and text between the elements, and those have no id or tag
        // to read.
        if (xml.type() != pugi::node_element) continue;
        std::string id = Text::toLower(xml.attribute("id").value());
        if (id.empty()) {
            // The counter moves only for elements without an id, so the first two of them become
            // unknown1 and unknown2 wherever they stand.
            id = fmt::format("unknown{}", ++unnamed);
            Log::warning("unset element ID {}", id);
        }

        // An element that cannot be made is left out; the caller's story still holds without it.
        try {
            const auto element = makeElement(xml.name(), &scene);
            element->elementProperties = xml.attribute("elementProperties").value();
            if (!element->elementProperties.empty()) element->setParameters(element->elementProperties);
            element->blockedByID = xml.attribute("blockedBy").value();
            element->addToAAR = xml.attribute("addToAAR").value();
            element->actionOnEnd = xml.attribute("actionOnEnd").value();
            // The text key is built from the id attribute as written, not from the lower-cased id
            // above.
            element->text = Conversation::getTextForElem(xml, callId);
            if (auto* person = dynamic_cast<EventPerson*>(element.get())) {
                // A face that cannot be drawn leaves the person as made.
                try {
                    person->appearance->randomizeRest();
                } catch (const std::exception& failure) {
                    Log::debug("no face drawn: {}", failure.what());
                }
                // Last, since a person who draws a photo also takes the name that goes with it.
                if (!element->text.empty()) person->appearance->name = element->text;
            }
            // Comes last in the try block, so an element that throws halfway through its setup
            // never enters the scene.
            scene.addElement(id, element);
        } catch (const std::exception& failure) {
            Log::info("error adding element {}\n{}", id, failure.what());
        }
    }
}

void readSpecialEntries(const pugi::xml_node& aarXML, ReportInstance& incident, const std::string& callId) {
    // A missing section gives an empty pugixml node, whose loop runs zero times, so the call goes
    // on without entries.
    if (!aarXML) Log::warning("No AARs {}", callId);
    for (const pugi::xml_node& xml : aarXML) {
        if (xml.type() != pugi::node_element) continue;
        const std::string id = xml.attribute("id").value();
        incident.AARspecials.Add(id, {id, Conversation::getTextForElem(xml, callId)});
    }
}

}  // namespace

std::shared_ptr<Conversation> buildCall(const pugi::xml_node& conversationXML,
                                        const std::string& loadedFromPath) {
    // Checked before anything is made, because pugixml would treat a missing section as an empty
    // one and the call would fail later with a less clear message.
    for (const char* section : {"dialog", "scene"}) {
        if (!conversationXML.child(section))
            throw std::invalid_argument(fmt::format("it has no {}", section));
    }
    // The lower-cased id goes into the text keys and the voice lookup.
    const std::string callId = Text::toLower(conversationXML.attribute("id").value());
    // The file's lines and two more, as the reader has always counted them.
    constexpr int kUnwrittenLines = 2;
    const auto& dialog = conversationXML.child("dialog");
    // A dialog of 12 lines gives 14 here. The constructor writes that number to the log and does
    // not keep it.
    const auto written = std::ranges::count_if(
        dialog, [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    const auto call = std::make_shared<Conversation>(callId, static_cast<int>(written) + kUnwrittenLines);
    // Must be set before loadFrom, which hands this path to the voice loader for each line.
    call->loadedFromPath = loadedFromPath;
    call->loadFrom(conversationXML);

    const auto type = std::make_shared<ReportType>();
    type->name = Text::toUpper(Conversation::getTextForElem(conversationXML, callId));
    type->description = Text::toUpper(WendraxManager::Get(fmt::format("call.{}.desc", callId)));
    type->timeToReact = kTimeToReact;
    type->iconSprite = kCallIcon;

    const auto incident = std::make_shared<ReportInstance>(type);
    incident->conversation = call;
    // The incident owns the call through a shared pointer, so the way back is a raw pointer. Two
    // shared pointers would keep each other alive for good.
    call->reportInstance = incident.get();
    incident->eventScene = std::make_shared<EventScene>();
    incident->eventScene->reportInstance = incident.get();

    // Runs after the links above are set, so the parser gets an incident that already has its
    // type, call and scene.
    OnEndParser::parse(conversationXML.attribute("elementProperties").value(), nullptr, *incident);
    readSpecialEntries(conversationXML.child("aar"), *incident, callId);
    applySceneProperties(conversationXML.child("scene").attribute("elementProperties").value(), *incident);
    fillScene(conversationXML.child("scene"), *incident->eventScene, callId);

    // Until the call is answered nothing else holds its incident, and an event's incident may drop its call.
    return {std::make_shared<std::pair<decltype(incident), decltype(call)>>(incident, call), call.get()};
}

}  // namespace Tovrane
