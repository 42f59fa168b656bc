/*
 * Does the arithmetic of a fight for an owner that supplies weapon, vest and marksmanship. shootAt
 * rolls for a hit and calls the target's takeDamage; in a Fighter, takeDamage works out the loss
 * and passes it to changeHPBy, which tells the owner of injury or death.
 */
#include "core/model/fighter.hpp"

#include "core/model/equipment.hpp"
#include "core/model/xml_record.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "field/scene/on_site_view.hpp"

#include <cmath>

namespace Tovrane {
namespace {

constexpr int kBareHandDamage = 5;
/// A perfect marksman hits once in this many shots.
constexpr float kShotsPerHit = 2.5f;

}  // namespace

// Without an owner a fighter logs an error and counts as unarmed and without a vest.
bool Fighter::checkOwner() const {
    if (fighter == nullptr) Log::error("fighter==null!");
    return fighter != nullptr;
}

bool Fighter::hasVest() const {
    return checkOwner() && fighter->hasVest();
}

const EquipmentInstance* Fighter::getWeapon() const {
    return checkOwner() ? fighter->getWeapon() : nullptr;
}

void Fighter::changeHPBy(float value) {
    // The owner may leave the scene on hearing of it, and take this fighter with it.
    const auto keepAlive = weak_from_this().lock();

    healthPoints += value;
    // Death is tested first, so one call sends at most one notice. Exactly 0 is not yet death, and
    // the notice is repeated on every change that leaves the health below a limit.
    if (fighter != nullptr && healthPoints < 0)
        fighter->notifyDead();
    else if (fighter != nullptr && healthPoints < kInjuredBelow)
        fighter->notifyInjuried();

    if (fightIcon != nullptr) fightIcon->showDamage(std::trunc(value));
}

void Fighter::takeDamage(Fightable* /*shooter*/, const EquipmentInstance* weapon) {
    int damage = weapon != nullptr ? weapon->getDamage() : kBareHandDamage;
    if (hasVest()) {
        // Integer division drops the half: bare hands do 2 instead of 5 through a vest.
        damage /= 2;
        if (fightIcon != nullptr) fightIcon->showVest();
    }
    changeHPBy(static_cast<float>(-damage));
}

void Fighter::shootAt(Fightable& target) {
    if (!checkOwner()) return;

    // Told before the roll, so the target learns of misses too.
    target.notifyIsShotAtBy(fighter);
    if (fightIcon != nullptr) {
        fightIcon->fire();
        fightIcon->drawLine();
    }

    auto& random = Engine::random();
    const EquipmentInstance* weapon = getWeapon();
    // A weapon with 2 seconds per shot waits between 1 and 3.
    timeToShoot =
        weapon != nullptr ? weapon->getTimeToShoot() * random.range(0.5f, 1.5f) : random.range(0.8f, 1.2f);
    // With value() running from 0 to 1, the chance is marksmanship / 2.5: 0.5 hits with about 20%
    // of the shots.
    if (fighter->getMarksmanship() > kShotsPerHit * random.value()) target.takeDamage(fighter, weapon);
}

void Fighter::describe(XmlRecord& xml) {
    xml.field("healthPoints", healthPoints);
    xml.field("marksmanship", marksmanship);
}

}  // namespace Tovrane
