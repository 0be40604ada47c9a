/*
 * Works out how a unit looks at a given moment from a few remembered times and the distance it has
 * walked. Callers record shots and sample the position, and the pose and atlas functions derive
 * offset, rotation, tint or frame from that record without changing it. Idle motion comes from the
 * clock and the unit's id, so it needs no state of its own.
 */
#include "arena/UnitSpriteAnimator.h"

#include <cmath>

namespace zentara::arena {

using rules::UnitType;

namespace {

constexpr float LeastMechStep = 0.001f;
constexpr float LeastStep = 0.5f;
// A step this long or longer counts as a change of place, not as walking.
constexpr float LeastJump = 50;
constexpr double WalkAfterglow = 0.12;
constexpr float DistancePerWalkFrame = 12;

constexpr int AtlasColumns = 8;
constexpr int AtlasRows = 7;
constexpr int IdleRow = 0;
constexpr int WalkRow = 1;
constexpr int FireRow = 2;
constexpr int HitRow = 3;
constexpr int FireFrames = 6;
constexpr int HitFrames = 4;
constexpr double ActionFramesPerSecond = 12;
constexpr double IdleFramesPerSecond = 10;

/// Turns the distances of the table below into design pixels.
constexpr float PixelsPerUnit = 50;

// Offsets, recoil and shake are in units of 50 pixels: a recoil of 0.17 moves the sprite by up to
// 8.5. Durations are in seconds.
struct UnitAnimationParameters {
    float idleAmount; ///< Degrees.
    float idleSpeed;  ///< Cycles a second.
    float idleOffset;
    float fireRecoil;
    float fireDuration;
    float hitShake;
    float hitDuration;
    float hitFrequency;
    float hitFlashDuration;
};

constexpr UnitAnimationParameters Default{0.6f, 1.4f, 0.0036f, 0.08f, 0.12f, 0.04f, 0.1f, 1, 0.05f};
constexpr UnitAnimationParameters Heavy{0.22f, 0.55f, 0.0015f, 0.13f, 0.2f, 0.055f, 0.085f, 0.75f, 0.045f};
constexpr UnitAnimationParameters Light{0.85f, 1.65f, 0.0045f, 0.065f, 0.085f, 0.045f, 0.115f, 1.35f, 0.045f};
constexpr UnitAnimationParameters Infantry{0.12f, 0.95f, 0.003f, 0.035f, 0.075f, 0.022f, 0.07f, 1.1f, 0.035f};
constexpr UnitAnimationParameters Artillery{0.06f, 0.35f, 0.0005f, 0.17f, 0.26f, 0.016f, 0.085f, 0.65f, 0.04f};

const UnitAnimationParameters& ParametersFor(UnitType type) {
    switch (type) {
    case UnitType::Mech:
    case UnitType::Tank:
    case UnitType::HQ: return Heavy;
    case UnitType::Scout:
    case UnitType::Aircraft: return Light;
    case UnitType::Soldier: return Infantry;
    case UnitType::Artillery: return Artillery;
    default: return Default;
    }
}

// Mixes the bits with wrapping unsigned arithmetic, so equal input gives equal output. The last
// step keeps 24 bits and scales them to the range from 0 to 1.
float Hash01(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7FEB352Du;
    value = (value ^ (value >> 15)) * 0x846CA68Bu;
    return static_cast<float>((value & 0xFFFFFFu) ^ (value >> 16)) * 5.960465e-8f;
}

float SignedHash(std::uint32_t value) {
    return 2 * Hash01(value) - 1;
}

// The sine is taken in double and narrowed afterwards, so the wave stays smooth when the clock has
// run for long.
float EvaluateIdleWave(double time, float speed, float phase) {
    return static_cast<float>(std::sin(2 * core::Pi * (time * speed + phase)));
}

/// Falls smoothly from 1 to 0.
float EvaluateDecay(float elapsed, float duration) {
    // A negative time, with the event still ahead, has no effect.
    return elapsed < 0 ? 0 : core::SmoothStep(1, 0, elapsed / duration);
}

Vec2 EvaluateHitOffset(float elapsed, float duration, float amount, float frequency) {
    // The two axes swing at different rates, so the shake does not run along one line.
    const Vec2 shake{std::sin(83 * frequency * elapsed), 0.55f * std::sin(61 * frequency * elapsed + 1.7f)};
    return shake * (amount * EvaluateDecay(elapsed, duration));
}

Rect AtlasFrame(int row, int column) {
    // Coordinates are fractions of the whole atlas: row 2, column 3 starts at 0.375 across and 2/7
    // down.
    constexpr float Width = 1.0f / AtlasColumns;
    constexpr float Height = 1.0f / AtlasRows;
    return {static_cast<float>(column) * Width, static_cast<float>(row) * Height, Width, Height};
}

} // namespace

void ArenaUnitVisualState::PlayFire(double now, float direction) {
    fireStartedAt = now;
    fireDirection = direction;
}

void ArenaUnitVisualState::SampleWalk(UnitType type, Vec2 position, double now) {
    const float step = Distance(lastWalkPosition, position);
    if (step > (type == UnitType::Mech ? LeastMechStep : LeastStep) && step < LeastJump) {
        walkDistance += step;
        walkLastMovedAt = now;
    }
    // Updated even when the step did not count. Steps below the threshold are therefore dropped
    // and never add up to a walk.
    lastWalkPosition = position;
}

bool ArenaUnitVisualState::IsWalking(double now) const {
    // The short afterglow bridges samples without movement, so the walk does not flicker back to
    // idle between them.
    return now - walkLastMovedAt < WalkAfterglow;
}

int ArenaUnitVisualState::WalkFrame() const {
    // The frame follows the distance and not the time, so the feet keep pace with the speed. After
    // 30 it is frame 2, and after 96 the cycle begins again.
    return core::FloorToInt(walkDistance / DistancePerWalkFrame) % AtlasColumns;
}

namespace UnitSpriteAnimator {

// Each value hashes the id with a different constant, so speed, offset, rotation and phase vary
// independently. The same id always gets the same variation, with a speed factor between 0.93 and
// 1.07. Ids of zero or less get the default.
UnitAnimationVariation VariationFor(int unitId) {
    if (unitId <= 0)
        return {};
    const auto id = static_cast<std::uint32_t>(unitId);
    return {.idleSpeedMultiplier = 1 + 0.07f * SignedHash(id ^ 0xA511E9B3u),
            .idleOffsetMultiplier = 1 + 0.08f * SignedHash(id ^ 0x63D83595u),
            .idleRotationMultiplier = 1 + 0.06f * SignedHash(id ^ 0xC2B2AE35u),
            .idlePhase = Hash01(id ^ 0x9E3779B9u)};
}

Pose PoseAt(const ArenaUnitVisualState& visual, UnitType type, int unitId, double now) {
    const UnitAnimationParameters& parameters = ParametersFor(type);
    const UnitAnimationVariation variation = VariationFor(unitId);
    const auto sinceFire = static_cast<float>(now - visual.fireStartedAt);
    const auto sinceHit = static_cast<float>(now - visual.hitStartedAt);

    const float wave = EvaluateIdleWave(now, parameters.idleSpeed * variation.idleSpeedMultiplier, variation.idlePhase);
    const float sway = variation.idleOffsetMultiplier * parameters.idleOffset * wave;
    // Carries the sign of the firing direction and is subtracted below, so the sprite kicks back
    // from its shot.
    const float recoil =
        visual.fireDirection * parameters.fireRecoil * EvaluateDecay(sinceFire, parameters.fireDuration);
    const Vec2 shake =
        EvaluateHitOffset(sinceHit, parameters.hitDuration, parameters.hitShake, parameters.hitFrequency);
    return {.offset = (shake + Vec2{sway - recoil, 0}) * PixelsPerUnit,
            .degrees = variation.idleRotationMultiplier * parameters.idleAmount * wave,
            .tint = sinceHit < parameters.hitFlashDuration ? DefaultHitFlashColor : core::White};
}

Rect PrototypeArenaMechAnimationUv(const ArenaUnitVisualState& visual, double now) {
    // A hit goes before firing, firing before walking, and idling comes last. Each action is timed
    // from its own start: if shot and hit coincide, the four hit frames cover a third of a second
    // and firing then goes on at its frame 4 instead of starting over.
    const int hitFrame = core::FloorToInt((now - visual.hitStartedAt) * ActionFramesPerSecond);
    if (hitFrame >= 0 && hitFrame < HitFrames)
        return AtlasFrame(HitRow, hitFrame);
    const int fireFrame = core::FloorToInt((now - visual.fireStartedAt) * ActionFramesPerSecond);
    if (fireFrame >= 0 && fireFrame < FireFrames)
        return AtlasFrame(FireRow, fireFrame);
    if (visual.IsWalking(now))
        return AtlasFrame(WalkRow, visual.WalkFrame());
    // Idle frames run on the clock alone and repeat every 0.8 seconds.
    return AtlasFrame(IdleRow, core::FloorToInt(now * IdleFramesPerSecond) % AtlasColumns);
}

} // namespace UnitSpriteAnimator

} // namespace zentara::arena
