#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio.hpp"

namespace Tovrane {

/// The speakers, through SDL2_mixer. Without a sound device it plays into SDL's dummy driver, and if even
/// that fails it plays nothing. There is one at a time.
class SdlAudio final : public Engine::AudioPort {
public:
    /// The mix is 16-bit stereo at this rate.
    static constexpr int kSampleRate = 48000;

    SdlAudio();
    ~SdlAudio() override;

    Voice play(const Engine::AudioClipPtr& clip, Engine::AudioGroup group, float gain, bool loop) override;
    void stop(Voice voice) override;
    void setGain(Voice voice, float gain) override;
    void setPitch(Voice voice, float pitch) override;
    void setMuffling(float hertz) override { muffling_ = hertz; }
    void setMusicVolume(float decibels) override;
    void setSoundVolume(float decibels) override;

private:
    struct Playing;

    Playing* find(Voice voice) const;
    void applyVolume(Playing& playing) const;

    bool isOpen_ = false;
    std::vector<std::unique_ptr<Playing>> playing_;
    Voice lastVoice_ = 0;
    float musicGain_ = 1;
    float soundGain_ = 1;
    /// Read by the mixer's thread.
    std::atomic<float> muffling_ = 0;
};

}  // namespace Tovrane
