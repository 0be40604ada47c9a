#pragma once

#include <cstdint>
#include <string_view>

namespace zentara::server {

class Context;
class Database;

// Computer players found home alliances of their own, and leave them for alliances of people that want them.

/// Sends each computer player without alliance or open application home, as far as there is room.
void SendBotsHome(Context& context);

/// One computer player joins, or applies to, each alliance of people that has a place for one.
void OfferBotsToAlliances(Context& context);

/// Removes the latest computer players to join, and the applications of others, beyond the limit.
void DismissSurplusBots(Database& db, std::string_view allianceId, int32_t limit);

} // namespace zentara::server
