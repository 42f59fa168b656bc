/*
 * Lists the XML fields of a fixed call once, for both reading and writing.
 */
#include "incidents/calls/conversation_spec.hpp"

#include "core/model/xml_record.hpp"

namespace Tovrane {

void ConversationSpec::describe(XmlRecord& xml) {
    xml.field("callID", callID);
    xml.field("dutyDay", dutyDay);
    xml.field("order", order);
    // An empty list is not written, but reading always looks for one.
    if (xml.reading() || !deactivatedIds.empty()) xml.list("deactivatedIds", deactivatedIds);
}

}  // namespace Tovrane
