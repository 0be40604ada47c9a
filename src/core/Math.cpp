/*
 * Wraps, steps and rounds numbers; the three functions that give an int share one saturating
 * conversion.
 */
#include "core/Math.h"

#include <cmath>

namespace zentara::core {
namespace {

int WholeToInt(double whole) {
    // NaN fails both comparisons in Clamp() and would reach the cast, which is undefined for it.
    if (std::isnan(whole))
        return 0;
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep)
        return target;
    return target > current ? current + maxStep : current - maxStep;
}

float Repeat(float value, float length) {
    // Repeat(-1, 3) gives -1 + 3 = 2; the clamp catches float rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float Fraction(double value) {
    return static_cast<float>(value - std::floor(value));
}

float PingPong(float value, float length) {
    // PingPong(5, 3): Repeat(5, 6) is 5, its distance from 3 is 2, and 3 - 2 gives 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

int RoundToInt(double value) {
    return WholeToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return WholeToInt(std::floor(value));
}

int CeilToInt(double value) {
    return WholeToInt(std::ceil(value));
}

} // namespace zentara::core
