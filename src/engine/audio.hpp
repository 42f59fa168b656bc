#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Tovrane::Engine {

/// The mixer's groups. The sound volume governs all but the music.
enum class AudioGroup { Music, Effects, Dialogue };

/// A sound file in memory. Only an adapter that plays it turns it into samples.
struct AudioClip {
    std::string name;
    float length = 0;  ///< seconds
    std::string bytes;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The speakers. This base is the port of a run without any: it plays nothing.
class AudioPort {
public:
    using Voice = std::uint64_t;  ///< one playing of a clip; 0 is none

    static constexpr float kSilence = -80;  ///< decibels

    virtual ~AudioPort() = default;

    /// Null when the bytes are not a sound.
    virtual AudioClipPtr decode(const std::string& name, std::string bytes);

    virtual Voice play(const AudioClipPtr&, AudioGroup, float /*gain*/, bool /*loop*/) { return 0; }
    virtual void stop(Voice) {}
    virtual void setGain(Voice, float /*gain*/) {}
    /// Plays that many times as fast, and as high: a whole number, 1 or more.
    virtual void setPitch(Voice, float /*pitch*/) {}
    /// Within a tenth of a second, takes what is above that frequency out of the dialogue. 0 clears it.
    virtual void setMuffling(float /*hertz*/) {}

    virtual void setMusicVolume(float /*decibels*/) {}
    virtual void setSoundVolume(float /*decibels*/) {}
};

AudioPort& audio();

/// The sound at a resource path; null when there is none.
AudioClipPtr loadClip(std::string_view resourcePath);

/// Plays one clip at a time, and falls silent when it is destroyed. Whether it is still playing follows the
/// frame clock and not the device, so the game runs the same with or without a sound card.
class AudioSource {
public:
    explicit AudioSource(AudioGroup group = AudioGroup::Effects) : group_(group) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { stop(); }

    /// Replaces what is playing. A null clip only stops that.
    void play(AudioClipPtr clip, bool loop = false);
    void play(std::string_view resourcePath, bool loop = false) { play(loadClip(resourcePath), loop); }
    void stop();

    bool isPlaying() const;
    const AudioClipPtr& clip() const { return clip_; }

    /// From 0 to 1.
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }
    /// Hurries the rest of the clip that is playing; the next one starts at 1 again.
    void setPitch(float pitch);

private:
    float gain() const { return muted_ ? 0 : volume_; }

    AudioGroup group_;
    AudioClipPtr clip_;
    AudioPort::Voice voice_ = 0;
    double endTime_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    bool muted_ = false;
};

/// Plays a short effect to its end, over whatever else plays.
void playOneShot(std::string_view resourcePath, float volume = 1);

}  // namespace Tovrane::Engine
