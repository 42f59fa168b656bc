#pragma once

#include "engine/audio.hpp"

#include <memory>

namespace Tovrane {

class Conversation;

/// The ringing telephone: holds the waiting call until the player takes it or its time is up.
class NewCallInd {
public:
    static constexpr float TIME_TO_ANSWER = 10.f;  // game seconds

    /// Replaces a call that is still ringing.
    void newCall(std::shared_ptr<Conversation> call);
    /// The player picks up.
    void newCallAnswered();
    void hideIndicator();
    /// One frame of `dt` game seconds.
    void iterate(float dt);

    bool hidden = true;
    /// Game seconds left to answer.
    float timeLeft = 0;
    /// The call that rings, or rang last.
    std::shared_ptr<Conversation> conversation;

private:
    Engine::AudioSource ring_;
};

}  // namespace Tovrane
