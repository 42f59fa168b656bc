#include "core/model/color.hpp"

#include "core/model/xml_record.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane {

Color Color::fromHsv(float hue, float saturation, float value) {
    // Each channel is the same trapezium over the six sectors of the hue circle, shifted.
    const auto channel = [&](float shift) {
        const float sector = std::fmod(shift + hue * 6.f, 6.f);
        return value - value * saturation * std::clamp(std::min(sector, 4.f - sector), 0.f, 1.f);
    };
    return {channel(5.f), channel(3.f), channel(1.f), 1.f};
}

void Color::describe(XmlRecord& xml) {
    xml.field("r", r);
    xml.field("g", g);
    xml.field("b", b);
    xml.field("a", a);
}

}  // namespace Tovrane
