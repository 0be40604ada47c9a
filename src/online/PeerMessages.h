#pragma once

#include "arena/ArenaMessages.h"
#include "online/MatchTimes.h"
#include "online/SetupRecords.h"
#include "rules/MatchAction.h"
#include "rules/Snapshot.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

// All that the two peers say to each other. A message is a name and one JSON text.
namespace zentara::online {

/// The host's whole match after a change.
struct OnlineStateEnvelope {
    std::optional<rules::MatchActionResult> Result; ///< None unless an action led to this state.
    std::optional<rules::ZentarisModelSnapshot> Snapshot;
    std::string HostHash;
    bool InitialSnapshot = false; ///< It opens the match for the guest.
    Deadline TurnDeadlineUnixMilliseconds = 0;
    Deadline PauseEndsUnixMilliseconds = 0;
    PauseOffer PauseOfferPlayer = PauseOffer::None;
    bool PauseUsed = false;
};
ZENTARA_RECORD(OnlineStateEnvelope, Result, Snapshot, HostHash, InitialSnapshot, TurnDeadlineUnixMilliseconds,
               PauseEndsUnixMilliseconds, PauseOfferPlayer, PauseUsed)

/// Sets exactly one of the three.
struct PauseControlMessage {
    bool Offer = false;
    bool Accept = false;
    bool Decline = false;
};
ZENTARA_RECORD(PauseControlMessage, Offer, Accept, Decline)

// Messages that say all by their name.
struct ReadySignal {};
struct ReadyAckSignal {};
struct ForfeitSignal {};

using PeerMessage = std::variant<rules::MatchAction, OnlineStateEnvelope, ReadySignal, ReadyAckSignal,
                                 OnlineMatchSetupState, GuestMatchSetupState, PauseControlMessage,
                                 arena::ArenaInputMessage, arena::ArenaStateMessage, ForfeitSignal>;

struct MessageKind {
    enum class From { Host, Guest, Either };
    enum class When { Always, InSetup, InMatch };

    std::string_view name;
    From from;
    When when;
    std::string_view sendFailure; ///< Begins the log's warning.

    bool MayComeFrom(bool host) const { return from != (host ? From::Guest : From::Host); }
    bool IsDue(bool matchStarted) const { return when != (matchStarted ? When::InSetup : When::InMatch); }
};

/// In the order of PeerMessage's alternatives.
extern const std::array<MessageKind, std::variant_size_v<PeerMessage>> MessageKinds;

inline const MessageKind& KindOf(const PeerMessage& message) {
    return MessageKinds[message.index()];
}

/// Handing the previous text back as `spent` saves growing a new one, which for a state costs more than writing it.
std::string Encode(const PeerMessage& message, std::string spent = {});

/// None for an unknown name, bad JSON, a number that is not finite, an unknown enumerator or a state without a board.
std::optional<PeerMessage> Decode(std::string_view name, std::string_view text);

} // namespace zentara::online
