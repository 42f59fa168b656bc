/*
 * Plays clips through SDL_mixer, each as a Playing that owns its stream or its decoded samples.
 * Decoded clips are written out by render on the mixer's thread, which takes volume, pitch and
 * muffling from atomics that the setters change. A stream bypasses render, so only its volume can
 * be changed. Ended playings stay in `playing_` until the next play(), their own stop() or the
 * destructor removes them.
 */
#include "platform/sdl_audio.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log.hpp"

namespace Tovrane {

namespace {

using Engine::AudioGroup;

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMostSounds = 32;
/// Music longer than this many seconds is decoded as it plays instead of all at once.
constexpr float kLongestUnstreamed = 15;
constexpr float kMufflingGlideSeconds = 0.1f;

// Turns decibels into a factor from 0 to 1: -20 gives 10^-1 = 0.1, and anything above 0 is held at
// 1. At kSilence or below the result is exactly 0, which the power alone would never reach.
float gainOf(float decibels) {
    return decibels <= Engine::AudioPort::kSilence ? 0 : std::pow(10.f, std::min(decibels, 0.f) / 20);
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The last 0 forbids the device to change the format, so SDL converts where needed. The casts
    // to Sint16 and the stereo stride in render rely on that.
    if (Mix_OpenAudioDevice(SdlAudio::kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Two one-pole filters in a row, faded in and out so that a change makes no click.
class Muffler {
public:
    // Zero switches the filter off but keeps the last weight, so the sound fades out of the same
    // muffling. For 1000 Hz the weight is 1 - exp(-0.131), about 0.12; a lower frequency gives a
    // smaller weight and a duller sound.
    void aimAt(float hertz) {
        isOn_ = hertz > 0;
        if (isOn_) weight_ = 1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / SdlAudio::kSampleRate);
    }

    float filter(float sample) {
        // The share moved per sample: 1 / (0.1 * 48000), so a full fade takes 4800 frames.
        constexpr float kGlide = 1 / (kMufflingGlideSeconds * SdlAudio::kSampleRate);
        amount_ = std::clamp(amount_ + (isOn_ ? kGlide : -kGlide), 0.f, 1.f);
        // Both stages run even while the filter is off, so they already follow the sound when it
        // is faded in.
        first_ += weight_ * (sample - first_);
        second_ += weight_ * (first_ - second_);
        return std::lerp(sample, second_, amount_);
    }

private:
    bool isOn_ = false;
    float weight_ = 1;
    float amount_ = 0;
    float first_ = 0;
    float second_ = 0;
};

}  // namespace

/// One playing of a clip: as the mixer's one stream, or decoded on a channel.
struct SdlAudio::Playing {
    ~Playing() {
        // The stream is freed here, before the member `clip` lets go of the bytes it reads.
        if (stream) Mix_FreeMusic(stream);
        // Must come before the chunk is freed, since until then the mixer's thread may still call
        // render with this object.
        if (channel >= 0) Mix_HaltChannel(channel);  // which also removes `render` from it
        if (chunk) Mix_FreeChunk(chunk);
    }

    bool isOver() const { return stream ? !Mix_PlayingMusic() : hasEnded.load(); }

    /// On the mixer's thread. The mixer has no pitch, no filter and only 128 volumes, so every channel loops
    /// for ever and this replaces what it would have played.
    static void render(int /*channel*/, void* buffer, int bytes, void* self) {
        Playing& playing = *static_cast<Playing*>(self);
        const std::span out(static_cast<Sint16*>(buffer), bytes / sizeof(Sint16));
        const std::span in(reinterpret_cast<const Sint16*>(playing.chunk->abuf),
                           playing.chunk->alen / sizeof(Sint16));
        // Counted in samples, not frames: pitch 1 steps by 2, and pitch 2 steps by 4, which skips
        // every other frame and plays twice as fast.
        const std::size_t stride = kChannels * std::max<std::size_t>(1, std::lround(playing.pitch));
        // Read once, so that the whole buffer has one volume even if the setter runs meanwhile.
        const float volume = playing.volume;
        for (Muffler& muffler : playing.mufflers)
            muffler.aimAt(playing.muffling ? playing.muffling->load() : 0);

        for (std::size_t frame = 0; frame < out.size(); frame += kChannels, playing.position += stride) {
            // Wraps before reading, as the last step may have gone past the end. The remainder is
            // kept, so a fast loop does not drift.
            if (playing.loops) playing.position %= in.size();
            for (std::size_t side = 0; side < kChannels; ++side) {
                const float sample =
                    playing.position < in.size() ? static_cast<float>(in[playing.position + side]) : 0.f;
                out[frame + side] = static_cast<Sint16>(playing.mufflers[side].filter(sample) * volume);
            }
        }
        // Past the end the buffer was filled with zeros. The channel itself goes on looping, so
        // this flag is the sole sign that the clip is over.
        if (!playing.loops && playing.position >= in.size()) playing.hasEnded = true;
    }

    Voice voice = 0;
    /// A stream reads from its bytes.
    Engine::AudioClipPtr clip;
    AudioGroup group = AudioGroup::Effects;
    float gain = 1;
    bool loops = false;
    Mix_Music* stream = nullptr;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;

    std::atomic<float> volume = 0;
    std::atomic<float> pitch = 1;
    std::atomic<bool> hasEnded = false;
    const std::atomic<float>* muffling = nullptr;

    // The mixer's thread alone uses these.
    std::size_t position = 0;
    // One for each side, because a filter remembers the samples before.
    std::array<Muffler, kChannels> mufflers;
};

SdlAudio::SdlAudio() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    isOpen_ = openDevice();
    if (!isOpen_) {
        Log::warning("There is no sound device, so the game is silent: {}", SDL_GetError());
        // The override priority beats a driver chosen through the environment. The hint is reset
        // afterwards, so it applies to this one attempt.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        isOpen_ = openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (isOpen_) Mix_AllocateChannels(kMostSounds);
}

SdlAudio::~SdlAudio() {
    if (!isOpen_) return;
    // The playings call the mixer as they are destroyed, so they must go while it is still open.
    playing_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns 0 when nothing is played: no device, no free channel or a clip that cannot be loaded.
// Real voices start at 1.
SdlAudio::Voice SdlAudio::play(const Engine::AudioClipPtr& clip, AudioGroup group, float gain, bool loop) {
    if (!isOpen_) return 0;
    // Frees the channels of ended clips, which would otherwise stay busy, before a free one is
    // looked for. Music that will be streamed needs a free channel here too.
    std::erase_if(playing_, [](const auto& playing) { return playing->isOver(); });
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;

    auto playing = std::make_unique<Playing>();
    playing->clip = clip;
    playing->group = group;
    playing->gain = gain;
    playing->loops = loop;
    if (group == AudioGroup::Dialogue) playing->muffling = &muffling_;

    SDL_RWops* file = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
    // The mixer has a single stream. Long music that starts while another stream plays is
    // therefore decoded whole, like a short clip.
    if (group == AudioGroup::Music && clip->length > kLongestUnstreamed && !Mix_PlayingMusic()) {
        playing->stream = Mix_LoadMUS_RW(file, SDL_TRUE);
    } else {
        playing->chunk = Mix_LoadWAV_RW(file, SDL_TRUE);
    }
    // An empty chunk is refused as well: render would otherwise take a remainder by zero when
    // looping.
    if (!playing->stream && (!playing->chunk || playing->chunk->alen == 0)) {
        Log::error("sound loading error: {}: {}", clip->name, Mix_GetError());
        return 0;
    }

    // Volume starts at 0, so it has to be set before the first buffer is rendered.
    applyVolume(*playing);
    if (playing->stream) {
        Mix_PlayMusic(playing->stream, loop ? -1 : 1);
    } else {
        // An effect that is registered first is in place for the very first buffer.
        Mix_RegisterEffect(channel, Playing::render, nullptr, playing.get());
        playing->channel = Mix_PlayChannel(channel, playing->chunk, -1);
    }
    playing->voice = ++lastVoice_;
    playing_.push_back(std::move(playing));
    return lastVoice_;
}

void SdlAudio::stop(Voice voice) {
    std::erase_if(playing_, [voice](const auto& playing) { return playing->voice == voice; });
}

void SdlAudio::setGain(Voice voice, float gain) {
    if (Playing* playing = find(voice)) {
        playing->gain = gain;
        applyVolume(*playing);
    }
}

void SdlAudio::setPitch(Voice voice, float pitch) {
    if (Playing* playing = find(voice)) playing->pitch = pitch;
}

void SdlAudio::setMusicVolume(float decibels) {
    musicGain_ = gainOf(decibels);
    for (const auto& playing : playing_) applyVolume(*playing);
}

void SdlAudio::setSoundVolume(float decibels) {
    soundGain_ = gainOf(decibels);
    for (const auto& playing : playing_) applyVolume(*playing);
}

SdlAudio::Playing* SdlAudio::find(Voice voice) const {
    const auto found = std::ranges::find(playing_, voice, &Playing::voice);
    return found == playing_.end() ? nullptr : found->get();
}

void SdlAudio::applyVolume(Playing& playing) const {
    // Every group but Music follows the sound volume. A stream also needs the mixer told, in steps
    // of 128: 0.5 becomes 64.
    playing.volume = playing.gain * (playing.group == AudioGroup::Music ? musicGain_ : soundGain_);
    if (playing.stream) Mix_VolumeMusic(static_cast<int>(std::lround(playing.volume * MIX_MAX_VOLUME)));
}

}  // namespace Tovrane
