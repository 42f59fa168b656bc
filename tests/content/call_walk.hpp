#pragma once

#include <set>
#include <string>

namespace Tovrane {
class Conversation;
}

namespace Tovrane::Testing {

struct WalkResult {
    std::set<std::string> linesSaid;
    /// Each begins with the line that it is about.
    std::set<std::string> faults;
};

/// Follows every answer and every reply of a call that has not been played.
WalkResult walkEveryBranch(Conversation& call);

/// One random way through the call, as a player meets it. It uses the call's lines up.
std::string playAtRandom(Conversation& call);

}  // namespace Tovrane::Testing
