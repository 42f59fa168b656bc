#include "gameui/management/menu_audio.hpp"

#include "engine/random.hpp"

namespace Tovrane {
namespace {

constexpr const char* kManagementClips[]{"Audio/Music/Management1", "Audio/Music/Management2",
                                         "Audio/Music/Management3"};

}  // namespace

void MenuAudio::fadein() {
    managementAudioSource.play(Engine::looksRandom().pick(kManagementClips), true);
}

}  // namespace Tovrane
