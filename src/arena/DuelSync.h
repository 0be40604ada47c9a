#pragma once

#include "arena/ArenaMessages.h"
#include "arena/DuelState.h"

// Keeps the two duels of an online match together.
namespace zentara::arena {

ArenaStateMessage CaptureArenaState(const DuelState& duel);

/// Takes the host's numbers and pulls the fighters towards the host's. A state with a number that is not finite is
/// dropped, and every other number is held to its range.
void ApplyArenaState(DuelState& duel, const ArenaStateMessage& state);

/// The other player's steering, as far as their messages tell it.
class RemoteInput {
public:
    /// Times are unscaled.
    void Receive(const ArenaInputMessage& message, double now);

    /// A fighter whose player has fallen silent stands still. A dash is given only once.
    FighterInput Take(double now);

private:
    FighterInput latest_;
    double receivedAt_ = LongAgo;
    int dashSequence_ = 0;
};

} // namespace zentara::arena
