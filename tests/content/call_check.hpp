#pragma once

#include <set>
#include <string>
#include <vector>

namespace Tovrane::Testing {

using LineIds = std::vector<std::string>;

struct CallCheckOptions {
    /// Every set of lines that the game switches off in this call.
    std::set<LineIds> switchedOff;
    /// Clips and texts exist only after a full build.
    bool isBuilt = true;
};

/// Everything that is wrong with a call, each fault naming its line or element. Needs the catalogues.
std::set<std::string> checkCall(const std::string& id, const CallCheckOptions& options);

}  // namespace Tovrane::Testing
