#pragma once

#include "arena/ArenaField.h"
#include "arena/DuelTime.h"

namespace zentara::arena {

inline constexpr Vec2 ArenaCriticalZoneCentre = FieldSize / 2;
inline constexpr float ArenaCriticalZoneRadius = 65;

/// The circle in the middle of the field. While it is active, shots fired from inside fly faster.
struct CriticalZone {
    static constexpr float SpeedBoost = 1.25f;
    static constexpr float FirstDelay = 8;
    static constexpr float ActiveDuration = 6;
    static constexpr float InactiveDuration = 10;

    bool active = false;
    float remaining = FirstDelay;

    void TickArenaCriticalZone(float delta, bool decides) {
        RunDown(remaining, delta);
        if (remaining > 0 || !decides)
            return;
        active = !active;
        remaining = active ? ActiveDuration : InactiveDuration;
    }

    bool IsInArenaCriticalZone(Vec2 position) const {
        return active && Distance(position + FighterCentreOffset, ArenaCriticalZoneCentre) <= ArenaCriticalZoneRadius;
    }
};

} // namespace zentara::arena
