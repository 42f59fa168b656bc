#pragma once

/// A player's work on the management screen.
namespace Tovrane::Play::Staffing {

inline constexpr const char* kServices[]{"police", "medical", "fire"};

/// Disbands the squads that cannot go out, and sees to one squad of each service. False when the city has
/// neither the people nor the money for that.
bool makeDeployable();

/// Replaces the injured, forms further squads while the cash lasts and hands out equipment.
void buildUp();

}  // namespace Tovrane::Play::Staffing
