/*
 * Turns a person's look into an ordered list of picture paths, each added only if its resource
 * exists. A photo replaces all the drawn parts, but the hat goes on top of either.
 */
#include "core/model/portrait.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/model/person_details.hpp"
#include "engine/resources.hpp"

namespace Tovrane {
namespace {

// Channels are clamped first, so each fits two hex digits: (1, 0.5, 0) gives "*ff8000".
std::string tintMark(const Color& color) {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("*{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

std::vector<std::string> portraitLayers(const PersonDetails& person) {
    std::vector<std::string> layers;
    const auto add = [&](const std::string& path, const std::string& tint = {}) {
        // The bare path is checked, since the tint mark is not part of the resource name.
        if (Engine::resources().exists(path)) layers.push_back(path + tint);
    };
    const auto part = [&](std::string_view name, int number) {
        return fmt::format("Faces/{}{}_{}", person.faceRoot, name, number);
    };

    if (person.photo.empty()) {
        const std::string tint = tintMark(person.colord);
        add(part("Head", person.headNo), tint);
        add(fmt::format("Faces/{}Neck", person.faceRoot));
        add(part("Face", person.faceNo), tint);
        add(part("Hair", person.hairNo));
        add(part("Beard", person.beardNo));
        add(part("Glasses", person.glassesNo));
    } else {
        add(person.photo);
    }
    add(fmt::format("Faces/Hat_{}", person.hatNo));
    return layers;
}

}  // namespace Tovrane
