#pragma once

#include "arena/DuelTime.h"

namespace zentara::arena {

/// Marcus is sent two more shots once in a duel. He fires them when his own have run out.
struct ArenaMarcusReserveState {
    static constexpr int SuppliedShots = 2;

    double supplyAt = Never;
    int shots = 0;

    void UpdateMarcusArenaReserve(double now) {
        if (now < supplyAt)
            return;
        supplyAt = Never;
        shots = SuppliedShots;
    }

    bool IsPendingOrAvailable() const { return supplyAt != Never || shots > 0; }
};

} // namespace zentara::arena
