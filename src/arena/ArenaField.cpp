/*
 * Lays out the cover of a duel and answers what it means for walking and shooting.
 * BuildArenaObstacles shuffles the types, draws a layout and appends its obstacles; the queries
 * then read that list afresh on each call, so removing an obstacle opens the ground at once.
 * Walking is tested with the fighter's whole box, a shot with its centre row alone.
 */
#include "arena/ArenaField.h"

#include "core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zentara::arena {

using assets::ObstacleType;

namespace {

constexpr int LeastObstacleHp = 3;
constexpr int MostObstacleHp = 5;
constexpr float CoverDistance = 36;

struct Placement {
    int pick; ///< Which of the shuffled types stands there.
    Vec2 centre;
};

constexpr Placement TwoInTheMiddle[] = {{0, {450, 92}}, {2, {450, 373}}};
constexpr Placement Diagonal[] = {{1, {315, 105}}, {1, {585, 360}}};
constexpr Placement FourCorners[] = {{0, {325, 112}}, {0, {575, 353}}, {1, {325, 353}}, {1, {575, 112}}};
constexpr std::array<std::span<const Placement>, 3> Layouts{TwoInTheMiddle, Diagonal, FourCorners};

std::array<ObstacleType, assets::ObstacleTypeCount> ShuffledTypes(core::Random& random) {
    std::array<ObstacleType, assets::ObstacleTypeCount> types{};
    for (int index = 0; index < assets::ObstacleTypeCount; ++index)
        types[index] = static_cast<ObstacleType>(index);
    // A Fisher-Yates shuffle from the end. The upper bound of Range is exclusive, so index + 1
    // lets an entry stay where it is.
    for (int index = assets::ObstacleTypeCount - 1; index > 0; --index)
        std::swap(types[index], types[random.Range(0, index + 1)]);
    return types;
}

} // namespace

Vec2 AtMostUnit(Vec2 direction) {
    return direction.SquaredLength() > 1 ? direction.Normalized() : direction;
}

Vec2 UnitVector(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 ObstacleSize(ObstacleType type) {
    switch (type) {
    case ObstacleType::Wall: return {155, 72};
    case ObstacleType::EnergyCrate: return {86, 86};
    case ObstacleType::ShieldBarrier: return {155, 82};
    case ObstacleType::FuelRack: return {92, 92};
    case ObstacleType::DamagedBus: return {175, 96};
    case ObstacleType::Gate: return {165, 96};
    case ObstacleType::Transformer: return {165, 100};
    case ObstacleType::Container: return {175, 104};
    case ObstacleType::CrashedShuttle: break;
    }
    return {170, 118};
}

void ArenaField::BuildArenaObstacles(core::Random& random) {
    // Peers stay in step only while the draws keep this order: the shuffle, the layout, then one
    // draw for each obstacle's hit points.
    const auto types = ShuffledTypes(random);
    for (const Placement& placement : Layouts[random.Range(0, static_cast<int>(Layouts.size()))])
        AddArenaObstacle(types[placement.pick], placement.centre, random);
}

void ArenaField::AddArenaObstacle(ObstacleType type, Vec2 centre, core::Random& random) {
    const auto hp = static_cast<float>(random.Range(LeastObstacleHp, MostObstacleHp + 1));
    const Vec2 size = ObstacleSize(type);
    // The id is the length of the list before the addition, so add obstacles before any is
    // removed.
    obstacles.push_back({static_cast<int>(obstacles.size()), type, Rect::Around(centre, size.x, size.y), hp, hp});
}

bool ArenaField::IsClear(Rect area) const {
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const Obstacle& obstacle) { return obstacle.rect.Overlaps(area); });
}

bool ArenaField::IsNearCover(Vec2 position) const {
    const Vec2 centre = position + FighterCentreOffset;
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const Obstacle& obstacle) {
        // The distance is 0 inside the rectangle. Straight beside it, half the fighter's box takes
        // 24 of the 36 units, so cover counts while the gap is under 12.
        return Distance(centre, ClampInto(obstacle.rect, centre)) < CoverDistance;
    });
}

bool ArenaField::HasClearArenaShot(Vec2 source, Vec2 target) const {
    const float row = source.y + FighterCentreOffset.y;
    const float left = std::min(source.x, target.x);
    const float right = std::max(source.x, target.x);
    return std::none_of(obstacles.begin(), obstacles.end(), [&](const Obstacle& obstacle) {
        const Rect rect = obstacle.rect;
        // The target's height plays no part. A rectangle that merely touches either end of the
        // stretch does not block.
        return row >= rect.y && row <= rect.Bottom() && rect.Right() > left && rect.x < right;
    });
}

Vec2 ArenaField::MoveArenaUnit(Vec2 old, Vec2 direction, float amount) const {
    const Vec2 wanted = ClampInto(WalkableArea, old + AtMostUnit(direction) * amount);
    // From (100, 100) with direction (1, 1) and amount 10 this tries about (107, 107), then (107,
    // 100), then (100, 107), and the first free box wins.
    for (const Vec2 candidate : {wanted, Vec2{wanted.x, old.y}, Vec2{old.x, wanted.y}}) {
        if (IsClear(FighterBox(candidate)))
            return candidate;
    }
    return old;
}

} // namespace zentara::arena
