/*
 * Plays calls line by line, either down each branch to look for faults or once at random to be
 * read. Both ways share say, which marks the lines as speaking one does, and linesAfter, which
 * lists what may follow; say has to come first, because the choice depends on its marks. The
 * Walker goes depth first, undoes the marks on its way back and joins equal situations under one
 * key, so that loops end. Over the finished graph it then looks for situations from which no
 * hang-up can be reached.
 */
#include "content/call_walk.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "engine/random.hpp"
#include "engine/text.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/on_end_parser.hpp"

namespace Tovrane::Testing {

namespace {

using Line = ConversationElement;
using Lines = std::vector<Line*>;

constexpr std::size_t kMostStates = 100'000;
constexpr int kLongestPlaythrough = 100;

/// Does to the call's lines what saying one does. True when it hangs up.
bool say(Line& line, Line* previous) {
    line.cameHereFrom = previous;
    // An operator line is used up once said. The mark is set before the actions run, so that
    // again->on=true in the line again itself can clear it.
    line.wasClicked = line.wasClicked || line.isOperator;
    bool hangsUp = false;
    for (const std::string& action : OnEndParser::split(line.actionOnEnd)) {
        const auto kind = OnEndParser::kindOf(action);
        hangsUp = hangsUp || kind == OnEndParser::Kind::Hangup;
        if (kind != OnEndParser::Kind::SwitchLine) continue;
        if (Line* target = line.conversation->lce.find(action.substr(0, action.find("->")))) {
            // Off and used up are the same mark: on=false sets it, on=true clears it.
            target->wasClicked = action.ends_with("false");
        }
    }
    return hangsUp;
}

bool awaitsReply(const Line& line) {
    return line.isOperator && !line.answers.empty();
}

// After an operator line with answers, an empty result means that no reply is left, and visit
// reports a dead end. Otherwise the end line steps in when there are no options, except after
// itself.
Lines linesAfter(const Line& line) {
    if (awaitsReply(line)) {
        Lines replies = line.answers;
        std::erase_if(replies,
                      [](const Line* reply) { return reply->wasClicked || reply->chanceToPlay <= 0; });
        return replies;
    }
    Lines options = Conversation::optionsAfter(line);
    Line* end = line.conversation->lce.find(LineId::kEnd);
    if (options.empty() && end && end != &line) options.push_back(end);
    return options;
}

class Walker {
public:
    explicit Walker(Conversation& call) : call_(call) {
        for (auto& [id, line] : call.lce) lines_.push_back(&line);
    }

    WalkResult run() {
        visit(*call_.start, nullptr);
        if (states_.size() >= kMostStates) result_.faults.insert("1: the call has too many ways through it");
        // Lines that lead only to a dead end, or to where the walk was cut off, would look like
        // traps too, so a walk with faults is not searched.
        if (result_.faults.empty()) findTraps();
        return result_;
    }

private:
    struct State {
        const Line* line;
        bool canEnd;
        std::vector<State*> next;
    };

    State& visit(Line& line, Line* previous) {
        std::vector<std::pair<bool, Line*>> before;
        for (const Line* other : lines_) before.emplace_back(other->wasClicked, other->cameHereFrom);

        result_.linesSaid.insert(line.id);
        const bool hangsUp = say(line, previous);
        // Stored before its followers are visited, so a loop meets its own key and stops. The
        // references kept in next stay valid because map nodes do not move.
        const auto [found, isNew] = states_.try_emplace(keyAt(line), State{&line, hangsUp});
        if (isNew && !hangsUp && states_.size() < kMostStates) {
            const Lines next = linesAfter(line);
            if (next.empty())
                result_.faults.insert(line.id + ": a dead end, with no reply left and no hang-up");
            for (Line* following : next) found->second.next.push_back(&visit(*following, &line));
        }

        // Puts back the marks of the whole call, so that the next branch starts from the same
        // situation.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            std::tie(lines_[i]->wasClicked, lines_[i]->cameHereFrom) = before[i];
        }
        return found->second;
    }

    /// All that decides how the call can go on from `line`. Lines that lie behind it for good are left out.
    std::string keyAt(const Line& line) {
        // If again leads to a, a leads to again, and neither is marked, the keys are "a 00" and
        // "again 00"; the second visit to a gives "a 00" once more.
        std::string key = line.id + ' ';
        for (const Line* other : linesAhead(line)) {
            key += other->wasClicked ? '1' : '0';
            if (leadsBack(*other) && other->cameHereFrom && other->cameHereFrom->cameHereFrom) {
                key += '(' + other->cameHereFrom->cameHereFrom->id + ')';
            }
        }
        if (line.cameHereFrom && call_.lce.contains(LineId::kBack)) key += line.cameHereFrom->id;
        return key;
    }

    static bool leadsBack(const Line& line) {
        return std::ranges::any_of(line.answers,
                                   [](const Line* answer) { return answer->id == LineId::kBack; });
    }

    const std::vector<const Line*>& linesAhead(const Line& from) {
        auto& ahead = ahead_[&from];
        if (!ahead.empty()) return ahead;
        ahead.push_back(&from);
        // Goes by index because the list grows while it is read.
        for (std::size_t i = 0; i < ahead.size(); ++i) {
            for (const Line* answer : leadsBack(*ahead[i]) ? lines_ : ahead[i]->answers) {
                if (std::ranges::count(ahead, answer) == 0) ahead.push_back(answer);
            }
        }
        return ahead;
    }

    void findTraps() {
        // Spreads canEnd backwards from the hang-ups until a pass changes nothing.
        for (bool spread = true; std::exchange(spread, false);) {
            for (auto& [key, state] : states_) {
                if (!state.canEnd && std::ranges::any_of(state.next, &State::canEnd))
                    state.canEnd = spread = true;
            }
        }
        for (const auto& [key, state] : states_) {
            if (!state.canEnd) result_.faults.insert(state.line->id + ": from here the call never ends");
        }
    }

    Conversation& call_;
    Lines lines_;
    std::map<const Line*, std::vector<const Line*>> ahead_;
    std::map<std::string, State> states_;
    WalkResult result_;
};

}  // namespace

WalkResult walkEveryBranch(Conversation& call) {
    return Walker(call).run();
}

std::string playAtRandom(Conversation& call) {
    std::string story;
    Line* previous = nullptr;
    Line* line = call.start;
    for (int said = 0; line && said < kLongestPlaythrough; ++said) {
        story += fmt::format("  {}  {}\n",
                             line->isOperator ? "you:   " : "caller:", Text::trim(line->getConvText()));
        if (say(*line, previous)) break;
        const Lines next = linesAfter(*line);
        if (!awaitsReply(*line) && next.size() > 1) {
            for (const Line* option : next)
                story += fmt::format("               ? {}\n", option->getButtonText());
        }
        previous = line;
        line = next.empty() ? nullptr : Engine::random().pick(next);
    }
    return story;
}

}  // namespace Tovrane::Testing
