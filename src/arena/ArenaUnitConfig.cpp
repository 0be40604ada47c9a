/*
 * Gives each unit its values for a duel. Those of the type are the base; for officers, damage and
 * pace are scaled by how their rule values compare with the type's, and the rest stays.
 */
#include "arena/ArenaUnitConfig.h"

#include "core/Math.h"
#include "rules/UnitState.h"

#include <algorithm>

namespace zentara::arena {

using namespace rules;

namespace {

constexpr float SlowestOfficerPace = 0.5f;
constexpr float FastestOfficerPace = 2;

float Ratio(int officerValue, int typeValue) {
    // The floor of 1 keeps a type value of 0 from dividing by zero.
    return static_cast<float>(officerValue) / static_cast<float>(std::max(1, typeValue));
}

} // namespace

ArenaUnitConfig ArenaConfig(UnitType type) {
    switch (type) {
    case UnitType::Mech: return {1.9f, 12, 0.26f, 390, 8, 1.25f};
    case UnitType::Tank: return {1.2f, 8, 0.38f, 340, 11, 1.85f};
    case UnitType::Scout: return {2.6f, 14, 0.16f, 470, 6, 0.9f};
    case UnitType::Artillery: return {1.0f, 6, 0.52f, 265, 14, 2.5f};
    case UnitType::Aircraft: return {3.0f, 9, 0.22f, 520, 7, 1.35f};
    case UnitType::Soldier: return {2.2f, 14, 0.18f, 430, 6, 1.0f};
    default: return {0.65f, 5, 0.52f, 250, 9, 0.8f};
    }
}

ArenaUnitConfig ArenaConfig(const UnitState& unit) {
    ArenaUnitConfig config = ArenaConfig(unit.Type);
    if (!unit.IsOfficer())
        return config;

    const UnitStats officer = UnitRules::For(unit);
    // A Selene fighter's damage starts from the soldier's 1.0 and is measured against the
    // soldier's attack, while its pace is still compared with its own type.
    const UnitType weapon = unit.IsSeleneFighter() ? UnitType::Soldier : unit.Type;
    config.damage = ArenaConfig(weapon).damage * Ratio(officer.Attack, UnitRules::For(weapon).Attack);
    // A move of 5 against 2 would give 2.5 times the pace and is held at 2. Damage has no such
    // limits.
    config.speed *=
        core::Clamp(Ratio(officer.Move, UnitRules::For(unit.Type).Move), SlowestOfficerPace, FastestOfficerPace);
    return config;
}

float ArenaSpeedScale(int arenaSpeed) {
    switch (arenaSpeed) {
    case 1: return 0.72f;
    case 2: return 1;
    default: return 1.38f;
    }
}

} // namespace zentara::arena
