#pragma once

#include <string>
#include <vector>

namespace Tovrane {

class PersonDetails;

/// The pictures that make up a person's portrait, bottom first. Parts that have no picture are left out.
/// A resource path followed by "*rrggbb" is to be multiplied by that colour. The rank is shown beside a
/// portrait, as stars, and is no layer.
std::vector<std::string> portraitLayers(const PersonDetails& person);

}  // namespace Tovrane
