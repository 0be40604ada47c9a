/*
 * Decides which ability buttons the selected unit offers. ActiveAbilitySet starts from the
 * selection, drops a unit whose side is not to move, and then splits: officers are matched by who
 * they are, while other units share one set as long as they may use a unit ability. The rest are
 * small lookups on a unit, type or ability alone.
 */
#include "match/Abilities.h"

#include "match/MatchState.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerGates.h"
#include "rules/UnitEffects.h"

namespace zentara::match {

using namespace rules;

namespace {

constexpr std::pair<std::string_view, AbilitySet> DiduriziSets[] = {
    {OfficerCatalog::CassianVeyr, AbilitySet::Cassian}, {OfficerCatalog::KaelDraven, AbilitySet::Kael},
    {OfficerCatalog::VarekThorne, AbilitySet::Varek},   {OfficerCatalog::NyxVar, AbilitySet::Nyx},
    {OfficerCatalog::MaraVex, AbilitySet::Mara},
};

// The first match wins. An officer who misses an extra condition falls through to the last line:
// Elara without cargo, owned by P1, gets None and so has no button.
AbilitySet OfficerAbilitySet(const ZentarisModel& model, GridPos cell, const UnitPtr& officer) {
    const bool isFrozen = IsNyxFrozen(model, officer);
    if (officer->IsOfficer(OfficerCatalog::MarcusRhen))
        return AbilitySet::Marcus;
    if (officer->IsOfficer(OfficerCatalog::JarekTal))
        return AbilitySet::Jarek;
    if (officer->IsElaraTransport() && !isFrozen && officer->HasCargo())
        return AbilitySet::Elara;
    if (officer->IsOfficer(OfficerCatalog::LyraSen) && HasValidLyraGateTarget(model, cell, officer))
        return AbilitySet::Lyra;
    if (officer->IsOfficer(OfficerCatalog::TaliaRourke) && !isFrozen)
        return AbilitySet::Talia;
    return officer->Owner == Player::P2 ? DiduriziAbilitySet(officer) : AbilitySet::None;
}

// The used flag belongs to the model, not to the unit, so one use takes the buttons from all
// regular units while it is set.
bool CanShowUnitAbility(const ZentarisModel& model, const UnitPtr& unit) {
    return unit->Type != UnitType::HQ && unit->Type != UnitType::Aircraft && !model.UnitAbilityUsedThisTurn() &&
           !IsNyxFrozen(model, unit);
}

} // namespace

AbilitySet DiduriziAbilitySet(const UnitPtr& unit) {
    for (const auto& [officerId, set] : DiduriziSets) {
        if (IsOfficer(unit, officerId))
            return set;
    }
    return AbilitySet::None;
}

AbilitySet ActiveAbilitySet(const MatchState& state) {
    const auto cell = state.interaction.selected;
    // No selection and a selected empty cell both end as a null unit and give None.
    const UnitPtr unit = cell ? state.model.UnitAt(*cell) : nullptr;
    if (!unit || unit->Owner != state.model.Turn())
        return AbilitySet::None;
    if (unit->IsOfficer())
        return OfficerAbilitySet(state.model, *cell, unit);
    return CanShowUnitAbility(state.model, unit) ? AbilitySet::Unit : AbilitySet::None;
}

UnitAbilityType UnitAbilityFor(UnitType type) {
    switch (type) {
    case UnitType::Tank: return UnitAbilityType::SupportFire;
    case UnitType::Scout: return UnitAbilityType::MarkTarget;
    case UnitType::Artillery: return UnitAbilityType::Suppression;
    case UnitType::Soldier: return UnitAbilityType::Fortify;
    default: return UnitAbilityType::None;
    }
}

// An ability not listed here makes UseUnitAbility wait for a target, so a new one without a target
// must be added.
bool ActsAtOnce(UnitAbilityType ability) {
    return ability == UnitAbilityType::Fortify || ability == UnitAbilityType::SupportFire;
}

bool IsRegularAllianceUnit(const UnitPtr& unit) {
    return unit && unit->Owner == Player::P1 && !unit->IsOfficer() && unit->Type != UnitType::HQ;
}

} // namespace zentara::match
