/*
 * Reads and writes the account rows that the other areas build on. The lookups all end in
 * FindPlayer, the one place that maps columns to a Player. They return copies, so a Player in hand
 * does not follow later writes. Names are matched through NameKey, which has to be stored beside
 * the display name.
 */
#include "server/accounts/Players.h"

#include "core/Text.h"
#include "protocol/Secrets.h"
#include "server/Call.h"

namespace zentara::server {
namespace {

constexpr size_t PlayerIdLength = 32;

} // namespace

std::string CreatePlayer(Context& context, PlayerKind kind) {
    // The id is the first 32 characters of a fresh secret, so it says nothing about the order in
    // which accounts were made.
    std::string id = protocol::NewSecret().substr(0, PlayerIdLength);
    // Columns not listed here take the table's defaults. Both times use ?3, so a new player was
    // last seen at the moment of creation.
    context.db.Execute("INSERT INTO players (id, is_bot, created_at, last_seen_at) VALUES (?1, ?2, ?3, ?3)", id,
                       kind == PlayerKind::Computer, context.now);
    return id;
}

std::optional<Player> FindPlayer(Database& db, std::string_view id) {
    Query row =
        db.Select("SELECT display_name, is_bot, role, commander_id, show_founder_badge, birth_month, birth_year,"
                  " banned_permanently, ban_expires_at, name_changed_at, last_seen_at"
                  " FROM players WHERE id = ?",
                  id);
    if (!row.Next())
        return std::nullopt;
    // The numbers are positions in the SELECT above, so a column added in its middle shifts all
    // that follow.
    return Player{.id = std::string(id),
                  .displayName = row.Text(0),
                  .isBot = row.Flag(1),
                  .role = row.Enum<Role>(2),
                  .commanderId = row.Text(3),
                  .showFounderBadge = row.Flag(4),
                  .birthMonth = row.Int(5),
                  .birthYear = row.Int(6),
                  .bannedPermanently = row.Flag(7),
                  .banExpiresAt = row.OptionalTime(8),
                  .nameChangedAt = row.OptionalTime(9),
                  .lastSeenAt = row.Time(10)};
}

std::optional<Player> FindPlayerByName(Database& db, std::string_view name) {
    Query row = db.Select("SELECT id FROM players WHERE name_key = ?", NameKey(name));
    if (!row.Next())
        return std::nullopt;
    // Only the id is taken from the name lookup, and the rest is read as for any other player.
    return FindPlayer(db, row.Text(0));
}

std::optional<Player> FindPlayerByIdOrName(Database& db, std::string_view idOrName) {
    // The id wins: if one player's name happened to equal another's id, the player with that id is
    // answered.
    if (std::optional<Player> player = FindPlayer(db, idOrName))
        return player;
    return FindPlayerByName(db, idOrName);
}

Player RequirePlayer(Database& db, std::string_view id) {
    std::optional<Player> player = FindPlayer(db, id);
    // Refuse must not return, since the player is dereferenced right after.
    if (!player)
        Refuse("This player does not exist.");
    return std::move(*player);
}

std::string NameKey(std::string_view name) {
    return core::ToLower(name);
}

void SetDisplayName(Database& db, std::string_view id, std::string_view name) {
    // Both columns change together. With a stale key, FindPlayerByName would still find the old
    // name and miss the new one.
    db.Execute("UPDATE players SET display_name = ?, name_key = ? WHERE id = ?", name, NameKey(name), id);
}

void SetRole(Database& db, std::string_view id, Role role) {
    db.Execute("UPDATE players SET role = ? WHERE id = ?", role, id);
}

void MakeSuperAdministrator(Database& db, std::string_view id) {
    SetRole(db, id, Role::SuperAdministrator);
    // StatusOf lets only a strictly higher role change a ban, and no role is above this one.
    db.Execute("UPDATE players SET banned_permanently = 0, ban_expires_at = NULL WHERE id = ?", id);
}

bool HasReward(Database& db, std::string_view id, std::string_view rewardId) {
    return db.Exists("SELECT 1 FROM rewards WHERE player_id = ? AND reward_id = ?", id, rewardId);
}

std::vector<std::string> RewardsOf(Database& db, std::string_view id) {
    return db.Texts("SELECT reward_id FROM rewards WHERE player_id = ? ORDER BY reward_id", id);
}

} // namespace zentara::server
