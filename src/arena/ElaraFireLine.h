#pragma once

#include "arena/DuelTime.h"

namespace zentara::arena {

struct DuelState;
struct Fighter;

/// From time to time two soldiers line up beside Elara and join in her next shots.
struct ElaraFireLine {
    /// What is left of her own shot's damage meanwhile.
    static constexpr float LeadDamageScale = 0.6f;

    double readyAt = Never;
    double until = 0;
    int salvos = 0;

    bool IsVisible(double now) const { return until > now; }
    bool IsActive(double now) const { return salvos > 0 && IsVisible(now); }
    void UpdateElaraFireLine(double now);
};

/// Adds the soldiers' two shots and uses up a salvo of her active line.
void FireElaraSupportSalvo(DuelState& duel, Fighter& elara);

} // namespace zentara::arena
