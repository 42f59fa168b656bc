#pragma once

#include <optional>
#include <string_view>

namespace Tovrane::Engine {

/// The seconds that an Ogg (Opus or Vorbis) or WAV file plays for, from its headers. None for anything else.
std::optional<float> soundLength(std::string_view bytes);

}  // namespace Tovrane::Engine
