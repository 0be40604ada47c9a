#pragma once

#include "core/LocalizedFailure.h"

#include <exception>
#include <string>

// Status lines that more than one job of online play shows.
namespace zentara::online {

core::TextPair FriendlyError(const core::TextPair& prefix, const std::exception& error);
/// The host turned the guest's action away, for the reason it gave in its rules' English words.
core::TextPair ActionRejectedMessage(const std::string& reason);

/// The guest has lost the host.
core::TextPair ClientDisconnectMessage();
/// The host has lost the guest.
core::TextPair HostDisconnectMessage();
core::TextPair MatchStartFailureMessage();
/// The relay has shed this player's connection to spare itself, and the game dials again after a while.
core::TextPair ServerBusyMessage();
/// The same, where it ends a session whose match has not begun.
core::TextPair ServerBusyEndMessage();
/// This player's own connection to the relay was still down when the wait for the other ended, so nobody knows who
/// left: no win is claimed.
core::TextPair OwnConnectionLostMessage();
/// The relay has given this player's seat up for good; nothing dials again.
core::TextPair SeatLostMessage();
core::TextPair OpponentConnectedMessage();
core::TextPair TwoOfficersMessage();
core::TextPair RankedMatchesRemainingMessage(int remaining);
/// Nobody goes online without a name; the commander setup asks for it.
core::TextPair NameNeededMessage();

} // namespace zentara::online
