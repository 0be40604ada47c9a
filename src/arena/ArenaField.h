#pragma once

#include "assets/ObstacleType.h"
#include "core/Geometry.h"

#include <vector>

namespace zentara::core {
class Random;
}

// The ground of a duel. Field coordinates start at its top-left corner.
namespace zentara::arena {

inline constexpr Vec2 FieldSize{900, 465};
inline constexpr float FighterSize = 48;

/// From a fighter's position, which is the top-left corner of its box, to its centre.
inline constexpr Vec2 FighterCentreOffset{FighterSize / 2, FighterSize / 2};

/// Where a fighter's position may lie, all four edges included.
inline constexpr Rect WalkableArea{10, 25, 832, 367};

/// A burst is moved in steps of at most this length, so that it cannot jump an obstacle.
inline constexpr float LongestStride = 8;

constexpr Rect FighterBox(Vec2 position) {
    return {position.x, position.y, FighterSize, FighterSize};
}

/// The point of the area, edges included, that is nearest to `point`.
constexpr Vec2 ClampInto(Rect area, Vec2 point) {
    return {core::Clamp(point.x, area.x, area.Right()), core::Clamp(point.y, area.y, area.Bottom())};
}

/// Where the top-left corner of something so large may lie for all of it to be on the field.
constexpr Rect RoomOnField(Vec2 size) {
    return {0, 0, FieldSize.x - size.x, FieldSize.y - size.y};
}

/// +1 when `to` is level with `from` or right of it, else -1.
constexpr float HorizontalDirection(Vec2 from, Vec2 to) {
    return to.x >= from.x ? 1.0f : -1.0f;
}

/// Shortened to length 1 if it is longer.
Vec2 AtMostUnit(Vec2 direction);
Vec2 UnitVector(float radians);

/// Cover that bullets wear down.
struct Obstacle {
    int id = 0; ///< Unique within a duel.
    assets::ObstacleType type = assets::ObstacleType::Wall;
    Rect rect;
    float hp = 0;
    float maxHp = 0;
};

Vec2 ObstacleSize(assets::ObstacleType type);

/// The obstacles that still stand, and what they mean for walking and shooting.
struct ArenaField {
    std::vector<Obstacle> obstacles;

    /// Draws in a fixed order, so that peers with one seed get one field.
    void BuildArenaObstacles(core::Random& random);
    void AddArenaObstacle(assets::ObstacleType type, Vec2 centre, core::Random& random);

    bool IsClear(Rect area) const;
    bool IsNearCover(Vec2 position) const;

    /// Whether no obstacle crosses the centre row of the fighter at `source` on the way to `target`.
    bool HasClearArenaShot(Vec2 source, Vec2 target) const;

    /// Where a fighter gets to in one move, sliding along obstacles and the edges.
    Vec2 MoveArenaUnit(Vec2 old, Vec2 direction, float amount) const;
};

} // namespace zentara::arena
