#include "campaign/credits_manager.hpp"

#include <fmt/format.h>

#include "core/duty/screens/management_screen.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/input.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"

namespace Tovrane {
namespace {

/// The eleventh section is a long list, which is spread over several cards.
constexpr std::size_t kLongListPiece = 20;
constexpr std::size_t kLinesPerCard = 4;

std::vector<std::string> nonEmptyPieces(std::string_view text, char separator) {
    auto pieces = Text::split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

void addListCards(std::vector<CreditsManager::Card>& cards, const std::string& heading,
                  const std::string& body) {
    const auto lines = nonEmptyPieces(body, '\n');
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (line % kLinesPerCard == 0)
            cards.push_back({fmt::format("{} {}", heading, line / kLinesPerCard + 1), ""});
        cards.back().subtitle += "\n" + lines[line];
    }
}

}  // namespace

std::vector<CreditsManager::Card> CreditsManager::cutIntoCards(std::string_view credits) {
    const auto pieces =
        nonEmptyPieces(Text::replaceAll(Text::replaceAll(credits, "<b>", "\f"), "</b>", "\f"), '\f');

    std::vector<Card> cards;
    std::size_t i = 0;
    while (i + 1 < pieces.size()) {
        const std::string heading = Text::replaceAll(pieces[i], ":", "");
        const std::string body = Text::replaceAll(pieces[i + 1], "---", "");
        if (heading == "\n\n" || body == "\n\n") {
            ++i;
            continue;
        }
        if (i == kLongListPiece) {
            addListCards(cards, heading, body);
        } else {
            cards.push_back({heading, body});
        }
        i += 2;
    }
    return cards;
}

void CreditsManager::PlayChapterAnimator(Card next) {
    card = std::move(next);
    canvasShown = true;
    changed.raise();
    cardStarted.raise();
}

void CreditsManager::LoadChapterAnimation(int chapterNo, bool loadGameScene) {
    PlayChapterAnimator({fmt::format("{} {}", WendraxManager::Get("newChapter.textLabel"), chapterNo),
                         WendraxManager::Get(fmt::format("chapterDesc_{}", chapterNo))});
    startRoutine(endChapterCard(loadGameScene));
}

Routine CreditsManager::endChapterCard(bool loadGameScene) {
    co_await Engine::seconds(secondsPerAnim);
    if (loadGameScene) {
        Engine::scene().load("Game");
    } else {
        canvasShown = false;
        changed.raise();
    }
}

void CreditsManager::showCredits() {
    if (playingCredits) return;
    playingCredits = true;
    managementScreen().fadeMusicOut();
    musicTaken.raise(true);
    audioSource_.play("Audio/Music/Credits", true);
    startRoutine(playCredits());
}

Routine CreditsManager::playCredits() {
    const auto cards = cutIntoCards(WendraxManager::Get("menu.credits"));
    for (const Card& next : cards) {
        PlayChapterAnimator(next);
        co_await Engine::seconds(secondsPerAnim);
    }
    pictureShown = true;
    changed.raise();
    co_await Engine::seconds(kPictureSeconds);
    HideCredits();
}

void CreditsManager::HideCredits() {
    if (!playingCredits) return;
    stopAllRoutines();
    audioSource_.stop();
    playingCredits = false;
    canvasShown = false;
    pictureShown = false;
    managementScreen().fadeMusicIn();
    musicTaken.raise(false);
    changed.raise();
}

void CreditsManager::update() {
    if (Engine::input().wasPressed(Engine::Key::Escape)) HideCredits();
}

}  // namespace Tovrane
