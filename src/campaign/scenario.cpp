#include "campaign/scenario.hpp"

#include "core/model/xml_record.hpp"

namespace Tovrane {

void Scenario::describe(XmlRecord& xml) {
    xml.field("cityName", cityName);
    xml.field("cityId", cityId);
    xml.field("locked", locked);
}

}  // namespace Tovrane
