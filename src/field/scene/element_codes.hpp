#pragma once

/// The kinds of work on site. The professions' tables and the bonuses of vehicles and equipment name them.
namespace Tovrane::ElementCode {

inline constexpr const char* kCriminal = "CRIMINAL";
inline constexpr const char* kCriminalFighting = "CRIMINAL.FIGHTING";
inline constexpr const char* kCriminalInChains = "CRIMINAL.INCHAINS";
inline constexpr const char* kInjured = "INJURED";
inline constexpr const char* kInjuredHeavy = "INJURED.HEAVY";
inline constexpr const char* kInjuredToHospital = "INJURED.TOHOSPITAL";
inline constexpr const char* kFire = "FIRE";
inline constexpr const char* kTech = "TECH";
inline constexpr const char* kDead = "DEAD";
inline constexpr const char* kSearch = "SEARCH";
inline constexpr const char* kUndefined = "UNDEFINED";

}  // namespace Tovrane::ElementCode
