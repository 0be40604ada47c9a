#pragma once

#include <cstdint>

namespace zentara::assets {

/// The cover that can stand in a duel. Peers shuffle these by number, so the order never changes.
enum class ObstacleType : int32_t {
    Wall,
    EnergyCrate,
    ShieldBarrier,
    FuelRack,
    DamagedBus,
    CrashedShuttle,
    Gate,
    Transformer,
    Container,
};

inline constexpr int ObstacleTypeCount = 9;

} // namespace zentara::assets
