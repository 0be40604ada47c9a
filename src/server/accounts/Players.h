#pragma once

#include "core/UtcTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::server {

class Context;
class Database;

/// Stored as these numbers. A higher role has every right of a lower one.
enum class Role : int32_t { Player = 0, Moderator = 1, SuperAdministrator = 2 };

enum class PlayerKind { Human, Computer };

/// What every area needs to know of an account.
struct Player {
    std::string id;
    /// Empty until the player has chosen one.
    std::string displayName;
    bool isBot = false;
    Role role = Role::Player;
    std::string commanderId;
    bool showFounderBadge = false;
    int32_t birthMonth = 0;
    int32_t birthYear = 0;
    bool bannedPermanently = false;
    std::optional<UtcTime> banExpiresAt;
    std::optional<UtcTime> nameChangedAt;
    UtcTime lastSeenAt;

    bool IsBanned(UtcTime now) const { return bannedPermanently || (banExpiresAt && *banExpiresAt > now); }
};

/// Adds a nameless player and answers the new id.
std::string CreatePlayer(Context& context, PlayerKind kind);

std::optional<Player> FindPlayer(Database& db, std::string_view id);
/// Ignores case.
std::optional<Player> FindPlayerByName(Database& db, std::string_view name);
std::optional<Player> FindPlayerByIdOrName(Database& db, std::string_view idOrName);
/// Refuses the call when there is no such player.
Player RequirePlayer(Database& db, std::string_view id);

/// The form under which names are compared and must be unique.
std::string NameKey(std::string_view name);
/// The name must be free.
void SetDisplayName(Database& db, std::string_view id, std::string_view name);

void SetRole(Database& db, std::string_view id, Role role);
/// Makes the player a super administrator, and lifts a ban, which nobody could lift afterwards.
void MakeSuperAdministrator(Database& db, std::string_view id);

bool HasReward(Database& db, std::string_view id, std::string_view rewardId);
std::vector<std::string> RewardsOf(Database& db, std::string_view id);

} // namespace zentara::server
