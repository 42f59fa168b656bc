/*
 * Draws one clip at random from managementClips and loops it; with an empty list fadein does
 * nothing.
 */
#include "gameui/management/menu_audio.hpp"

#include "engine/random.hpp"

namespace Tovrane {

void MenuAudio::start() {
    managementClips.push_back(trennhalClip);
    fadein();
}

void MenuAudio::fadein() {
    if (managementClips.empty()) return;
    managementAudioSource.play(Engine::looksRandom().pick(managementClips), true);
}

}  // namespace Tovrane
