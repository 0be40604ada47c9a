#pragma once

#include <cstdint>
#include <string>

namespace zentara::core {

/// A seedable random source that gives the same numbers on every machine. A copy is its saved state.
/// Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    static Random FromEntropy();

    /// Uniform from 0 to 1, both included.
    float Value();

    /// From low up to but not including high; low when the range is empty.
    int Range(int low, int high);

    /// From low to high, both included.
    float Range(float low, float high);

    std::uint64_t NextBits();

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state_;
};

/// Makes unique ids of 32 lower-case hexadecimal digits, without drawing on a match's random source.
class IdSource {
public:
    /// Seeded by the system.
    IdSource() : high_(Random::FromEntropy()), low_(Random::FromEntropy()) {}
    explicit IdSource(std::uint64_t seed) : high_(seed), low_(Random(seed).NextBits()) {}

    std::string NewId();

private:
    Random high_;
    Random low_;
};

} // namespace zentara::core
