/*
 * Plays a call in the incident window: it types out lines, plays voices and ambience, and offers
 * the player's replies. A line goes through `print` and `printQuote`, which start the typing that
 * `update` advances; when it is done, `printFinish` runs the line's actions and `getNext` picks a
 * caller's reply, a set of options or the end. `optionChosen` leads back to `print`. `rolling` on
 * the conversation marks a call in progress and `actionHangup` clears it, so code that runs after
 * a line's actions has to check it again.
 */
#include "incidents/calls/talk_details_panel.hpp"

#include <algorithm>

#include "citymap/view/camera_work.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "field/units/radio_controller_new.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/on_end_parser.hpp"
#include "incidents/calls/resources_loader.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"

namespace Tovrane {

namespace {

using Speaker = Transcript::Speaker;

// The typing pace without a recording: 100 characters take 3 seconds.
constexpr float kUnvoicedSecondsPerCharacter = 0.03f;
constexpr float kCharactersOfPause = 7;
constexpr float kSkipSpeedUp = 5;
constexpr float kReplySeconds = 6;
constexpr float kCrossFadeSeconds = 0.5f;
constexpr float kCoordinateJitter = 0.01f;                              // degrees
constexpr std::array kMufflings{800.f, 950.f, 1100.f, 1300.f, 1500.f};  // hertz

constexpr std::size_t kLongestLabel = 100;
constexpr std::size_t kEarliestCut = 70;

void slowDownForTalk() {
    GameManager::instance->SetTimeSpeedMx(GameSpeed::kSlow, true);
}

/// The clock and the radio make way for a call.
void takeTheFloor() {
    if (RadioControllerNew::instance) RadioControllerNew::instance->mute();
    slowDownForTalk();
}

void yieldTheFloor() {
    GameManager::instance->SetTimeSpeedMx(GameManager::instance->lastTimeSpeed, false);
    if (RadioControllerNew::instance) RadioControllerNew::instance->play();
}

// Compares addresses, so only this very conversation object leaves the list of calls being
// located.
void stopLocating(const Conversation& call) {
    std::erase_if(GameManager::instance->unlocalizedCalls,
                  [&](const auto& other) { return other.get() == &call; });
}

}  // namespace

// The button keeps a plain pointer to the line, so the conversation must outlive it.
TalkButton::TalkButton(ConversationElement& line) : element(&line), text(line.getButtonText()) {
    // Lengths are counted in decoded characters, not bytes, so the cut can't fall inside a
    // multi-byte one.
    const std::u32string label = Text::decode(text);
    if (label.size() <= kLongestLabel) return;
    const std::size_t gap = label.find_last_of(U" ,.\n");
    const bool isUsable = gap != std::u32string::npos && gap >= kEarliestCut;
    text = Text::encode(label.substr(0, isUsable ? gap : kEarliestCut - 1)) + " [...]";
}

Ref<TalkDetailsPanel> TalkDetailsPanel::open(const std::shared_ptr<Conversation>& conversation,
                                             Ref<IncidentWindow> window) {
    auto& panel = Engine::scene().create<TalkDetailsPanel>(conversation, window);
    panel.attachTo(window);
    panel.startConversation();
    return &panel;
}

TalkDetailsPanel::TalkDetailsPanel(std::shared_ptr<Conversation> conversation, Ref<IncidentWindow> window)
    : conversation_(std::move(conversation)),
      incident_(conversation_->incident()),
      window_(std::move(window)) {
    // Picked once per panel, so the caller sounds the same throughout the call.
    if (mumble()) muffling_ = Engine::looksRandom().pick(kMufflings);
}

bool TalkDetailsPanel::mumble() const {
    const std::string& id = conversation_->id;
    return PreferencesEdit::instance->muffleDialogs && id.starts_with("gen") && id != "gen12";
}

void TalkDetailsPanel::startConversation() {
    takeTheFloor();
    window_->setLocalizer();
    setBackgroundSound(ResourcesLoader::openingAmbience(conversation_->id), 1);
    conversation_->rolling = true;
    print(*conversation_->start);
}

// A muted loop still counts as playing, so both conditions are needed to tell whether anything can
// be heard.
bool TalkDetailsPanel::isAudible() const {
    const auto sounds = [](const auto& source) { return source.isPlaying() && !source.isMuted(); };
    return sounds(voice_) || std::ranges::any_of(ambience_, sounds);
}

void TalkDetailsPanel::putOnHold() {
    if (!conversation_->rolling) return;
    onHold_ = true;
    // The voice is stopped for good, while the loops run on muted so that `resume` has only to
    // unmute them.
    voice_.stop();
    for (Engine::AudioSource& loop : ambience_) loop.setMuted(true);
}

void TalkDetailsPanel::resume() {
    for (Engine::AudioSource& loop : ambience_) loop.setMuted(false);
    takeTheFloor();
}

void TalkDetailsPanel::update() {
    // The first update after `putOnHold` is what ends the hold. The flag is cleared even if the
    // call has ended meanwhile, but then nothing is resumed.
    if (std::exchange(onHold_, false) && conversation_->rolling) resume();
    stepAmbience();
    showLocating();
    if (!conversation_->rolling) return;
    // Typing waits while the game is paused. A line that finishes here may fill `options_`, so the
    // check below can apply in the same frame.
    if (typing_ && !GameManager::instance->gamePaused) stepTyping();
    if (!options_.empty()) stepReplyTime();
}

// Saying a line

void TalkDetailsPanel::print(ConversationElement& line) {
    if (line.isOperator) {
        printOperator(line);
    } else {
        printCaller(line);
    }
}

void TalkDetailsPanel::printCaller(ConversationElement& line) {
    // Stores the line shown before as the origin of this one and makes this one current, in a
    // single step.
    line.cameHereFrom = std::exchange(currentElement_, &line);
    printQuote(line, Speaker::Caller, true);
}

void TalkDetailsPanel::printOperator(ConversationElement& line) {
    line.cameHereFrom = std::exchange(currentElement_, &line);
    line.wasClicked = true;
    // Remembers that the closing line has been said; `sayEnd` relies on it to hang up instead of
    // repeating the line.
    endSaid_ = endSaid_ || line.id == LineId::kEnd;
    // Clearing the voice also makes the line type at the unvoiced pace.
    if (PreferencesEdit::instance->muteOperator) line.voice = nullptr;
    printQuote(line, Speaker::Operator, true);
}

void TalkDetailsPanel::printQuote(const ConversationElement& line, Speaker speaker, bool registered) {
    // Set anew for each quote, because a caller's muffling would otherwise stay on for the
    // operator.
    Engine::audio().setMuffling(speaker == Speaker::Caller ? muffling_ : 0);
    voice_.play(line.voice);
    if (!line.bgsound.empty()) setBackgroundSound(line.bgsound, 0);

    const std::string quote = "- " + Text::trim(line.getConvText());
    Log::info("PRINT for: {}", quote);
    transcript_.begin(speaker, quote);
    const auto length = static_cast<float>(transcript_.lastLength());
    const bool isVoiced = line.voice && line.voice->length > 0;
    // A recording sets the pace so that text and voice end together: 6 seconds for 120 characters
    // give 0.05 seconds each. With quick quotes the progress starts at the full length, leaving
    // only the pause.
    typing_ = Typing{
        .secondsPerCharacter = isVoiced ? line.voice->length / length : kUnvoicedSecondsPerCharacter,
        .progress = PreferencesEdit::instance->quickQuotes ? length : 0,
        .registered = registered,
    };
    changed.raise();
}

void TalkDetailsPanel::stepTyping() {
    const auto length = static_cast<float>(transcript_.lastLength());
    const float step = Engine::clock().deltaTime / typing_->secondsPerCharacter;
    // Skipping speeds up the text but not the pause after it: progress is capped at `length`, and
    // from there on it grows at the normal rate.
    const bool isHurried = typing_->skipping && typing_->progress < length;
    typing_->progress =
        isHurried ? std::min(typing_->progress + step * kSkipSpeedUp, length) : typing_->progress + step;
    if (transcript_.reveal(static_cast<std::size_t>(std::min(typing_->progress, length)))) changed.raise();

    if (typing_->progress < length + kCharactersOfPause) return;
    // The line isn't over until its recording is, except with quick quotes.
    if (voice_.isPlaying() && !PreferencesEdit::instance->quickQuotes) return;
    conversation_->wholeText = transcript_.richText();
    // `typing_` is emptied before the call, because `printFinish` may start the next line and set
    // it again; clearing it afterwards would wipe out that line.
    printFinish(std::exchange(typing_, std::nullopt)->registered);

    // The tutorial sets the speed itself while it explains the call.
    const bool isExplained =
        tutorial().state == TUTORIAL_PHASE::CALL || tutorial().state == TUTORIAL_PHASE::CONVERSATION;
    // Undoes the speed-up of `skipDialog`. A line whose actions hung up is left out, as hanging up
    // has already handled the game's speed.
    if (conversation_->rolling && GameManager::instance->timeSpeed != GameSpeed::kSlow && !isExplained) {
        slowDownForTalk();
    }
}

void TalkDetailsPanel::skipDialog() {
    // Only the end of a line slows the game down again, so there has to be one.
    if (!conversation_->rolling || tutorial().isRolling() || !typing_) return;
    typing_->skipping = true;
    // The same factor as for the text, so voice and typing stay together.
    voice_.setPitch(kSkipSpeedUp);
    GameManager::instance->SetTimeSpeedMx(GameSpeed::kNormal, true);
}

// What follows a line

void TalkDetailsPanel::printFinish(bool registered) {
    // Reminders end here: they run no actions and leave the offered options as they are.
    if (!registered) return;
    OnEndParser::parse(currentElement_->actionOnEnd, this, *incident_);
    currentElement_->addAARs();
    // The actions above may have hung up, in which case no further line may start.
    if (conversation_->rolling) getNext();
}

void TalkDetailsPanel::getNext() {
    const ConversationElement& line = *currentElement_;
    // The caller replies without the player's help, except in self-talk, where the code goes on to
    // offer options instead.
    if (line.isOperator && !line.answers.empty() && !Preferences::selfTalk) {
        if (ConversationElement* reply = Conversation::drawReplyTo(line)) printCaller(*reply);
        return;
    }

    for (ConversationElement* option : Conversation::optionsAfter(line)) options_.emplace_back(*option);
    if (options_.empty()) return sayEnd();
    // The id passed on belongs to the line, not to the button, so it stays valid when
    // `optionChosen` clears `options_`.
    if (options_.size() == 1 && Preferences::autoOneAnswer) return optionChosen(options_.front().element->id);
    noAnswerFor_ = 0;
    remindersGiven_ = 0;
    changed.raise();
    tutorial().notifyAction(TUTORIALACTION::FIRSTOPTION);
}

void TalkDetailsPanel::sayEnd() {
    ConversationElement* end = conversation_->lce.find(LineId::kEnd);
    // Reached twice in a call that says its closing line: the first time prints it, and when it
    // has finished with nothing to follow, `endSaid_` is set and the call hangs up.
    if (end && end->wasRead && !endSaid_) {
        printOperator(*end);
    } else {
        actionHangup();
    }
}

void TalkDetailsPanel::optionChosen(const std::string& lineId) {
    const auto chosen =
        std::ranges::find(options_, lineId, [](const auto& option) { return option.element->id; });
    // Ids that aren't on offer are ignored, so a second click after `options_` has been cleared
    // does nothing.
    if (chosen == options_.end()) return;
    // Taken before `options_.clear()`, which invalidates `chosen` but not the line itself.
    ConversationElement& line = *chosen->element;
    Engine::analytics().logEvent("DIALOG_" + conversation_->id, line.id, line.getButtonText());
    options_.clear();
    slowDownForTalk();
    print(line);
}

void TalkDetailsPanel::stepReplyTime() {
    // Waiting time doesn't count while the game stands still, while a voice is heard or in
    // self-talk.
    if (GameManager::instance->getGameTimeDelta() == 0 || voice_.isPlaying() || Preferences::selfTalk) return;
    noAnswerFor_ += Engine::clock().deltaTime;
    if (noAnswerFor_ <= kReplySeconds) return;

    static constexpr std::array kReminders{LineId::kReminder, LineId::kSecondReminder};
    // More than 6 seconds of silence bring the first reminder, another 6 the second, and another 6
    // end the call.
    if (remindersGiven_ == kReminders.size()) {
        ignoreConversation();
        // Set after `ignoreConversation`, so this is the value that remains whatever the steps in
        // there have stored.
        incident_->wayResolved = ResolveType::TIMEOUT;
        return;
    }
    // Passed as not registered, and `currentElement_` stays put, so the reply options still belong
    // to the line before.
    printQuote(conversation_->getElementByID(kReminders[remindersGiven_++]), Speaker::Caller, false);
    noAnswerFor_ = 0;
    // With two reminders the count goes from 1 to 2 % 2 = 0, so the limit above isn't reached.
    if (tutorial().isRolling()) remindersGiven_ %= kReminders.size();  // its caller never gives up
}

// Ambience

void TalkDetailsPanel::setBackgroundSound(const std::string& filename, float startvol) {
    if (!conversation_->rolling) return;  // nothing would stop the loop any more
    // Two sources take turns: the new sound gets the other one, while the old sound keeps its own
    // and is faded out by `stepAmbience`.
    currentAmbience_ = 1 - currentAmbience_;
    ambience_[currentAmbience_].setVolume(startvol);
    ambience_[currentAmbience_].play(ResourcesLoader::getAudioClip(filename, conversation_->loadedFromPath),
                                     true);
}

void TalkDetailsPanel::stepAmbience() {
    // The share of full volume to move in this frame: 0.1 / 0.5 = 0.2, so a full fade takes five
    // such frames.
    const float step = Engine::clock().deltaTime / kCrossFadeSeconds;
    for (std::size_t i = 0; i < ambience_.size(); ++i) {
        ambience_[i].setVolume(ambience_[i].volume() + (i == currentAmbience_ ? step : -step));
    }
}

// Locating and ending

void TalkDetailsPanel::showLocating() const {
    if (conversation_->timeLeftToLocalize <= 0 || GameManager::instance->getGameTimeDelta() == 0) return;
    // The offset is drawn again on each update, up to 0.01 degrees either way, so the figures
    // flicker while the call is being located.
    const auto roughly = [](double degrees) {
        return degrees + Engine::looksRandom().range(-kCoordinateJitter, kCoordinateJitter);
    };
    window_->showLocalizing(
        conversation_->getLocalizingProgres(),
        fmt::format("lat: {:.6f} lon: {:.6f}", roughly(incident_->lat), roughly(incident_->lon)));
}

void TalkDetailsPanel::actionSetLocation() {
    // Locating happens once per panel; later requests do nothing.
    if (std::exchange(located_, true)) return;
    GameManager& game = *GameManager::instance;
    stopLocating(*conversation_);
    conversation_->timeLeftToLocalize = 0;

    // Stored now, because the branch below creates a marker and the last step still needs to know
    // how things stood before.
    const bool needsMarker = !incident_->marker();
    // A positive search area means that the place is known only roughly: no marker is set here and
    // a search is created instead.
    const bool isSearch = incident_->ofType->searchArea > 0;
    if (needsMarker && !isSearch) {
        const Ref<ReportBase> marker = game.createReportBase(incident_);
        marker->visual.blink();
        CameraWork::instance->follow(marker, false);
    }
    window_->setAddress();
    window_->showCallAll();
    checkCloseButtons();
    if (needsMarker && isSearch) game.selectSearch(ReportsGenerator::createSearch(incident_));
}

void TalkDetailsPanel::actionHangup() {
    Log::warning("actionHangup!");
    options_.clear();
    tutorial().notifyAction(TUTORIALACTION::CONVERSATIONEND);
    // Drops a line that is still being typed, so its end actions won't run.
    typing_.reset();
    // Hanging up can be asked for more than once, but the notice is added only when the call was
    // still in progress.
    if (std::exchange(conversation_->rolling, false)) {
        transcript_.addNotice(WendraxManager::Get("TalkDetailsPanel.Title.ConversationEnd"));
    }
    if (!onHold_) yieldTheFloor();  // otherwise another call may have it
    // The voice isn't stopped here, so a last line can finish sounding; `ignoreConversation` stops
    // it itself.
    for (Engine::AudioSource& loop : ambience_) loop.stop();
    checkCloseButtons();
    changed.raise();
}

void TalkDetailsPanel::ignoreConversation() {
    Log::warning("ignoreConversation");
    tutorial().notifyAction(TUTORIALACTION::IGNORE);
    // Logged with the current line and the waiting time in milliseconds: 6.2 seconds give 6200.
    Engine::analytics().logEvent("DIALOG_" + conversation_->id, "IGNORED", currentElement_->id,
                                 static_cast<long>(noAnswerFor_ * 1000));
    // An ignored call must leave the list, or it would remain among those being located.
    stopLocating(*conversation_);
    actionHangup();
    voice_.stop();
    GameManager::instance->hideDisplayed();
    incident_->ReactionIgnore();
}

void TalkDetailsPanel::checkCloseButtons() const {
    // Called both after locating and after hanging up, so closing is offered by whichever comes
    // second.
    if (located_ && !conversation_->rolling) window_->offerClose();
}

}  // namespace Tovrane
