/*
 * Reads and writes alliances, their members, applications and invitations through SQL, leaving
 * permission checks to its callers. Whole alliances are read from `alliance_overview` and mapped
 * by one shared row reader, while writes go to the underlying tables. A player's membership row is
 * the hub: the views, the lookup of a player's alliance and the leaving logic start from it.
 * Joining, founding and leaving are several statements in a fixed order, each building on the rows
 * that the one before left. The full list is kept as JSON in the context's memory, keyed by a
 * generation number read from the database.
 */
#include "server/community/Alliances.h"

#include "server/Call.h"

#include <limits>

namespace zentara::server {
namespace {

using protocol::AllianceData;
using protocol::AllianceMemberRole;

/// Reads a row of `alliance_overview`.
AllianceData ReadAlliance(const Query& row) {
    // Columns are taken by position from a `SELECT *`, so the view's column order is part of this
    // contract: a column added or moved there shifts the fields here. Only the last one may be
    // null, and then becomes a default `UtcTime`.
    return {.AllianceId = row.Text(0),
            .Name = row.Text(1),
            .Tag = row.Text(2),
            .Faction = row.Enum<protocol::AllianceFaction>(3),
            .Description = row.Text(4),
            .MessageToAll = row.Text(5),
            .EmblemId = row.Text(6),
            .MemberCount = row.Int(7),
            .Power = row.Int64(8),
            .RecruitmentStatus = row.Enum<protocol::AllianceRecruitmentStatus>(9),
            .AllowBots = row.Flag(10),
            .MaxBots = row.Int(11),
            .LeaderPlayerId = row.Text(12),
            .LeaderName = row.Text(13),
            .CreatedAt = row.Time(14),
            .IdentityChangedAt = row.OptionalTime(15).value_or(UtcTime{})};
}

std::vector<AllianceData> LoadAlliancePage(Database& db, int32_t offset, int32_t limit) {
    std::vector<AllianceData> alliances;
    // `founding_order` breaks ties in power, so that alliances of equal power keep their order
    // from one page to the next. The limit is bound before the offset, the reverse of this
    // function's parameters.
    Query row = db.Select("SELECT * FROM alliance_overview ORDER BY power DESC, founding_order LIMIT ? OFFSET ?", limit,
                          offset);
    while (row.Next())
        alliances.push_back(ReadAlliance(row));
    return alliances;
}

std::vector<protocol::AllianceApplicationData> LoadApplications(Database& db, const std::string& allianceId) {
    // The left join keeps applicants who have no row in `standings`. Ordering by `rowid` lists
    // them as their rows were inserted.
    Query row = db.Select(R"sql(
        SELECT p.id, p.display_name, s.points, a.created_at, p.is_bot
        FROM alliance_applications a JOIN players p ON p.id = a.player_id LEFT JOIN standings s USING (player_id)
        WHERE a.alliance_id = ? ORDER BY a.rowid)sql",
                          allianceId);
    std::vector<protocol::AllianceApplicationData> applications;
    while (row.Next()) {
        applications.push_back({.AllianceId = allianceId,
                                .PlayerId = row.Text(0),
                                .PlayerName = row.Text(1),
                                .Power = row.Int64(2),
                                .CreatedAt = row.Time(3),
                                .IsBot = row.Flag(4)});
    }
    return applications;
}

std::vector<protocol::AllianceInvitationData> LoadInvitations(Database& db, std::string_view playerId) {
    Query row = db.Select(R"sql(
        SELECT a.id, a.name, p.id, p.display_name, a.power, i.created_at
        FROM alliance_invitations i JOIN alliance_overview a ON a.id = i.alliance_id JOIN players p ON p.id = i.player_id
        WHERE i.player_id = ? ORDER BY i.rowid)sql",
                          playerId);
    std::vector<protocol::AllianceInvitationData> invitations;
    while (row.Next()) {
        invitations.push_back({.AllianceId = row.Text(0),
                               .AllianceName = row.Text(1),
                               .PlayerId = row.Text(2),
                               .PlayerName = row.Text(3),
                               .Power = row.Int64(4),
                               .CreatedAt = row.Time(5)});
    }
    return invitations;
}

int32_t CountAlliances(Database& db) {
    return static_cast<int32_t>(db.Number("SELECT count(*) FROM alliances"));
}

std::optional<std::string> FindSuccessor(Database& db, std::string_view allianceId, std::string_view leaderId) {
    // A leader who is a person can only be followed by a person. A computer-played leader can be
    // followed by anyone, but other computer players come first, even before people who joined
    // earlier. With a computer-played leader, a person at join order 2 and a computer player at 5,
    // the one at 5 is chosen; had the leader been a person, the one at 2. The numbered
    // placeholders let the leader's id be bound second though it appears first.
    Query row = db.Select(R"sql(
        SELECT member.id
        FROM alliance_members m JOIN players member ON member.id = m.player_id JOIN players leader ON leader.id = ?2
        WHERE m.alliance_id = ?1 AND member.id <> leader.id AND (leader.is_bot OR NOT member.is_bot)
        ORDER BY member.is_bot DESC, m.join_order LIMIT 1)sql",
                          allianceId, leaderId);
    return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
}

} // namespace

std::optional<Membership> FindMembership(Database& db, std::string_view playerId) {
    // Only the first row is read, and role changes and removals also go by the player's id alone:
    // the code counts on a player being in one alliance at most. Chat picks a player's alliance
    // channel from this result too.
    Query row = db.Select("SELECT alliance_id, role FROM alliance_members WHERE player_id = ?", playerId);
    if (!row.Next())
        return std::nullopt;
    return Membership{row.Text(0), row.Enum<AllianceMemberRole>(1)};
}

std::optional<AllianceData> FindAlliance(Database& db, std::string_view allianceId) {
    Query row = db.Select("SELECT * FROM alliance_overview WHERE id = ?", allianceId);
    return row.Next() ? std::optional(ReadAlliance(row)) : std::nullopt;
}

std::optional<AllianceData> FindAllianceOf(Database& db, std::string_view playerId) {
    const std::optional<Membership> membership = FindMembership(db, playerId);
    return membership ? FindAlliance(db, membership->allianceId) : std::nullopt;
}

std::vector<protocol::AllianceMemberData> LoadMembers(Database& db, std::string_view allianceId) {
    // The order of ranks rests on how the stored role values sort, so renumbering the roles would
    // reorder this list. Within a rank, members without a standing come last, since SQLite sorts
    // nulls last when descending; join order settles ties.
    Query row = db.Select(R"sql(
        SELECT p.id, p.display_name, s.points, m.role, p.is_bot
        FROM alliance_members m JOIN players p ON p.id = m.player_id LEFT JOIN standings s USING (player_id)
        WHERE m.alliance_id = ? ORDER BY m.role, s.points DESC, m.join_order)sql",
                          allianceId);
    std::vector<protocol::AllianceMemberData> members;
    while (row.Next()) {
        members.push_back({.PlayerId = row.Text(0),
                           .PlayerName = row.Text(1),
                           .Power = row.Int64(2),
                           .Role = row.Enum<AllianceMemberRole>(3),
                           .IsBot = row.Flag(4)});
    }
    return members;
}

protocol::AllianceViewResponse LoadAllianceView(Database& db, std::string_view playerId, int32_t offset,
                                                int32_t limit) {
    protocol::AllianceViewResponse view = LoadOwnAllianceView(db, playerId);
    view.Alliances = LoadAlliancePage(db, offset, limit);
    view.Offset = offset;
    view.Limit = limit;
    view.Total = CountAlliances(db);
    // Widened to 64 bits, because an offset and a limit near the 32-bit maximum would overflow
    // when added. With offset 40 and limit 20, a total of 61 gives 60 < 61 and there is more; a
    // total of 60 gives none.
    view.HasMore = int64_t{offset} + limit < view.Total;
    return view;
}

protocol::AllianceViewResponse LoadOwnAllianceView(Database& db, std::string_view playerId) {
    protocol::AllianceViewResponse view;
    view.Invitations = LoadInvitations(db, playerId);
    view.PendingApplicationAllianceIds =
        db.Texts("SELECT alliance_id FROM alliance_applications WHERE player_id = ?", playerId);
    view.PlayerAlliance = FindAllianceOf(db, playerId);
    if (view.PlayerAlliance) {
        view.Members = LoadMembers(db, view.PlayerAlliance->AllianceId);
        // Applications are loaded for the leader alone; for other members, officers included, the
        // list stays empty.
        if (view.PlayerAlliance->LeaderPlayerId == playerId)
            view.Applications = LoadApplications(db, view.PlayerAlliance->AllianceId);
    }
    return view;
}

const AllAlliances& LoadAllAlliances(Context& context) {
    AllAlliances& copy = context.Memory<AllAlliances>();
    const int64_t generation = context.db.Number("SELECT generation FROM alliance_changes");
    // A copy never built holds no generation, which differs from every number, so the first call
    // always builds.
    if (copy.generation != generation) {
        copy.alliances.text = core::ToJson(LoadAlliancePage(context.db, 0, std::numeric_limits<int32_t>::max()));
        copy.total = CountAlliances(context.db);
        // Set only after the list and the total have been loaded: if either throws, the old
        // generation stays and the next call builds again. The returned reference is to this same
        // copy, so a later rebuild changes what its holder sees.
        copy.generation = generation;
        ++copy.builds;
    }
    return copy;
}

bool IsNameOrTagTaken(Database& db, const protocol::AllianceSettings& settings, std::string_view exceptAllianceId) {
    // Names are compared by their `NameKey`, tags as given. Leaving out the excepted id lets an
    // alliance keep its own name or tag when its settings are saved.
    return db.Exists("SELECT 1 FROM alliances WHERE (name_key = ? OR tag = ?) AND id <> ?", NameKey(settings.name),
                     settings.tag, exceptAllianceId);
}

std::string FoundAlliance(Context& context, const protocol::AllianceSettings& settings, std::string_view leaderId) {
    std::string id = context.NewId();
    context.db.Execute(R"sql(
        INSERT INTO alliances (id, name, name_key, tag, faction, description, message_to_all, emblem_id, recruitment,
                               allow_bots, max_bots, created_at)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))sql",
                       id, settings.name, NameKey(settings.name), settings.tag, settings.faction, settings.description,
                       settings.messageToAll, settings.emblemId, settings.recruitmentStatus, settings.allowBots,
                       settings.maxBots, context.now);
    // The founder joins like anyone else, which also clears their applications and invitations,
    // and is then raised to leader. The order matters, as `SetMemberRole` only updates a row that
    // exists.
    AddMember(context.db, id, leaderId);
    SetMemberRole(context.db, leaderId, AllianceMemberRole::Leader);
    return id;
}

void SaveAllianceSettings(Database& db, std::string_view allianceId, const protocol::AllianceSettings& settings) {
    // The name's key is written along with the name, because `IsNameOrTagTaken` looks at the key.
    // The id and the founding time stay as they were.
    db.Execute(R"sql(
        UPDATE alliances
        SET name = ?, name_key = ?, tag = ?, faction = ?, description = ?, message_to_all = ?, emblem_id = ?,
            recruitment = ?, allow_bots = ?, max_bots = ?
        WHERE id = ?)sql",
               settings.name, NameKey(settings.name), settings.tag, settings.faction, settings.description,
               settings.messageToAll, settings.emblemId, settings.recruitmentStatus, settings.allowBots,
               settings.maxBots, allianceId);
}

void DeleteAlliance(Database& db, std::string_view allianceId) {
    db.Execute("DELETE FROM alliances WHERE id = ?", allianceId);
}

void AddMember(Database& db, std::string_view allianceId, std::string_view playerId) {
    db.Execute("INSERT INTO alliance_members (player_id, alliance_id, role) VALUES (?, ?, ?)", playerId, allianceId,
               AllianceMemberRole::Member);
    // These go for every alliance, not just the one joined, so that no other alliance still lists
    // the new member as an applicant.
    db.Execute("DELETE FROM alliance_applications WHERE player_id = ?", playerId);
    db.Execute("DELETE FROM alliance_invitations WHERE player_id = ?", playerId);
}

void SetMemberRole(Database& db, std::string_view playerId, AllianceMemberRole role) {
    // Touches this player only: a previous leader is not demoted, and a player without a
    // membership is passed over silently.
    db.Execute("UPDATE alliance_members SET role = ? WHERE player_id = ?", role, playerId);
}

void RemoveFromAlliance(Database& db, std::string_view playerId) {
    const std::optional<Membership> membership = FindMembership(db, playerId);
    // The successor is sought and raised while the leader's row still exists, so for a moment the
    // alliance has two leaders, until the delete below removes the old one.
    if (membership && membership->role == AllianceMemberRole::Leader) {
        if (const std::optional<std::string> successor = FindSuccessor(db, membership->allianceId, playerId))
            SetMemberRole(db, *successor, AllianceMemberRole::Leader);
        else
            DeleteAlliance(db, membership->allianceId);
    }
    // Runs on every path: it is all that happens for an ordinary member, and it simply matches
    // nothing if the row is already gone.
    db.Execute("DELETE FROM alliance_members WHERE player_id = ?", playerId);
}

void AddApplication(Context& context, std::string_view allianceId, std::string_view playerId) {
    // Values are bound in the table's column order, player before alliance. On a conflict the
    // earlier application stays, with its time and its place in the leader's list.
    context.db.Execute("INSERT INTO alliance_applications VALUES (?, ?, ?) ON CONFLICT DO NOTHING", playerId,
                       allianceId, context.now);
}

} // namespace zentara::server
