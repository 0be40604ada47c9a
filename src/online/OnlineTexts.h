#pragma once

#include "core/LocalizedFailure.h"

#include <exception>
#include <string>

// Status lines that more than one job of online play shows.
namespace zentara::online {

/// "Connection failed: " and the failure's message, each in both languages.
core::TextPair FriendlyError(Bilingual prefix, const std::exception& error);

/// The guest has lost the host.
std::string ClientDisconnectMessage();
/// The host has lost the guest.
std::string HostDisconnectMessage();
std::string MatchStartFailureMessage();
/// The relay has shed this player's connection to spare itself, and the game dials again after a while.
std::string ServerBusyMessage();
/// The same, where it ends a session whose match has not begun.
std::string ServerBusyEndMessage();
core::TextPair OpponentConnectedMessage();
core::TextPair TwoOfficersMessage();
core::TextPair RankedMatchesRemainingMessage(int remaining);
/// Nobody goes online without a name; the commander setup asks for it.
core::TextPair NameNeededMessage();

} // namespace zentara::online
