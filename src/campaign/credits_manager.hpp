#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/singleton.hpp"
#include "engine/audio.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

/// Plays the title card of a chapter, and the end credits as a run of such cards.
class CreditsManager : public Singleton<CreditsManager> {
public:
    struct Card {
        std::string title;
        std::string subtitle;

        bool operator==(const Card&) const = default;
    };

    /// Real seconds for one card, and for the picture after the last.
    static constexpr float secondsPerAnim = 5;
    static constexpr float kPictureSeconds = 3;

    /// Plays the chapter's card, then either loads the game scene or uncovers the present one.
    void LoadChapterAnimation(int chapterNo, bool loadGameScene);
    void showCredits();
    void HideCredits();

    /// Cuts a text of "<b>heading</b>body" sections into cards.
    static std::vector<Card> cutIntoCards(std::string_view credits);

    /// The full-screen canvas, which shows `card` or else the closing picture.
    bool canvasShown = false;
    bool pictureShown = false;
    Card card;
    bool playingCredits = false;

    /// Any of the above has changed.
    Engine::Signal<> changed;
    /// A new card is up, even one that reads like the last.
    Engine::Signal<> cardStarted;
    /// The menu's music is to stop (true) or go on (false).
    Engine::Signal<bool> musicTaken;

private:
    void update() override;

    void PlayChapterAnimator(Card next);
    Routine endChapterCard(bool loadGameScene);
    Routine playCredits();

    Engine::AudioSource audioSource_{Engine::AudioGroup::Music};
};

}  // namespace Tovrane
