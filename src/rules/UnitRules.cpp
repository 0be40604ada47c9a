/*
 * Looks up a unit's base values in one constant table, with RowOf as the way in for lookups by
 * type. For a live unit, an officer's own statistics replace the row of its type as a whole.
 * Results are copies, except that Code returns a view into the static table.
 */
#include "rules/UnitRules.h"

#include "core/Localization.h"
#include "rules/UnitState.h"

#include <array>

namespace zentara::rules {
namespace {

struct UnitRow {
    UnitType type;
    std::string_view name;
    std::string_view germanName;
    std::string_view code;
    int attack;
    int defence;
    int move;
    int hp;
};

/// The HQ comes last because it also stands in for unknown types.
constexpr std::array<UnitRow, 7> UnitTable{{
    {UnitType::Mech, "Mech", "Mech", "M", 3, 3, 2, 5},
    {UnitType::Tank, "Tank", "Tank", "T", 4, 4, 1, 6},
    {UnitType::Scout, "Scout", "Späher", "S", 2, 1, 3, 2},
    {UnitType::Artillery, "Artillery", "Artillerie", "A", 5, 1, 1, 4},
    {UnitType::Aircraft, "Aircraft", "Flugzeug", "F", 3, 1, 5, 3},
    {UnitType::Soldier, "Soldier", "Soldat", "I", 2, 2, 2, 3},
    {UnitType::HQ, "HQ", "HQ", "HQ", 1, 5, 0, 8},
}};

const UnitRow& RowOf(UnitType type) {
    for (const UnitRow& row : UnitTable) {
        if (row.type == type) {
            return row;
        }
    }
    return UnitTable.back();
}

} // namespace

UnitStats UnitRules::For(UnitType type) {
    const UnitRow& row = RowOf(type);
    return {std::string(row.name), row.attack, row.defence, row.move, row.hp};
}

UnitStats UnitRules::For(const UnitState& unit) {
    // IsOfficer also proves that Officer is set, which the dereference relies on.
    return unit.IsOfficer() ? unit.Officer->Stats() : For(unit.Type);
}

UnitStats UnitRules::For(const UnitPtr& unit) {
    return unit ? For(*unit) : For(UnitType::Mech);
}

std::string_view UnitRules::Code(UnitType type) {
    return RowOf(type).code;
}

std::string UnitName(UnitType type) {
    const UnitRow& row = RowOf(type);
    // German goes first; swapping these two arguments, both string views, would still compile.
    return T(row.germanName, row.name);
}

} // namespace zentara::rules
