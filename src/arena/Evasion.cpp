/*
 * Finds a computer-steered fighter cover, a step out of a bullet's row, or a way round the
 * bombardment. The first two leave the fighter as it is, while AvoidArenaHazard replaces the
 * movement it is given where needed and may change the dash. For that it simulates walks in eight
 * directions through the field and takes the best-scoring one.
 */
#include "arena/Evasion.h"

#include "core/Random.h"

#include <cmath>

namespace zentara::arena {

namespace {

constexpr float CoverGap = 6;

constexpr Vec2 DodgeRange{230, 48};
constexpr float DodgeChancesPerSecond = 8;
constexpr float DodgeDrift = 0.18f;

constexpr float HazardLookAhead = 65;
constexpr int EscapeDirections = 8;
constexpr int EscapeStrides = 10;
constexpr float SafetyScore = 100000;

bool IsIncoming(const Bullet& bullet, const Fighter& self, double now) {
    // Positive while the bullet still flies towards the fighter. With direction -1, a bullet at x
    // 500 and a fighter at 400 give 100, which is in range; a fighter at 600 gives -100 and has
    // been passed.
    const float ahead = (self.position.x - bullet.position.x) * bullet.direction;
    return bullet.side != self.side && bullet.IsLaunched(now) && ahead > 0 && ahead <= DodgeRange.x &&
           std::abs(bullet.position.y - self.Centre().y) <= DodgeRange.y;
}

/// Higher for a longer way that ends further from the strip. None for a way that is blocked or leads into it.
std::optional<float> ScoreEscape(const DuelState& duel, Vec2 start, Vec2 direction) {
    const Bombardment& hazard = duel.hazard;
    const bool startsSafe = !hazard.ArenaHazardThreatens(start);
    Vec2 end = start;
    for (int stride = 0; stride < EscapeStrides; ++stride) {
        end = duel.field.MoveArenaUnit(end, direction, LongestStride);
        // A walk that starts outside the strip must stay outside at every stride. One that starts
        // inside may go on through it, as it has to cross some of it to get out.
        if (startsSafe && hazard.ArenaHazardThreatens(end))
            return std::nullopt;
    }
    const float squaredWay = (end - start).SquaredLength();
    if (squaredWay < 1)
        return std::nullopt;
    return squaredWay + (end + FighterCentreOffset - hazard.area.Centre()).SquaredLength() +
           (hazard.ArenaHazardThreatens(end) ? 0 : SafetyScore);
}

std::optional<Vec2> FindEscape(const DuelState& duel, Vec2 start) {
    std::optional<Vec2> best;
    std::optional<float> bestScore;
    for (int index = 0; index < EscapeDirections; ++index) {
        const Vec2 direction = UnitVector(2 * core::Pi * static_cast<float>(index) / EscapeDirections);
        // An empty optional compares less than any value, so the first score wins and a rejected
        // direction never does. On a tie the earlier direction stays.
        if (const auto score = ScoreEscape(duel, start, direction); score > bestScore) {
            best = direction;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

Vec2 ArenaAiCoverTarget(const ArenaField& field, Vec2 own, Vec2 enemy) {
    std::optional<Vec2> nearest;
    for (const Obstacle& obstacle : field.obstacles) {
        const Rect rect = obstacle.rect;
        const float x = enemy.x < rect.Centre().x ? rect.Right() + CoverGap : rect.x - FighterSize - CoverGap;
        const Vec2 spot = ClampInto(WalkableArea, {x, rect.Centre().y - FighterCentreOffset.y});
        // A spot that the clamp moved sideways no longer keeps its gap to the obstacle, so it is
        // dropped; a vertical shift is accepted.
        const bool isUsable = spot.x == x && field.IsClear(FighterBox(spot));
        if (isUsable && (!nearest || Distance(own, spot) < Distance(own, *nearest)))
            nearest = spot;
    }
    return nearest.value_or(own);
}

std::optional<Vec2> IncomingBulletDodge(DuelState& duel, const Fighter& self, float dodgeChance) {
    for (const Bullet& bullet : duel.bullets) {
        // The chance scales with the step: a dodgeChance of 0.5 and a step of 0.02 give 0.08. Only
        // incoming bullets draw a random number.
        if (IsIncoming(bullet, self, duel.time.now) &&
            duel.random.Value() <= dodgeChance * duel.time.delta * DodgeChancesPerSecond) {
            const float away = bullet.position.y <= self.Centre().y ? 1 : -1;
            return Vec2{duel.random.Range(-DodgeDrift, DodgeDrift), away}.Normalized();
        }
    }
    return std::nullopt;
}

Vec2 AvoidArenaHazard(const DuelState& duel, Fighter& self, Vec2 movement) {
    const auto leadsIntoStrip = [&](Vec2 direction) {
        return duel.hazard.ArenaHazardThreatens(self.position + direction * HazardLookAhead);
    };
    // The look-ahead at 65 units catches a strip that the dash's end point at 125 would lie
    // beyond.
    if (leadsIntoStrip(self.dash.direction) || !IsSafeDash(duel, self, self.dash.direction))
        self.dash.remaining = 0;

    const bool isInStrip = duel.hazard.ArenaHazardThreatens(self.position);
    if (!isInStrip && !leadsIntoStrip(movement))
        return movement;
    const auto escape = FindEscape(duel, self.position);
    if (isInStrip && escape && IsSafeDash(duel, self, *escape))
        self.TryArenaDash(*escape);
    // With no way out, the fighter stands still.
    return escape.value_or(Vec2{});
}

bool IsSafeDash(const DuelState& duel, const Fighter& self, Vec2 direction) {
    return !duel.hazard.ArenaHazardThreatens(self.position + direction * ArenaDashDistance);
}

} // namespace zentara::arena
