/*
 * Turns one XML row into a ReportType. The numbers are read straight from the attributes, the name
 * and description are looked up by the row's id, and the icon is worked out from the numbers. An
 * absent number counts as 0, while a malformed one throws out of the constructor, so no half-read
 * type comes into being.
 */
#include "incidents/report_type.hpp"

#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"

#include <fmt/format.h>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

namespace Tovrane {
namespace {

float getFloatAttribute(const pugi::xml_node& row, const char* attribute) {
    constexpr float kLargest = 1e9f;  // still fits the integer columns
    const std::string_view text = row.attribute(attribute).value();
    // pugixml gives an empty value for an absent attribute, so absent and empty are treated alike.
    if (text.empty()) return 0;
    // The bound also rejects infinity and NaN, since a comparison with NaN is false. Without it
    // the cast in getIntAttribute could leave the range of int, which is undefined.
    if (const auto value = Text::parseFloat(text); value && std::abs(*value) <= kLargest) return *value;
    throw std::runtime_error(fmt::format("Report type {}: {}=\"{}\" is not a number",
                                         row.attribute("id").value(), attribute, text));
}

int getIntAttribute(const pugi::xml_node& row, const char* attribute) {
    // Drops the fraction, so "2.9" becomes 2. Whole numbers above 16777216 may be rounded, because
    // they pass through a float.
    return static_cast<int>(getFloatAttribute(row, attribute));
}

}  // namespace

std::string serviceIcon(bool police, bool medical, bool fire) {
    if (!police && !medical && !fire) return {};
    // The parts have a fixed order, to which the picture names must keep: police and fire give
    // "Icons/Reports/polfire".
    return fmt::format("Icons/Reports/{}{}{}", police ? "pol" : "", medical ? "med" : "", fire ? "fire" : "");
}

// Members are initialised in the order of their declaration, so id must stay declared ahead of
// name and description, which use it. Every number is read from the row, so the defaults in the
// struct do not apply here: a row without opinionEffect gets 0, not 3.
ReportType::ReportType(const pugi::xml_node& row)
    : id(row.attribute("id").value()),
      name(WendraxManager::Get(id + ".name")),
      description(WendraxManager::Get(id + ".desc")),
      type(row.attribute("type").value()),
      poi(row.attribute("poi").value()),
      popularity(getIntAttribute(row, "popularity")),
      bill(getIntAttribute(row, "bill")),
      billRange(getIntAttribute(row, "billRange")),
      prisonChance(getFloatAttribute(row, "prisonChance")),
      timeToReact(getFloatAttribute(row, "timeToReact")),
      fightRisk(getFloatAttribute(row, "fightRisk")),
      criminalsNumber(getIntAttribute(row, "criminalsNumber")),
      crimanlsArmed(getFloatAttribute(row, "criminalsArmed")),
      runChance(getFloatAttribute(row, "runChance")),
      onRunAlready(getFloatAttribute(row, "onMove")),
      maxSpeed(getFloatAttribute(row, "maxSpeed")),
      visibility(getFloatAttribute(row, "visibility")),
      opinionEffect(getIntAttribute(row, "opinionEffect")),
      injuriedHeavy(getIntAttribute(row, "injuriedHeavy")),
      injuriedLight(getIntAttribute(row, "injuriedLight")),
      techwork(getFloatAttribute(row, "techwork")),
      firework(getIntAttribute(row, "firework")),
      fireGrowth(getIntAttribute(row, "fireGrowth")),
      searchWork(getIntAttribute(row, "searchwork")),
      searchArea(getIntAttribute(row, "searcharea")) {
    // Set in the body, when all the counts are known. Search work does not count towards any
    // service.
    iconSprite = serviceIcon(criminalsNumber > 0, injuriedHeavy > 0 || injuriedLight > 0,
                             firework > 0 || techwork > 0);
}

}  // namespace Tovrane
