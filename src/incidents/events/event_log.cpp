/*
 * Hands an entry's id and day to an XmlRecord under fixed names.
 */
#include "incidents/events/event_log.hpp"

#include "core/model/xml_record.hpp"

namespace Tovrane {

void EventLog::describe(XmlRecord& xml) {
    xml.field("id", id);
    xml.field("dutyNo", dutyNo);
}

}  // namespace Tovrane
