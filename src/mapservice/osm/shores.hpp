#pragma once

#include "mapservice/builder/geo.hpp"

namespace Tovrane::MapService {

/// Makes fillable rings of the loose pieces of shore that an extract holds.
class Shores {
public:
    /// `dryLand` is a sample of points known to be on land, such as road nodes.
    Shores(const GeoBox& extent, Line dryLand) : extent_(extent), dryLand_(std::move(dryLand)) {}

    /// The sea within the extent, from coastlines that have the land on their left. Empty when they are so
    /// broken that it would flood the city.
    [[nodiscard]] std::vector<Line> sea(std::vector<Line> coastlines) const;

    /// A lake or river from the members of its relation, which run either way. The extract may lack those
    /// beyond its extent: the water is then on whichever side of the rest has no roads.
    [[nodiscard]] std::vector<Line> lake(std::vector<Line> members) const;

private:
    [[nodiscard]] double floodedShare(const std::vector<Line>& rings) const;

    GeoBox extent_;
    Line dryLand_;
};

/// Those of a relation's rings that its members complete.
std::vector<Line> closedRings(std::vector<Line> members);

}  // namespace Tovrane::MapService
