/*
 * Prepares a line's text for display. The part in braces is the button label and the rest is what
 * is spoken, so getButtonText and getConvText cut the same text in opposite ways and then fill its
 * blanks. Both need the conversation to have its incident, which supplies the address.
 */
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {

namespace {

constexpr std::string_view kPlateLetters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
constexpr int kPlateLetterCount = 3;
constexpr int kLowestPlateNumber = 100;
constexpr int kHighestPlateNumber = 99'999;
constexpr int kYoungestAge = 65;
constexpr int kOldestAge = 96;

/// Rewrites each row of the text that has a part from its first "{" to its last "}".
template <class Rewrite>
std::string rewriteBraces(const std::string& text, Rewrite rewrite) {
    // Works row by row, so a label cannot run over a line break. Every row gets a newline, and the
    // last one is taken off at the end.
    std::string result;
    for (const std::string& row : Text::split(text, '\n')) {
        const std::size_t open = row.find('{');
        const std::size_t close = row.rfind('}');
        result += (close != std::string::npos && open < close ? rewrite(row, open, close) : row) + '\n';
    }
    result.pop_back();
    return result;
}

}  // namespace

ConversationElement::ConversationElement(Conversation& parent, const std::string& lineId)
    : conversation(&parent) {
    id = lineId;
    // Stays visible when another line names this id but the dialog never defines it.
    text = "EMPTY ID: " + lineId;
}

void ConversationElement::addAnswerByAttribute(const std::string& lineId) {
    if (!lineId.empty() && lineId != "-1") answers.push_back(&conversation->getElementByID(lineId));
}

std::string ConversationElement::getConvText() const {
    // "{Ask} Where are you?" becomes " Where are you?", with the space after the brace kept.
    std::string shown = rewriteBraces(text, [](const std::string& row, std::size_t open, std::size_t close) {
        return row.substr(0, open) + row.substr(close + 1);
    });
    shown = Text::replaceAll(shown, "[[ADDRESS]]", conversation->reportInstance->address);
    // The check avoids a draw for text without the blank. One plate fills all its places in the
    // line.
    if (Text::contains(shown, "[[PLATES]]")) shown = Text::replaceAll(shown, "[[PLATES]]", getRandomPlates());
    if (Text::contains(shown, "[[AGE]]")) {
        const int age = Engine::random().between(kYoungestAge, kOldestAge);
        shown = Text::replaceAll(shown, "[[AGE]]", std::to_string(age));
    }
    return shown;
}

std::string ConversationElement::getButtonText() const {
    const std::string label =
        rewriteBraces(text, [](const std::string& row, std::size_t open, std::size_t close) {
            // "{Ask} Where are you?" becomes "[Ask]". Rows without braces come through whole.
            return "[" + row.substr(open + 1, close - open - 1) + "]";
        });
    return Text::replaceAll(label, "[[ADDRESS]]", conversation->reportInstance->address);
}

std::string ConversationElement::getRandomPlates() {
    std::string plates;
    for (int i = 0; i < kPlateLetterCount; ++i) plates += Engine::random().pick(kPlateLetters);
    // Three letters and then three to five digits, such as KDM4821.
    return plates + std::to_string(Engine::random().between(kLowestPlateNumber, kHighestPlateNumber));
}

void ConversationElement::addAARs() const {
    conversation->reportInstance->addReportEntryByID(addToAAR);
}

}  // namespace Tovrane
