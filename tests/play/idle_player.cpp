/*
 * Starts duties and then leaves them alone: each call clears whatever covers the screen or,
 * failing that, takes one step towards a duty.
 */
#include "core/duty/game_manager.hpp"
#include "play/controls.hpp"
#include "play/player.hpp"

namespace Tovrane::Play {
namespace {

class IdlePlayer final : public Player {
public:
    void act() override {
        if (!Controls::clearTheWay() && !GameManager::instance->dutyMode) Controls::goOnDuty();
    }
};

}  // namespace

std::unique_ptr<Player> makeIdlePlayer() {
    return std::make_unique<IdlePlayer>();
}

}  // namespace Tovrane::Play
