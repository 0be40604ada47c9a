/*
 * Chooses movement, dashes and shots for a fighter that no player steers. Each update picks a
 * target, advances the phase, renews the decision when its timer has run out, and then moves and
 * perhaps fires. The chosen direction is kept between decisions, while dodging and hazard
 * avoidance can override it for a single update. Skill shifts distances, pace and odds between two
 * fixed ends.
 */
#include "arena/ComputerFighter.h"

#include "arena/Evasion.h"
#include "arena/Shooting.h"
#include "core/Random.h"

#include <cmath>

namespace zentara::arena {

namespace {

constexpr float ComputerPace = 72;

constexpr float BackAwaySpeed = 0.72f;
constexpr float CloseInShare = 0.75f;
constexpr Vec2 IdleDrift{0.35f, 0.3f};
constexpr float TopRow = 30;
constexpr float BottomRow = 385;
constexpr float RowTolerance = 14;
constexpr float LineUpSpread = 24;

/// Within this distance of where it is going, it slows down.
constexpr float BrakingDistance = 35;
constexpr float CriticalZoneRowReach = 30;

constexpr float LeastSkillToDash = 0.3f;
constexpr float LeastDistanceToDash = 350;

constexpr float FiringRowTolerance = 30;
constexpr float EagerFireFactor = 1.6f;

float UpOrDown(core::Random& random, float least, float most) {
    const float offset = random.Range(least, most);
    return random.Value() < 0.5f ? -offset : offset;
}

/// The position of a fighter centred on what is to be shot: Talia's drones go first.
Vec2 FindTarget(const DuelState& duel, const Fighter& self) {
    const Fighter& enemy = duel.EnemyOf(self.side);
    for (const Drone drone : BothDrones) {
        if (enemy.taliaDrones.IsAlive(drone))
            return TaliaDroneBox(enemy, drone, duel.time.now).Centre() - FighterCentreOffset;
    }
    return enemy.position;
}

bool WantsSupply(const SupplyDrop& supply, const Fighter& self) {
    // Ammunition is left lying until half the shots or fewer remain: with 6 in the configuration,
    // it is wanted from 3 down.
    return supply.CanCollectArenaSupply(self) &&
           (supply.kind != SupplyKind::Ammunition || self.Ammunition() <= self.config.shots / 2);
}

} // namespace

void ComputerFighter::UpdateArenaAi(DuelState& duel, Fighter& self) {
    const Vec2 target = FindTarget(duel, self);
    AdvancePhase(duel);
    RunDown(decisionTimer_, duel.time.ScaledDelta());
    if (decisionTimer_ <= 0)
        Decide(duel, self, target);

    const auto dodge = IncomingBulletDodge(duel, self, BySkill(0.12f, 0.52f));
    // A dodge replaces the decided direction, and the hazard check has the last word over both.
    // Since direction_ itself is untouched, the old course resumes afterwards.
    const Vec2 movement = AvoidArenaHazard(duel, self, dodge.value_or(direction_));
    if (dodge && IsSafeDash(duel, self, movement))
        self.TryArenaDash(movement);
    self.MoveArenaFighter(duel.field, movement, ComputerPace * BySkill(0.76f, 1.08f), duel.time);

    if (WantsToFire(duel, self, target))
        Shoot(duel, self);
}

void ComputerFighter::AdvancePhase(DuelState& duel) {
    RunDown(phaseTimer_, duel.time.ScaledDelta());
    if (phaseTimer_ > 0)
        return;
    phase_ = phase_ == Phase::TakeCover ? Phase::CloseIn : static_cast<Phase>(static_cast<int>(phase_) + 1);
    phaseTimer_ = phase_ == Phase::TakeCover ? duel.random.Range(0.65f, 1.1f) : duel.random.Range(1.2f, 2.0f);
    // Forces a new decision in this same update, so the direction of the old phase is not carried
    // into the new one.
    decisionTimer_ = 0;
}

void ComputerFighter::Decide(DuelState& duel, Fighter& self, Vec2 target) {
    decisionTimer_ = duel.random.Range(0.28f, 0.55f);
    direction_ = AtMostUnit({KeepDistance(duel.random, self.position, target), ChooseRow(duel.random, self, target)});
    if (const auto errand = FindErrand(duel, self, target))
        direction_ = AtMostUnit((*errand - self.position) / BrakingDistance);

    const bool mayDash = skill_ >= LeastSkillToDash && phase_ == Phase::CloseIn &&
                         std::abs(target.x - self.position.x) > LeastDistanceToDash &&
                         IsSafeDash(duel, self, direction_);
    if (mayDash && duel.random.Value() < BySkill(0.08f, 0.28f))
        self.TryArenaDash(direction_);
}

// At a skill of 0 it backs away below 190 and approaches beyond 390, or beyond 292.5 while closing
// in. At a skill of 1 these become 90, 235 and 176.25. The near limit stays below the far one at
// every skill, so there is always a band in which it merely drifts.
float ComputerFighter::KeepDistance(core::Random& random, Vec2 position, Vec2 target) const {
    const float tooNear = BySkill(190, 90);
    const float tooFar = BySkill(390, 235) * (phase_ == Phase::CloseIn ? CloseInShare : 1);
    const float distance = std::abs(target.x - position.x);
    const float towards = HorizontalDirection(position, target);
    if (distance < tooNear)
        return -BackAwaySpeed * towards;
    if (distance > tooFar)
        return BySkill(0.5f, 1) * towards;
    return random.Range(-IdleDrift.x, IdleDrift.x);
}

float ComputerFighter::ChooseRow(core::Random& random, const Fighter& self, Vec2 target) const {
    float offset = 0;
    // Without ammunition it keeps well off the enemy's row. Otherwise skill raises the chance of
    // lining up from 48 to 82 percent.
    if (self.Ammunition() <= 0)
        offset = UpOrDown(random, 85, 150);
    else if (random.Value() < BySkill(0.48f, 0.82f))
        offset = random.Range(-LineUpSpread, LineUpSpread);
    else
        offset = UpOrDown(random, 48, 105);

    const float way = core::Clamp(target.y + offset, TopRow, BottomRow) - self.position.y;
    // Close to the chosen row it drifts at random, as a full step up or down would make it swing
    // around the row.
    return std::abs(way) < RowTolerance ? random.Range(-IdleDrift.y, IdleDrift.y) : std::copysign(1.0f, way);
}

/// A position that matters more than the distance to the enemy.
std::optional<Vec2> ComputerFighter::FindErrand(const DuelState& duel, const Fighter& self, Vec2 target) const {
    // The order sets the priority: supplies come before cover, and cover before the critical zone.
    if (WantsSupply(duel.supply, self))
        return duel.supply.position - FighterCentreOffset;
    if (phase_ == Phase::TakeCover)
        return ArenaAiCoverTarget(duel.field, self.position, target);
    if (self.Ammunition() > 0 && duel.criticalZone.active) {
        const Vec2 middle = ArenaCriticalZoneCentre - FighterCentreOffset;
        // The strip has no width, so the column is the middle of the circle while the row follows
        // the target by up to 30 either way. That stays within the radius of 65.
        return ClampInto(Rect::Around(middle, 0, 2 * CriticalZoneRowReach), target);
    }
    return std::nullopt;
}

bool ComputerFighter::WantsToFire(DuelState& duel, const Fighter& self, Vec2 target) const {
    const float shotsPerSecond = BySkill(2.7f, 5.8f) * (phase_ == Phase::Fire ? EagerFireFactor : 1);
    return phase_ != Phase::TakeCover && self.Ammunition() > 0 &&
           std::abs(target.y - self.position.y) < FiringRowTolerance &&
           duel.field.HasClearArenaShot(self.position, target) &&
           duel.random.Value() < shotsPerSecond * duel.time.delta;
}

} // namespace zentara::arena
