/*
 * Loads clips and tracks what each AudioSource plays. A source keeps two things apart: voice_, the
 * handle through which it steers the port, and endTime_, which alone decides isPlaying.
 */
#include "engine/audio.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/clock.hpp"
#include "engine/resources.hpp"
#include "engine/sound_length.hpp"

namespace Tovrane::Engine {

AudioClipPtr AudioPort::decode(const std::string& name, std::string bytes) {
    const auto length = soundLength(bytes);
    return length ? std::make_shared<AudioClip>(AudioClip{name, *length, std::move(bytes)}) : nullptr;
}

AudioClipPtr loadClip(std::string_view resourcePath) {
    if (!resources().exists(resourcePath)) return nullptr;
    return audio().decode(std::string(resourcePath), resources().text(resourcePath));
}

void AudioSource::play(AudioClipPtr clip, bool loop) {
    stop();
    clip_ = std::move(clip);
    pitch_ = 1;
    if (!clip_) return;
    // Set even when the port returns voice 0, so a run without speakers still waits out the clip's
    // length.
    endTime_ = loop ? std::numeric_limits<double>::infinity() : clock().now + clip_->length;
    voice_ = audio().play(clip_, group_, gain(), loop);
}

void AudioSource::stop() {
    endTime_ = 0;
    // Clearing voice_ in the same step keeps a second stop, such as the destructor's, from
    // reaching the port again.
    if (voice_) audio().stop(std::exchange(voice_, 0));
}

bool AudioSource::isPlaying() const {
    return clock().now < endTime_;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_) audio().setGain(voice_, gain());
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    if (voice_) audio().setGain(voice_, gain());
}

void AudioSource::setPitch(float pitch) {
    if (!isPlaying()) return;
    // Rescales the time left by old pitch over new: with 6 seconds left at 1, a pitch of 2 leaves
    // 3. A loop's infinite end stays infinite.
    endTime_ = clock().now + (endTime_ - clock().now) * std::exchange(pitch_, pitch) / pitch;
    if (voice_) audio().setPitch(voice_, pitch);
}

void playOneShot(std::string_view resourcePath, float volume) {
    if (const auto clip = loadClip(resourcePath)) audio().play(clip, AudioGroup::Effects, volume, false);
}

}  // namespace Tovrane::Engine
