#pragma once

#include <cstdint>
#include <string>

namespace zentara::core {

/// Where the rules, the duel and the computer take their chances from. Tests put a script of draws in its place.
class Random {
public:
    virtual ~Random() = default;

    /// Uniform from 0 to 1, both included.
    virtual float Value() = 0;

    /// From low up to but not including high; low when the range is empty.
    virtual int Range(int low, int high) = 0;

    /// From low to high, both included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
};

/// The game's source: seedable, and the same numbers on every machine. A copy is its saved state. Not for secrets.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    static SeededRandom FromEntropy();

    float Value() override;
    int Range(int low, int high) override;
    using Random::Range;

    std::uint64_t NextBits();

    bool operator==(const SeededRandom& other) const { return state_ == other.state_; }

private:
    std::uint64_t state_;
};

/// Makes unique ids of 32 lower-case hexadecimal digits, without drawing on a match's random source.
class IdSource {
public:
    /// Seeded by the system.
    IdSource() : high_(SeededRandom::FromEntropy()), low_(SeededRandom::FromEntropy()) {}
    explicit IdSource(std::uint64_t seed) : high_(seed), low_(SeededRandom(seed).NextBits()) {}

    std::string NewId();

private:
    SeededRandom high_;
    SeededRandom low_;
};

} // namespace zentara::core
