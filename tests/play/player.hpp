#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Tovrane::Play {

enum class Style { Good, Idle, Monkey };

/// The city has run out of people or money and can field no squad of some service: the game is lost.
struct CannotDeploy : std::runtime_error {
    CannotDeploy() : std::runtime_error("the city cannot field a squad of each service any more") {}
};

/// Somebody at the controls of the game scene. A player lasts as long as the scene does.
class Player {
public:
    virtual ~Player() = default;

    /// Between two frames. Throws `CannotDeploy`.
    virtual void act() = 0;
};

/// Sends the nearest fitting unit, searches, takes the calls and keeps the squads manned.
std::unique_ptr<Player> makeGoodPlayer(std::uint64_t seed);
/// Starts each duty and then only watches.
std::unique_ptr<Player> makeIdlePlayer();
/// Works any control at any moment.
std::unique_ptr<Player> makeMonkey(std::uint64_t seed);

}  // namespace Tovrane::Play
