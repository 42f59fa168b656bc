#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/feeds/feed.hpp"
#include "support/game_test.hpp"

namespace Tovrane::Fuzz {

/// A feed on one of the tests' games, which it keeps for as long as it is fed.
template <class Game>
class World : public Game, public Feed {
public:
    World() {
        this->allowErrors();
        Log::setLevel(Log::Level::Warning);
    }

private:
    void TestBody() override {}
};

/// Stops at once when what the reader promises is not so.
inline void require(bool promise, const std::string& what) {
    if (promise) return;
    std::fprintf(stderr, "Broken promise: %s\n", what.c_str());
    std::abort();
}

}  // namespace Tovrane::Fuzz
