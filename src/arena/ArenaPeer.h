#pragma once

#include "arena/ArenaMessages.h"
#include "rules/Enums.h"

// Where the arena and the online match meet. Who hosts is asked of `match::OnlineLink`.
namespace zentara::arena {

/// What the arena needs of the online match.
class ArenaPeerLink {
public:
    virtual ~ArenaPeerLink() = default;

    /// The duel stands still for as long as this holds.
    virtual bool IsOpponentDeparturePending() const = 0;

    // Both are offered in every frame, and the link sends as many as it sees fit. It must send every retreat.
    virtual void SendArenaInput(const ArenaInputMessage& input) = 0;
    virtual void PublishArenaState(const ArenaStateMessage& state) = 0;
};

/// What the online match tells the arena. Everything is checked here, and dropped unless it fits the moment.
class ArenaPeerReceiver {
public:
    virtual ~ArenaPeerReceiver() = default;

    /// On the host a retreat of the attacker ends the duel, finishes the turn and publishes, all within this call.
    virtual void ReceiveOnlineArenaInput(rules::Player sender, const ArenaInputMessage& input) = 0;

    /// For the guest, whose duel never ends by itself but only when another screen is shown.
    virtual void ApplyOnlineArenaState(const ArenaStateMessage& state) = 0;
};

} // namespace zentara::arena
