/*
 * Stores a line whole and counts how many of its characters show; lastLength_ keeps the newest
 * line's full length, so begin can tell a half-typed line from a finished one.
 */
#include "incidents/calls/transcript.hpp"

#include <algorithm>
#include <utility>

#include "engine/text.hpp"

namespace Tovrane {

void Transcript::begin(Speaker speaker, std::string text) {
    if (!lines_.empty() && lines_.back().shown < lastLength_) {
        Line& cut = lines_.back();
        cut.text = Text::slice(cut.text, 0, cut.shown) + "…";
        // The ellipsis is a character as well: a line cut at 5 becomes 6 long, so shown must rise
        // to 6 for it to appear.
        ++cut.shown;
    }
    lastLength_ = Text::length(text);
    lines_.push_back({speaker, std::move(text), 0});
}

bool Transcript::reveal(std::size_t characters) {
    const std::size_t shown = std::min(characters, lastLength_);
    return std::exchange(lines_.back().shown, shown) != shown;
}

void Transcript::addNotice(std::string text) {
    begin(Speaker::Nobody, std::move(text));
    reveal(lastLength_);
}

std::string Transcript::richText() const {
    std::string text;
    for (const Line& line : lines_) {
        const std::string shown = Text::slice(line.text, 0, line.shown) + "\n";
        text += line.speaker == Speaker::Caller ? "<color=#ff7777ff>" + shown + "</color>" : shown;
    }
    return text;
}

}  // namespace Tovrane
