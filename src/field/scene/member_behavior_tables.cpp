/*
 * Holds how readily and how well police, medics and firefighters deal with each kind of element,
 * and copies one profession's column into a behaviour's two dictionaries. The setters differ only
 * in the column they name. MemberBehavior::priorityFor and getEfficiencyFor later look the numbers
 * up by element code.
 */
#include <array>

#include "field/scene/element_codes.hpp"
#include "field/scene/member_behavior.hpp"

namespace Tovrane {
namespace {

// Priority 0 keeps a profession from taking the work at all. Efficiency is the base rate before
// rank and bonuses: at 1.5, a fire of 100 that does not grow takes one firefighter about 67 game
// seconds.
struct Aptitude {
    float priority;
    float efficiency;
};

struct Row {
    const char* code;
    Aptitude police;
    Aptitude medic;
    Aptitude firefighter;
};

// clang-format off
constexpr std::array<Row, 10> kAptitudes{{
    {ElementCode::kCriminalFighting,  { 9, 1.f},   { 0, 1.f},  { 0, 1.f}},
    {ElementCode::kCriminalInChains,  { 2, 1.f},   { 0, 0.f},  { 0, 0.f}},
    {ElementCode::kCriminal,          {10, 1.f},   { 0, 0.f},  { 0, 0.f}},
    {ElementCode::kInjured,           { 5, 0.5f},  {10, 1.5f}, { 3, 0.5f}},
    {ElementCode::kInjuredHeavy,      {11, 0.1f},  {15, 1.5f}, {15, 0.1f}},
    {ElementCode::kInjuredToHospital, { 0, 0.f},   { 9, 10.f}, { 0, 0.f}},
    {ElementCode::kFire,              { 4, 0.5f},  { 3, 0.2f}, {13, 1.5f}},
    {ElementCode::kTech,              { 3, 0.5f},  { 2, 0.2f}, {10, 1.5f}},
    {ElementCode::kDead,              { 2, 1.f},   { 2, 1.f},  { 0, 0.f}},
    {ElementCode::kSearch,            { 4, 0.75f}, { 1, 0.5f}, {10, 1.f}},
}};
// clang-format on

void fill(MemberBehavior& behavior, Aptitude Row::*profession) {
    // The member pointer selects the column, so a new row reaches all three professions without a
    // change here.
    for (const Row& row : kAptitudes) {
        behavior.priorities.Add(row.code, (row.*profession).priority);
        behavior.efficiency.Add(row.code, (row.*profession).efficiency);
    }
}

}  // namespace

void MemberBehavior::setParametersPol() {
    fill(*this, &Row::police);
}

void MemberBehavior::setParametersMed() {
    fill(*this, &Row::medic);
}

void MemberBehavior::setParametersFire() {
    fill(*this, &Row::firefighter);
}

}  // namespace Tovrane
