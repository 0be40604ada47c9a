#pragma once

#include <cstdint>
#include <limits>

namespace zentara::core {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Unlike std::clamp this is defined for low > high: the lower bound is tested first.
template <class Number>
constexpr Number Clamp(Number value, Number low, Number high) {
    if (value < low)
        return low;
    return value > high ? high : value;
}

/// Whether an enumeration that counts from 0 to `last` holds one of its named values.
template <class Enum>
constexpr bool IsUpTo(Enum value, Enum last) {
    return value >= Enum{} && value <= last;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// The fraction is clamped to 0..1.
constexpr float Lerp(float from, float to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

/// Where the value lies between the two ends, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float fraction) {
    const float t = Clamp01(fraction);
    return from + (to - from) * (t * t * (3 - 2 * t));
}

/// Steps towards the target and lands on it exactly once it is within reach.
float MoveTowards(float current, float target, float maxStep);

/// The value wrapped into 0..length, also when negative.
float Repeat(float value, float length);

/// The part after the point, in 0..1 also when negative. It takes a double so that a long running time loses no
/// precision before it is wrapped.
float Fraction(double value);

/// Rises from 0 to length and falls back, over and over.
float PingPong(float value, float length);

/// These three saturate at the ends of the range and give 0 for NaN. Halves round to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        Clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int left, int right) {
    return Saturate(std::int64_t{left} + right);
}

} // namespace zentara::core
