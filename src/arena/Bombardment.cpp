/*
 * Bombards strips of the field in a cycle of pause, warning and impacts, aimed at the two fighters
 * in turn. TickArenaHazard runs the timers and raises impactDue for one tick;
 * ResolveArenaHazardImpact has to follow before the next tick clears it, and deals the blast. Only
 * a duel that decides changes phase or raises impacts, while any other just lets the timers run
 * down.
 */
#include "arena/Bombardment.h"

#include "arena/DuelState.h"
#include "core/Random.h"

#include <cmath>

namespace zentara::arena {

namespace {

constexpr float PauseBetweenStrips = 3;
constexpr float StripLength = ArenaHazardCell * ArenaHazardCellCount;
constexpr Vec2 GridSize{900, 450};

/// Centred on the grid cell that holds the point, as far as the grid allows.
Rect StripOver(Vec2 point, bool horizontal) {
    const Vec2 size = horizontal ? Vec2{StripLength, ArenaHazardCell} : Vec2{ArenaHazardCell, StripLength};
    // Counted in cells, a point at 3.7 lies in cell 3, whose centre is 3.5.
    const Vec2 cellCentre =
        Vec2{std::floor(point.x / ArenaHazardCell) + 0.5f, std::floor(point.y / ArenaHazardCell) + 0.5f} *
        ArenaHazardCell;
    // Clamping the corner slides a strip near the edge inwards at full length instead of cutting
    // it.
    const Vec2 corner = ClampInto({0, 0, GridSize.x - size.x, GridSize.y - size.y}, cellCentre - size / 2);
    return {corner.x, corner.y, size.x, size.y};
}

void BeginNextPhase(DuelState& duel) {
    Bombardment& hazard = duel.hazard;
    switch (hazard.phase) {
    case HazardPhase::Idle:
        // The strip is fixed when the warning starts, so the fighter can still walk out of it.
        hazard.area = StripOver(duel.fighters[hazard.nextTarget].Centre(), duel.random.Value() < 0.5f);
        hazard.nextTarget = Other(hazard.nextTarget);
        hazard.phase = HazardPhase::Warning;
        hazard.remaining = ArenaHazardWarning;
        break;
    case HazardPhase::Warning:
        hazard.phase = HazardPhase::Impacts;
        hazard.remaining = ArenaHazardDuration;
        hazard.impactRemaining = ArenaHazardFlight;
        break;
    case HazardPhase::Impacts:
        hazard.phase = HazardPhase::Idle;
        hazard.remaining = PauseBetweenStrips;
        break;
    }
}

} // namespace

bool Bombardment::ArenaHazardThreatens(Vec2 position) const {
    // The area outlives its phase, so without the test for Idle an old strip would still threaten.
    return phase != HazardPhase::Idle && area.Overlaps(FighterBox(position));
}

void TickArenaHazard(DuelState& duel) {
    Bombardment& hazard = duel.hazard;
    hazard.impactDue = false;
    RunDown(hazard.remaining, duel.time.delta);
    if (hazard.phase == HazardPhase::Impacts)
        RunDown(hazard.impactRemaining, duel.time.delta);
    if (!duel.decides)
        return;

    // The end of the phase goes first: if an impact falls due in the same tick, it is dropped.
    if (hazard.remaining <= 0) {
        BeginNextPhase(duel);
    } else if (hazard.phase == HazardPhase::Impacts && hazard.impactRemaining <= 0) {
        hazard.impactDue = true;
        hazard.impactRemaining = ArenaHazardInterval;
    }
}

void ResolveArenaHazardImpact(DuelState& duel) {
    if (!duel.hazard.impactDue)
        return;
    for (const Side side : BothSides) {
        Fighter& fighter = duel.fighters[side];
        if (duel.hazard.ArenaHazardThreatens(fighter.position))
            fighter.TakeBlast(duel.time.now);
    }
    duel.PlayExplosion(rules::UnitType::Artillery);
    // Asked only after both fighters took their blast, so that one strike can fell both.
    duel.EndIfAnyFell();
}

} // namespace zentara::arena
