#pragma once

#include "core/model/color.hpp"
#include "core/model/game_logic_object.hpp"
#include "engine/vec2.hpp"

#include <memory>

namespace Tovrane {

struct MapPoint;
class XmlRecord;

/// A kind of building; its id is `ofTypeId`.
class InfrastructureType : public GameLogicObject, public std::enable_shared_from_this<InfrastructureType> {
public:
    InfrastructureType() = default;
    InfrastructureType(std::string id, std::string typeName, std::string about, int cost,
                       std::string service);

    /// Adds a building to the city game and has the management screen ask where it is to stand.
    void buyThisType() override;
    std::string getName() const override;
    std::string getTooltip() const override;
    std::string getSprite() const override;
    Color getColor() const;

    void describe(XmlRecord& xml);

    /// In English; the player sees getName(), which other languages translate. The catalogue describes no
    /// building, in any language.
    std::string name;
    std::string description;
    /// The service whose units start from it; empty for none.
    std::string homeFor;
    double lat = 0.0;
    double lon = 0.0;
    std::string type;
};

class InfrastructureInst : public GameLogicObject {
public:
    InfrastructureInst() = default;
    explicit InfrastructureInst(std::shared_ptr<InfrastructureType> type);

    std::string getName() const override { return ofType->getName(); }
    std::string getSprite() const override { return ofType->getSprite(); }

    void describe(XmlRecord& xml);

    double lat = 0.0;
    double lon = 0.0;
    /// Where the player placed it.
    Engine::Vec2 position;
    std::shared_ptr<InfrastructureType> ofType;
    /// The place of the city map that it was made from, if any.
    std::shared_ptr<MapPoint> mp;

private:
    /// The stored position's third coordinate, kept only to be written back.
    float depth_ = 0.f;
};

}  // namespace Tovrane
