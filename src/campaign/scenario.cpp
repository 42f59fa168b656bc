/*
 * Switches a campaign city's lock, telling listeners once the new state is set, and names its
 * stored fields.
 */
#include "campaign/scenario.hpp"

#include "core/model/xml_record.hpp"

namespace Tovrane {

void Scenario::unlock() {
    locked = false;
    lockChanged().raise(*this);
}

void Scenario::Lock() {
    locked = true;
    lockChanged().raise(*this);
}

Engine::Signal<const Scenario&>& Scenario::lockChanged() {
    // Made on first use and shared by all cities.
    static Engine::Signal<const Scenario&> signal;
    return signal;
}

void Scenario::describe(XmlRecord& xml) {
    xml.field("cityName", cityName);
    xml.field("cityId", cityId);
    xml.field("locked", locked);
}

}  // namespace Tovrane
