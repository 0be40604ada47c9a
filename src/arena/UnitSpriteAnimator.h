#pragma once

#include "arena/DuelTime.h"
#include "core/Geometry.h"
#include "rules/Enums.h"

namespace zentara::arena {

/// What a fighter did last, from which its animation follows.
struct ArenaUnitVisualState {
    double fireStartedAt = LongAgo;
    double hitStartedAt = LongAgo;
    float fireDirection = 1;
    Vec2 lastWalkPosition;
    float walkDistance = 0;
    double walkLastMovedAt = LongAgo;

    void PlayFire(double now, float direction);
    void PlayHit(double now) { hitStartedAt = now; }

    /// Counts the way since the last call as walked, unless it was a mere twitch or a jump.
    void SampleWalk(rules::UnitType type, Vec2 position, double now);

    bool IsWalking(double now) const;
    int WalkFrame() const;
};

/// Brings a single sprite to life with sway, recoil, shake and flash.
namespace UnitSpriteAnimator {

inline constexpr Color DefaultHitFlashColor{1, 0.55f, 0.4f};

/// Keeps two units of one type from moving in step.
struct UnitAnimationVariation {
    float idleSpeedMultiplier = 1;
    float idleOffsetMultiplier = 1;
    float idleRotationMultiplier = 1;
    float idlePhase = 0;
};

/// How a sprite differs from its rest at one moment.
struct Pose {
    Vec2 offset;
    float degrees = 0;
    Color tint = core::White;
};

/// The same for a unit in every duel and on every device.
UnitAnimationVariation VariationFor(int unitId);

Pose PoseAt(const ArenaUnitVisualState& visual, rules::UnitType type, int unitId, double now);

/// The frame of the winter mech's atlas, in texture coordinates.
Rect PrototypeArenaMechAnimationUv(const ArenaUnitVisualState& visual, double now);

} // namespace UnitSpriteAnimator

} // namespace zentara::arena
