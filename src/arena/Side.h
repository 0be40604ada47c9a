#pragma once

#include <cstdint>

namespace zentara::arena {

enum class Side : std::int32_t { Attacker, Defender };

/// In the order in which they act.
inline constexpr Side BothSides[] = {Side::Attacker, Side::Defender};

constexpr Side Other(Side side) {
    return side == Side::Attacker ? Side::Defender : Side::Attacker;
}

/// One value for each side.
template <class Value>
struct BySide {
    Value attacker{};
    Value defender{};

    Value& operator[](Side side) { return side == Side::Attacker ? attacker : defender; }
    const Value& operator[](Side side) const { return side == Side::Attacker ? attacker : defender; }
};

} // namespace zentara::arena
