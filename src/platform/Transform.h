#pragma once

#include "core/Geometry.h"

namespace zentara::platform {

/// An affine map of the plane: a point (x, y) goes to origin + x * xAxis + y * yAxis.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Transform Translation(Vec2 offset);
    /// A negative factor mirrors.
    static Transform Scaling(Vec2 factors, Vec2 pivot = {});
    /// Positive angles turn clockwise on the screen.
    static Transform Rotation(float degrees, Vec2 pivot = {});

    Vec2 Apply(Vec2 point) const;
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(Rect rect) const;
    /// The identity for a transform that flattens the plane.
    Transform Inverse() const;
    /// How much lengths along each axis grow.
    Vec2 Scale() const;
    /// True when it neither turns nor shears; it may mirror.
    bool IsAxisAligned() const;

    friend bool operator==(const Transform&, const Transform&) = default;
};

/// The transform that applies `inner` first and `outer` after it.
Transform operator*(const Transform& outer, const Transform& inner);

} // namespace zentara::platform
