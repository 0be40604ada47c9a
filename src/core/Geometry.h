/*
 * Vectors and rectangles for positions on a plane, as plain values: apart from the compound
 * assignments, operations return a new value and leave their operands alone. A rectangle stores
 * its left top corner and its size, and works out the other edges when asked, so moving it can't
 * put them out of step. Nothing checks for a negative size.
 */
#pragma once

#include "core/Color.h"
#include "core/Math.h"

namespace zentara::core {

/// A point or a direction; y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    // Enough for comparing distances, without the cost of a root.
    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const;

    /// The zero vector for a vector too short to have a direction.
    Vec2 Normalized() const;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    // The clamp keeps the result between the two ends: a fraction of 1.5 gives the same as 1.
    return from + (to - from) * Clamp01(fraction);
}

float Distance(Vec2 a, Vec2 b);

/// An axis-aligned rectangle. Its left and top edges belong to it, its right and bottom edges do not.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Around(Vec2 centre, float width, float height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Position() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }

    constexpr bool Contains(Vec2 point) const {
        // Rectangles side by side never both claim a point: with x 0 and width 10, a point at 10
        // belongs to the neighbour that starts there.
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    constexpr bool Overlaps(Rect other) const {
        // Strict comparisons, so rectangles that only share an edge do not overlap.
        return other.Right() > x && other.x < Right() && other.Bottom() > y && other.y < Bottom();
    }

    /// Shrunk on every side; a negative margin grows it.
    constexpr Rect Inset(float margin) const { return Inset(margin, margin); }
    constexpr Rect Inset(float horizontal, float vertical) const {
        // The margin comes off both sides: a width of 100 with a margin of 10 starts 10 further
        // right and is 80 wide. A margin above half the size makes it negative, and Contains is
        // then false for every point.
        return {x + horizontal, y + vertical, width - 2 * horizontal, height - 2 * vertical};
    }
    constexpr Rect Moved(float right, float down) const { return {x + right, y + down, width, height}; }
    constexpr Rect Moved(Vec2 offset) const { return Moved(offset.x, offset.y); }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace zentara::core

namespace zentara {
using core::Rect;
using core::Vec2;
} // namespace zentara
