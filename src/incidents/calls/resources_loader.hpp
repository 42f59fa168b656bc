#pragma once

#include <string>

#include "engine/audio.hpp"

/// Finds a call's clips: in its folder, then in the archive of voices, then in the content packs.
namespace Tovrane::ResourcesLoader {

/// Null when there is no such clip, or when both sound and music are off.
Engine::AudioClipPtr getAudioClip(const std::string& filename, const std::string& loadedFromPath);

/// The voice of one line.
Engine::AudioClipPtr LoadDialogOptionFrom(const std::string& loadedFromPath, const std::string& callid,
                                          const std::string& optid);

/// The name of the ambience with which a call begins.
inline std::string openingAmbience(const std::string& callid) {
    return "c" + callid + "_0";
}

}  // namespace Tovrane::ResourcesLoader
