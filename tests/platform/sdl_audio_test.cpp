/*
 * Listens to the finished mix of the SDL audio adapter and judges by numbers whether the right
 * sound, volume, pitch and muffling come out. A Recorder collects the left channel from the
 * mixer's callback while the test's thread waits for enough samples. The helpers then reduce the
 * samples to energy, likeness to a known clip, or brightness, and the tests compare those values.
 * No sound device is needed, because the fixture asks SDL for a driver that does not exist.
 */
#include "platform/sdl_audio.hpp"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <numeric>

#include <SDL_mixer.h>

#include "core/content/asset_bundle_manager.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "support/built_archives.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {
namespace {

using Engine::AudioGroup;
using Samples = std::vector<double>;

constexpr int kRate = SdlAudio::kSampleRate;

// Left and right samples alternate, two bytes each, so every second one is kept: 8 bytes hold 4
// samples and give 2.
Samples leftSideOf(const Uint8* stereo, std::size_t bytes) {
    Samples left;
    for (std::size_t i = 0; i < bytes / sizeof(Sint16); i += 2)
        left.push_back(reinterpret_cast<const Sint16*>(stereo)[i]);
    return left;
}

/// What goes to the speakers, from construction on.
class Recorder {
public:
    // SDL_mixer keeps a single such callback, so two recorders must not be alive at once.
    Recorder() { Mix_SetPostMix(append, this); }
    ~Recorder() { Mix_SetPostMix(nullptr, nullptr); }

    /// Waits for that much more of the mix, and gives all of it.
    Samples take(float seconds) {
        std::unique_lock lock(mutex_);
        // Counted from what is already there, so time that passed before the call does not shorten
        // the wait. The wait gives up the lock, which lets append add samples, and the minute
        // turns a silent mixer into a failure instead of a hang.
        const auto wanted = samples_.size() + static_cast<std::size_t>(seconds * kRate);
        EXPECT_TRUE(
            grown_.wait_for(lock, std::chrono::minutes(1), [&] { return samples_.size() >= wanted; }));
        return samples_;
    }

private:
    // Called by the mixer on its own thread, hence the lock around the shared samples.
    static void append(void* self, Uint8* mix, int bytes) {
        auto& recorder = *static_cast<Recorder*>(self);
        const std::lock_guard lock(recorder.mutex_);
        std::ranges::copy(leftSideOf(mix, bytes), std::back_inserter(recorder.samples_));
        recorder.grown_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable grown_;
    Samples samples_;
};

Samples decoded(const Engine::AudioClip& clip) {
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size())), 1);
    // SDL_mixer has converted the chunk to the format of the opened mixer, so it can be compared
    // with the mix directly. The samples are copied before the chunk is freed.
    Samples samples = leftSideOf(chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    return samples;
}

double energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

/// From 0 to 1: how like the sound's first second the mix is, at the best of the buffer starts.
double likeness(const Samples& mix, Samples sound) {
    // A sound starts at the beginning of a mixer buffer, so trying multiples of this size finds
    // its start without testing each sample.
    constexpr std::size_t kSmallestBuffer = 256;
    // A shorter sound is padded with silence. The mix must be at least as long, or the loop never
    // runs and the result is 0.
    sound.resize(kRate);
    double best = 0;
    for (std::size_t at = 0; at + sound.size() <= mix.size(); at += kSmallestBuffer) {
        const auto from = mix.begin() + static_cast<std::ptrdiff_t>(at);
        const Samples part(from, from + static_cast<std::ptrdiff_t>(sound.size()));
        const double shared = std::inner_product(part.begin(), part.end(), sound.begin(), 0.0);
        // Dividing by both energies cancels the volume, so a quiet copy is as like as a loud one.
        // The 1 keeps silence from dividing zero by zero.
        best = std::max(best, shared / std::sqrt(energy(part) * energy(sound) + 1));
    }
    return best;
}

/// The share of the energy in fast changes, which muffling takes away.
double brightness(const Samples& samples) {
    Samples changes(samples.size());
    std::adjacent_difference(samples.begin(), samples.end(), changes.begin());
    // Steady samples 1, 1, 1, 1 change by 1, 0, 0, 0 and give 0.25; alternating 1, -1, 1, -1
    // change by 1, -2, 2, -2 and give 3.25. The input must not be silent.
    return energy(changes) / energy(samples);
}

class Speakers : public DutyTest {
protected:
    Speakers() {
        // Has to be set before SdlAudio is constructed, which then finds no device.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        options.ports.audio = std::make_shared<SdlAudio>();
        relaunch();
        openBuiltArchives();
    }

    static Engine::AudioClipPtr clip(const char* name) {
        return AssetBundleManager::instance->assetBundle->clip(name);
    }

    /// The mix while the sound plays alone.
    static Samples hear(const Engine::AudioClipPtr& sound, AudioGroup group, float seconds = 0.8f,
                        float pitch = 1) {
        Engine::AudioSource source(group);
        // Recording starts before play, so the beginning is not missed. Declared after the source,
        // the recorder is also destroyed first.
        Recorder recorder;
        source.play(sound);
        source.setPitch(pitch);
        return recorder.take(seconds);
    }
};

TEST_F(Speakers, AnAnsweredCallIsHeardEvenWithoutASoundDevice) {
    EXPECT_TRUE(wasLogged("There is no sound device"));
    openGameScene();
    startEmptyDuty();
    const auto call = game().scenarioConversations->loadConversationByID("89");
    Recorder recorder;
    duty().newCallAnswered(call);
    const Samples mix = recorder.take(1.2f);

    const Samples greeting = decoded(*call->start->voice);
    EXPECT_NEAR(call->start->voice->length, static_cast<double>(greeting.size()) / kRate, 0.01);
    EXPECT_GT(likeness(mix, greeting), 0.9);
    // A different clip must score low, which shows that the measure really tells voices apart.
    EXPECT_LT(likeness(mix, decoded(*clip("c89_open"))), 0.3);
}

TEST_F(Speakers, EachVolumeGovernsItsOwnGroups) {
    const auto loop = clip("c89_0");
    const auto music = Engine::loadClip("Audio/Music/Menu");
    const double full = energy(hear(loop, AudioGroup::Effects));

    Engine::audio().setSoundVolume(-10);
    Engine::audio().setMusicVolume(Engine::AudioPort::kSilence);
    // Ten decibels less leave 10^(-10/10) = 0.1 of the energy. Silencing the music at the same
    // time must not change this.
    EXPECT_NEAR(energy(hear(loop, AudioGroup::Effects)) / full, 0.1, 0.04);
    EXPECT_EQ(energy(hear(music, AudioGroup::Music, 0.4f)), 0);

    Engine::audio().setSoundVolume(Engine::AudioPort::kSilence);
    Engine::audio().setMusicVolume(0);
    EXPECT_GT(energy(hear(music, AudioGroup::Music, 0.4f)), 0);
    // Dialogue follows the sound volume, as effects do, and not the music volume.
    EXPECT_EQ(energy(hear(loop, AudioGroup::Dialogue, 0.2f)), 0);
}

TEST_F(Speakers, DialogueCanBeMuffledAndHurried) {
    const auto voice = clip("c89_open");
    const double clear = brightness(hear(voice, AudioGroup::Dialogue));
    const Samples hurried = hear(voice, AudioGroup::Dialogue, voice->length / 5 + 0.3f, 5);
    EXPECT_GT(brightness(hurried), 4 * clear);
    // At five times the speed a voice of 2 seconds ends after 0.4 and is recorded for 0.7, so the
    // last tenth of a second must be silent.
    EXPECT_EQ(energy({hurried.end() - kRate / 10, hurried.end()}), 0);

    Engine::audio().setMuffling(800);
    EXPECT_LT(brightness(hear(voice, AudioGroup::Dialogue)), clear / 2);
    // Muffling applies to dialogue alone: the same voice played as an effect keeps most of its
    // brightness.
    EXPECT_GT(brightness(hear(voice, AudioGroup::Effects)), clear / 1.5);
}

}  // namespace
}  // namespace Tovrane::Testing
