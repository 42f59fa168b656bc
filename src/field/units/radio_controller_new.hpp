#pragma once

#include "core/foundation/singleton.hpp"
#include "engine/audio.hpp"

#include <string>
#include <vector>

namespace Tovrane {

/// The sound of a duty: a background of radio chatter, and the units' voices, which silence it.
class RadioControllerNew : public Singleton<RadioControllerNew> {
public:
    void play();
    /// Until `play`, chatter is silent and voice lines are dropped.
    void mute();
    /// Plays one of the takes of the clip family `id`, cutting off a line that is still playing.
    void playSound(const std::string& id, const std::string& voiceFolder);
    /// Plays the first take of the clip family `id` that exists, without a voice folder.
    void playSoundOne(const std::string& id);
    /// Calls out squad number `teamno`, the clips of `id` giving the numbers.
    void playTeam(const std::string& id);

    bool muted() const { return muted_; }
    const Engine::AudioSource& chatterSource() const { return background_; }
    const Engine::AudioSource& voiceSource() const { return rvoice_; }

    /// The clips of the last squad call-out: "team", the number, "reporting".
    std::vector<Engine::AudioClipPtr> teamSounds;
    /// The squad number that `playTeam` calls out, as the player typed it.
    std::string teamno;

protected:
    void start() override;
    void update() override;

private:
    void playRandomChatter();
    /// Silences the chatter for the voice.
    void speak(Engine::AudioClipPtr clip);

    Engine::AudioSource background_;
    Engine::AudioSource rvoice_;

    std::vector<Engine::AudioClipPtr> chatter_;
    int lastChatter_ = 0;
    bool muted_ = true;
};

}  // namespace Tovrane
