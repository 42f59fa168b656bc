#include "campaign/achievement.hpp"

#include "core/model/xml_record.hpp"

namespace Tovrane {

void Achievement::describe(XmlRecord& xml) {
    xml.field("id", id);
    xml.field("unlocked", unlocked);
    xml.field("currentValue", currentValue);
    xml.field("percentCompleted", percentCompleted);
}

bool Achievement::getState() {
    unlocked = false;
    return false;
}

}  // namespace Tovrane
