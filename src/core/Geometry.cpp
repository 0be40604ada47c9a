/*
 * The vector functions that need a square root, all resting on Vec2::Length.
 */
#include "core/Geometry.h"

#include <cmath>

namespace zentara::core {

float Vec2::Length() const {
    return std::sqrt(SquaredLength());
}

Vec2 Vec2::Normalized() const {
    constexpr float ShortestDirection = 1e-5f;
    const float length = Length();
    // The threshold also keeps a zero vector from being divided by its length.
    return length > ShortestDirection ? *this / length : Vec2{};
}

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

} // namespace zentara::core
