/*
 * Maps points through two axis vectors and an origin. The axes hold the linear part, so directions
 * use them alone, while points get the origin as well. Scaling, rotation, inversion and
 * composition all rest on that split.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

namespace zentara::platform {
namespace {

Vec2 ApplyToDirection(const Transform& transform, Vec2 direction) {
    return transform.xAxis * direction.x + transform.yAxis * direction.y;
}

Transform AboutPivot(Transform linear, Vec2 pivot) {
    // Solves origin + linear(pivot) = pivot. Doubling about x = 10 gives origin 10 - 20 = -10, so
    // 10 goes to 20 - 10 = 10 again.
    linear.origin = pivot - ApplyToDirection(linear, pivot);
    return linear;
}

} // namespace

Transform Transform::Translation(Vec2 offset) {
    return {.origin = offset};
}

Transform Transform::Scaling(Vec2 factors, Vec2 pivot) {
    return AboutPivot({.xAxis = {factors.x, 0}, .yAxis = {0, factors.y}}, pivot);
}

Transform Transform::Rotation(float degrees, Vec2 pivot) {
    const float radians = degrees * core::DegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return AboutPivot({.xAxis = {cosine, sine}, .yAxis = {-sine, cosine}}, pivot);
}

Vec2 Transform::Apply(Vec2 point) const {
    return origin + ApplyToDirection(*this, point);
}

Rect Transform::Bounds(Rect rect) const {
    const Vec2 corner = Apply({rect.x, rect.y});
    const Vec2 across = xAxis * rect.width;
    const Vec2 down = yAxis * rect.height;
    // Only negative parts of the two edges move the corner left or up. Mirroring a width of 5
    // gives across.x = -5: the left edge moves by -5 and the width stays 5.
    return {corner.x + std::min(across.x, 0.0f) + std::min(down.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(down.y, 0.0f), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also catches subnormal, infinite and NaN determinants, by which the divisions below would
    // give useless numbers.
    if (!std::isnormal(determinant)) {
        return {};
    }
    Transform inverse{.xAxis = {yAxis.y / determinant, -xAxis.y / determinant},
                      .yAxis = {-yAxis.x / determinant, xAxis.x / determinant}};
    // Needs the finished inverse axes: undoing p = origin + L(q) gives q = L⁻¹(p) - L⁻¹(origin).
    inverse.origin = ApplyToDirection(inverse, -origin);
    return inverse;
}

Vec2 Transform::Scale() const {
    return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)};
}

bool Transform::IsAxisAligned() const {
    constexpr float RoundingError = 1e-5f;
    return std::abs(xAxis.y) < RoundingError && std::abs(yAxis.x) < RoundingError;
}

Transform operator*(const Transform& outer, const Transform& inner) {
    return {ApplyToDirection(outer, inner.xAxis), ApplyToDirection(outer, inner.yAxis), outer.Apply(inner.origin)};
}

} // namespace zentara::platform
