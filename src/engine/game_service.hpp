#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/signal.hpp"

namespace Tovrane::Engine {

/// The service that signs the player in and keeps the progress of achievements.
class GameServicePort {
public:
    struct Progress {
        int steps = 0;
        bool unlocked = false;
    };

    virtual ~GameServicePort() = default;

    /// The answer may come at once, later or never.
    virtual void signIn(std::function<void(bool success)> answer) = 0;
    /// As of the last sign-in; none for a new player.
    virtual std::optional<int> daysSinceLastPlayed() const = 0;

    virtual void unlock(const std::string& id) = 0;
    /// Unlocks the achievement once it has `stepsToComplete`.
    virtual void increment(const std::string& id, int steps, int stepsToComplete) = 0;
    virtual Progress progress(const std::string& id) const = 0;

    /// Raised once for each achievement, with its id.
    Signal<const std::string&> unlocked;
};

/// A game service without a server: it signs in at once and keeps everything in the data folder.
class LocalGameService : public GameServicePort {
public:
    void signIn(std::function<void(bool success)> answer) override;
    std::optional<int> daysSinceLastPlayed() const override { return daysAway_; }

    void unlock(const std::string& id) override;
    void increment(const std::string& id, int steps, int stepsToComplete) override;
    Progress progress(const std::string& id) const override;

private:
    std::optional<int> daysAway_;
};

GameServicePort& gameService();

}  // namespace Tovrane::Engine
