#pragma once

#include <QString>
#include <QVariantMap>

namespace Tovrane {

class PoliceBase;
class PoliceSquad;
class PoliceVehicleType;

/// The rows of the units list and of the reinforcement offer.
namespace UnitPanel {

/// The player's name for the squad, or "Unit 3".
QString callSign(const PoliceSquad& squad);

QVariantMap forUnit(int key, const PoliceBase& unit);
/// The row's key is the type's id; `no` is its place in the offer, from 1.
QVariantMap forReinforcement(int no, const PoliceVehicleType& type, bool affordable);

}  // namespace UnitPanel
}  // namespace Tovrane
