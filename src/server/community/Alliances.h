#pragma once

#include "core/Json.h"
#include "protocol/Alliance.h"

namespace zentara::server {

class Context;
class Database;

// The alliances as stored. Who may do what is decided in AllianceFunctions.

struct Membership {
    std::string allianceId;
    protocol::AllianceMemberRole role = protocol::AllianceMemberRole::Member;
};

std::optional<Membership> FindMembership(Database& db, std::string_view playerId);
std::optional<protocol::AllianceData> FindAlliance(Database& db, std::string_view allianceId);
std::optional<protocol::AllianceData> FindAllianceOf(Database& db, std::string_view playerId);

/// Leader, officers, members; the strongest first among each.
std::vector<protocol::AllianceMemberData> LoadMembers(Database& db, std::string_view allianceId);
protocol::AllianceViewResponse LoadAllianceView(Database& db, std::string_view playerId, int32_t offset, int32_t limit);
/// What of the view concerns the player alone; its page of alliances stays empty.
protocol::AllianceViewResponse LoadOwnAllianceView(Database& db, std::string_view playerId);

/// Every alliance, strongest first, as JSON, with their number: each operation answers them all. A thread keeps its
/// copy in its memory and builds it again only when the database says that something that the list shows has changed
/// in the snapshot that the thread sees, whoever changed it.
struct AllAlliances {
    std::optional<int64_t> generation;
    core::RawJson alliances{"[]"};
    int32_t total = 0;
    /// How often the copy was built, for a look at whether it is kept.
    int64_t builds = 0;
};
const AllAlliances& LoadAllAlliances(Context& context);

/// By an alliance other than the one named.
bool IsNameOrTagTaken(Database& db, const protocol::AllianceSettings& settings, std::string_view exceptAllianceId = "");
/// Answers the new alliance's id.
std::string FoundAlliance(Context& context, const protocol::AllianceSettings& settings, std::string_view leaderId);
void SaveAllianceSettings(Database& db, std::string_view allianceId, const protocol::AllianceSettings& settings);
void DeleteAlliance(Database& db, std::string_view allianceId);

/// Also withdraws the player's applications and invitations.
void AddMember(Database& db, std::string_view allianceId, std::string_view playerId);
void SetMemberRole(Database& db, std::string_view playerId, protocol::AllianceMemberRole role);
/// A leader hands over to the oldest member, but never from a person to a computer player; without a
/// successor the alliance ends. Does nothing for a player without alliance.
void RemoveFromAlliance(Database& db, std::string_view playerId);

void AddApplication(Context& context, std::string_view allianceId, std::string_view playerId);

} // namespace zentara::server
