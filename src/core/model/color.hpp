#pragma once

namespace Tovrane {

class XmlRecord;

/// Channels from 0 to 1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    /// All three from 0 to 1; the result is opaque.
    static Color fromHsv(float hue, float saturation, float value);

    void describe(XmlRecord& xml);
    bool operator==(const Color&) const = default;
};

}  // namespace Tovrane
