/*
 * Adds impact flashes and settles the outcome from both fighters' hit points, in the DuelState
 * that the other duel rules share.
 */
#include "arena/DuelState.h"

#include "assets/UnitArt.h"

namespace zentara::arena {

using rules::UnitType;

namespace {

float ImpactDuration(UnitType type) {
    switch (type) {
    case UnitType::Tank:
    case UnitType::Artillery: return 0.48f;
    case UnitType::Mech:
    case UnitType::Aircraft: return 0.4f;
    default: return 0.32f;
    }
}

} // namespace

Color DuelState::OwnerColor(Side side) const {
    return assets::SideColor(fighters[side].Unit().Owner);
}

void DuelState::SpawnImpact(Vec2 position, UnitType type, Color energyColor) {
    // The type and the number of live effects also feed the seed, so a second equal flash at the
    // same moment gets one 37 higher.
    const double seed =
        time.now * 1000 + static_cast<double>(type) * 101 + static_cast<double>(impactEffects.size()) * 37;
    impactEffects.push_back({position, type, energyColor, time.now, ImpactDuration(type), core::FloorToInt(seed)});
}

void DuelState::EndIfAnyFell() {
    if (!decides)
        return;
    const bool attackerFell = fighters.attacker.hp <= 0;
    const bool defenderFell = fighters.defender.hp <= 0;
    // Both falls are known before either side is named winner, so a double fall gives BothFell.
    if (attackerFell)
        outcome = defenderFell ? DuelOutcome::BothFell : DuelOutcome::DefenderWon;
    else if (defenderFell)
        outcome = DuelOutcome::AttackerWon;
}

} // namespace zentara::arena
