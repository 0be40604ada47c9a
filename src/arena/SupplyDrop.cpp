/*
 * Runs the one supply drop of a duel from its placement to its effect. Each update first clears an
 * absent drop and perhaps places a new one, then grows or resets the fighters' claims, and last
 * hands the goods to a fighter whose claim is long enough and ahead. The drop lives in the duel
 * state, while the claims are kept on the fighters, so both must be cleared together. Drops are
 * scheduled on the action clock, but claims and the timers of special drops count in deltas.
 */
#include "arena/SupplyDrop.h"

#include "arena/DuelState.h"
#include "core/Random.h"
#include "ui/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zentara::arena {

namespace {

constexpr int MostDrops = 4;
constexpr float DropInterval = 9;
constexpr float RetryDelay = 1;
constexpr int PlacementTries = 12;
constexpr Rect DropArea{90, 80, 720, 305};
constexpr float DropClearance = 90;
constexpr float ClaimSquareSize = 36;
constexpr float LeastClaimLead = 0.01f;

constexpr int SuppliedShots = 5;
constexpr float RepairedHp = 2;
constexpr int CratesPerExplosion = 10;

using GoodsChoice = std::array<int, 3>;
constexpr GoodsChoice AirdropGoods{SupplyGoods::Ammunition, SupplyGoods::Repair, SupplyGoods::Shield};
constexpr GoodsChoice MysteryGoods{SupplyGoods::Ammunition | SupplyGoods::Repair,
                                   SupplyGoods::Ammunition | SupplyGoods::Shield,
                                   SupplyGoods::Repair | SupplyGoods::Shield};

// Both points are top left corners of a fighter. For a level or upright segment the tested box is
// just the area the fighter sweeps, which is why the paths are built from such legs alone.
bool IsClearArenaSupplySegment(const ArenaField& field, Vec2 from, Vec2 to) {
    return field.IsClear({std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x) + FighterSize,
                          std::abs(to.y - from.y) + FighterSize});
}

/// By one of the two L-shaped paths.
bool CanReachArenaSupply(const ArenaField& field, Vec2 position, Vec2 supply) {
    // The supply is given by its centre and the fighter by its corner, so the goal is the corner
    // at which the fighter's centre lies on the supply.
    const Vec2 goal = supply - FighterCentreOffset;
    const auto isClearVia = [&](Vec2 corner) {
        return IsClearArenaSupplySegment(field, position, corner) && IsClearArenaSupplySegment(field, corner, goal);
    };
    return isClearVia({goal.x, position.y}) || isClearVia({position.x, goal.y});
}

// Gives up after twelve random spots. A spot counts only if both fighters can reach it from where
// they stand now, so neither is shut out at the start.
std::optional<Vec2> FindDropSpot(DuelState& duel) {
    for (int attempt = 0; attempt < PlacementTries; ++attempt) {
        const Vec2 spot{duel.random.Range(DropArea.x, DropArea.Right()),
                        duel.random.Range(DropArea.y, DropArea.Bottom())};
        if (duel.field.IsClear(Rect::Around(spot, DropClearance, DropClearance)) &&
            CanReachArenaSupply(duel.field, duel.fighters.attacker.position, spot) &&
            CanReachArenaSupply(duel.field, duel.fighters.defender.position, spot))
            return spot;
    }
    return std::nullopt;
}

SupplyKind DrawKind(core::Random& random, bool isFirst) {
    if (isFirst)
        return random.Value() < 0.5f ? SupplyKind::Ammunition : SupplyKind::Airdrop;
    // The cast relies on the kinds from Ammunition to Airdrop being consecutive in the enum. The
    // upper bound is exclusive, hence the one added.
    return static_cast<SupplyKind>(
        random.Range(static_cast<int>(SupplyKind::Ammunition), static_cast<int>(SupplyKind::Airdrop) + 1));
}

void SpawnIfDue(DuelState& duel) {
    SupplyDrop& supply = duel.supply;
    if (supply.count >= MostDrops || duel.actionTime < supply.nextAt)
        return;
    const auto spot = FindDropSpot(duel);
    // A failed search costs only one second and does not use up one of the four drops, because the
    // count rises further down.
    supply.nextAt = duel.actionTime + (spot ? DropInterval : RetryDelay);
    if (!spot)
        return;

    supply.position = *spot;
    // The count is still that of the earlier drops here, so zero marks the first one. The kind
    // must also be set before the calls of IsSpecial below, which read it.
    supply.kind = DrawKind(duel.random, supply.count == 0);
    supply.variant = duel.random.Range(0, 2);
    supply.expiresAt = duel.actionTime + ArenaSupplyLife;
    supply.arrival = supply.IsSpecial() ? SpecialSupplyArrivalDuration : 0;
    supply.specialLife = supply.IsSpecial() ? SpecialSupplyLifeDuration : 0;
    ++supply.count;
}

// Clearing the claims keeps time gathered on one drop from counting for the next. The position
// stays, and the explosion still needs it after the removal.
void RemoveDrop(DuelState& duel) {
    duel.supply.kind = SupplyKind::None;
    duel.fighters.attacker.supplyClaim = 0;
    duel.fighters.defender.supplyClaim = 0;
}

void GrowClaims(DuelState& duel) {
    const Rect claimSquare = Rect::Around(duel.supply.position, ClaimSquareSize, ClaimSquareSize);
    for (const Side side : BothSides) {
        Fighter& fighter = duel.fighters[side];
        const bool claims = duel.supply.CanCollectArenaSupply(fighter) && fighter.Box().Overlaps(claimSquare);
        // Stepping off, or losing the ability to collect, sets the claim back to zero instead of
        // pausing it.
        fighter.supplyClaim = claims ? fighter.supplyClaim + duel.time.delta : 0;
    }
}

std::optional<Side> FindClaimer(const DuelState& duel) {
    // Two fighters who step on in the same update stay level and block each other until one claim
    // is reset. With 0.700 against 0.695 the lead is 0.005, so nobody gets the drop yet.
    const float lead = duel.fighters.attacker.supplyClaim - duel.fighters.defender.supplyClaim;
    const Side leader = lead > 0 ? Side::Attacker : Side::Defender;
    if (duel.supply.arrival > 0 || std::abs(lead) < LeastClaimLead ||
        duel.fighters[leader].supplyClaim < ArenaSupplyClaimDuration)
        return std::nullopt;
    return leader;
}

int DrawGoods(SupplyKind kind, core::Random& random) {
    const auto oneOf = [&](const GoodsChoice& goods) { return goods[random.Range(0, static_cast<int>(goods.size()))]; };
    switch (kind) {
    case SupplyKind::Ammunition: return SupplyGoods::Ammunition;
    case SupplyKind::Repair: return SupplyGoods::Repair;
    case SupplyKind::Shield: return SupplyGoods::Shield;
    case SupplyKind::Airdrop: return oneOf(AirdropGoods);
    case SupplyKind::MysteryCrate:
        // One draw in ten explodes; the other nine give two of the three goods.
        return random.Range(0, CratesPerExplosion) == 0 ? SupplyGoods::Exploded : oneOf(MysteryGoods);
    case SupplyKind::None: break;
    }
    return 0;
}

void Give(Fighter& fighter, int goods) {
    if (goods & SupplyGoods::Ammunition)
        fighter.shots += SuppliedShots;
    // Repair stops at the maximum: 3 of 4 becomes 4, not 5.
    if (goods & SupplyGoods::Repair)
        fighter.hp = std::min(fighter.maxHp, fighter.hp + RepairedHp);
    if (goods & SupplyGoods::Shield)
        fighter.shieldRemaining = ArenaShieldDuration;
}

void ApplyMysteryExplosion(DuelState& duel) {
    for (const Side side : BothSides) {
        Fighter& fighter = duel.fighters[side];
        if (Distance(fighter.Centre(), duel.supply.position) <= MysteryExplosionRadius)
            fighter.TakeBlast(duel.time.now);
    }
    duel.SpawnImpact(duel.supply.position, rules::UnitType::Artillery, ui::Orange);
    duel.PlayExplosion(rules::UnitType::Artillery);
    duel.EndIfAnyFell();
}

void Collect(DuelState& duel, Fighter& claimer) {
    SupplyDrop& supply = duel.supply;
    const int goods = DrawGoods(supply.kind, duel.random);
    // The result has to be stored before RemoveDrop, which resets the kind that IsSpecial looks
    // at.
    if (supply.IsSpecial()) {
        supply.result = goods;
        supply.resultPosition = supply.position;
        supply.resultRemaining = SupplyResultDuration;
    }
    RemoveDrop(duel);
    // Exploded is -1, which has every bit set, so Give would hand out all three goods if it ever
    // received it.
    if (goods == SupplyGoods::Exploded)
        ApplyMysteryExplosion(duel);
    else
        Give(claimer, goods);
}

} // namespace

bool SupplyDrop::IsPresent(float actionTime) const {
    if (IsSpecial())
        return arrival > 0 || specialLife > 0;
    return kind != SupplyKind::None && actionTime < expiresAt;
}

bool SupplyDrop::CanCollectArenaSupply(const Fighter& fighter) const {
    return kind != SupplyKind::None && fighter.CanAct() && (kind != SupplyKind::Repair || fighter.hp < fighter.maxHp);
}

void SupplyDrop::TickTimers(float delta) {
    // The result outlasts its drop, so it runs down before the check for a special kind.
    RunDown(resultRemaining, delta);
    if (!IsSpecial())
        return;
    // Life loses only the part of the step that is left after landing, so arrival must be read
    // before it runs down itself. With 0.01 to land and a step of 0.03, life loses 0.02.
    RunDown(specialLife, delta - std::min(delta, arrival));
    RunDown(arrival, delta);
}

void UpdateArenaSupply(DuelState& duel) {
    if (!duel.decides)
        return;
    if (!duel.supply.IsPresent(duel.actionTime)) {
        RemoveDrop(duel);
        SpawnIfDue(duel);
    }
    // With no drop on the field this sets both claims to zero, and FindClaimer then finds no lead.
    GrowClaims(duel);
    if (const auto claimer = FindClaimer(duel))
        Collect(duel, duel.fighters[*claimer]);
}

bool HasCollectibleArenaAmmo(const DuelState& duel) {
    const SupplyDrop& supply = duel.supply;
    return (supply.kind == SupplyKind::Ammunition || supply.IsSpecial()) && supply.IsPresent(duel.actionTime) &&
           (supply.CanCollectArenaSupply(duel.fighters.attacker) ||
            supply.CanCollectArenaSupply(duel.fighters.defender));
}

} // namespace zentara::arena
