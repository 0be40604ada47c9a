/*
 * Places computer players in alliances and takes them out again. Those with neither an alliance
 * nor an application found one from a fixed table for their faction, or join one that another
 * computer player leads. Plain members of their home can later be drawn as volunteers for
 * alliances led by people, which they join or apply to. All state lies in the database:
 * bots.home_alliance_id records the home, and a pending application holds a place just as a
 * membership does.
 */
#include "server/bots/BotAlliances.h"

#include "protocol/AllianceRules.h"
#include "server/Context.h"
#include "server/community/Alliances.h"

namespace zentara::server {
namespace {

using protocol::AllianceFaction;
using Recruitment = protocol::AllianceRecruitmentStatus;

/// Leaves places for people.
constexpr int32_t BotsPerHomeAlliance = 30;

struct HomeAlliance {
    const char* name;
    const char* tag;
    AllianceFaction faction;
    int emblemIndex;
};

// Founding tries the entries from the top, so within a faction this is the order in which homes
// appear. With three entries of 30 places each, these homes take at most 90 computer players per
// faction.
constexpr HomeAlliance HomeAlliances[] = {
    {"Aurora Wardens", "AURW", AllianceFaction::VudeduConfederation, 0},
    {"Cobalt Spear", "CBSP", AllianceFaction::VudeduConfederation, 3},
    {"Meridian Watch", "MERW", AllianceFaction::VudeduConfederation, 6},
    {"Ember Legion", "EMBL", AllianceFaction::DiduriziVeyra, 0},
    {"Obsidian Pact", "OBSP", AllianceFaction::DiduriziVeyra, 3},
    {"Crimson Talons", "CRTL", AllianceFaction::DiduriziVeyra, 6},
};

struct StrayBot {
    std::string id;
    AllianceFaction faction;
    std::string homeAllianceId;
};

// Reads every row before returning, because SendBotsHome changes alliance_members, on which this
// query depends, while it walks the list. The oldest come first and so get to found the homes.
std::vector<StrayBot> LoadStrayBots(Database& db) {
    Query row = db.Select(R"sql(
        SELECT player_id, faction, home_alliance_id FROM bots
        WHERE player_id NOT IN (SELECT player_id FROM alliance_members)
          AND player_id NOT IN (SELECT player_id FROM alliance_applications)
        ORDER BY creation_order)sql");
    std::vector<StrayBot> bots;
    while (row.Next())
        bots.push_back({row.Text(0), row.Enum<AllianceFaction>(1), row.Text(2)});
    return bots;
}

/// Members and applicants, the longest-standing first.
std::vector<std::string> BotsOf(Database& db, std::string_view allianceId) {
    // The constant 0 or 1 sorts all members before all applicants, so join_order and created_at
    // are never compared with each other. DismissSurplusBots relies on this order.
    return db.Texts(R"sql(
        SELECT player_id, 0 AS applicant, join_order AS since
        FROM alliance_members JOIN bots USING (player_id) WHERE alliance_id = ?1
        UNION ALL
        SELECT player_id, 1, created_at FROM alliance_applications JOIN bots USING (player_id) WHERE alliance_id = ?1
        ORDER BY applicant, since)sql",
                    allianceId);
}

// Pending applications count against MaxBots: with a limit of 5, four computer members and one
// applicant leave no place. MemberCount is tested separately, since people fill the alliance too.
bool HasPlaceForBot(Database& db, const protocol::AllianceData& alliance) {
    return alliance.AllowBots && alliance.MemberCount < alliance.MaxMembers &&
           std::ssize(BotsOf(db, alliance.AllianceId)) < alliance.MaxBots;
}

/// Answers the id, or none when the faction's home alliances all exist.
std::optional<std::string> TryFoundHome(Context& context, const StrayBot& founder) {
    for (const HomeAlliance& home : HomeAlliances) {
        const protocol::AllianceSettings settings{
            .name = home.name,
            .tag = home.tag,
            .faction = home.faction,
            .description = "Neue Kommandanten sind willkommen. / New commanders are welcome.",
            .emblemId = protocol::AllianceEmblemId(home.faction, home.emblemIndex),
            .allowBots = true,
            .maxBots = BotsPerHomeAlliance};
        // An entry whose name or tag is already in use is passed over, whether a home or an
        // alliance of people holds it.
        if (home.faction == founder.faction && !IsNameOrTagTaken(context.db, settings))
            return FoundAlliance(context, settings, founder.id);
    }
    return std::nullopt;
}

/// Tries the old home first, then the other alliances that computer players lead, from the smallest up.
std::optional<std::string> TryJoinHome(Database& db, const StrayBot& bot) {
    // The comparison with the old home yields 1 for a match, so DESC puts that alliance first.
    // Joining the smallest of the rest fills the homes evenly.
    const std::vector<std::string> candidates = db.Texts(R"sql(
        SELECT id FROM alliance_overview WHERE faction = ? AND leader_id IN (SELECT player_id FROM bots)
        ORDER BY id = ? DESC, member_count, founding_order)sql",
                                                         bot.faction, bot.homeAllianceId);
    for (const std::string& allianceId : candidates) {
        if (HasPlaceForBot(db, FindAlliance(db, allianceId).value())) {
            AddMember(db, allianceId, bot.id);
            return allianceId;
        }
    }
    return std::nullopt;
}

/// An active computer player of the faction that leads nothing, serves no person and has applied nowhere.
std::optional<std::string> FindVolunteer(Database& db, AllianceFaction faction) {
    // The LEFT JOIN keeps those without any alliance. Of the others, only plain members of their
    // own home qualify, so nobody is drawn away from an alliance of people and no home loses its
    // leader or an officer.
    Query row = db.Select(R"sql(
        SELECT player_id FROM bots LEFT JOIN alliance_members m USING (player_id)
        WHERE active AND faction = ? AND (m.alliance_id IS NULL OR (m.alliance_id = home_alliance_id AND m.role = ?))
          AND player_id NOT IN (SELECT player_id FROM alliance_applications)
        ORDER BY random() LIMIT 1)sql",
                          faction, protocol::AllianceMemberRole::Member);
    return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
}

void OfferBot(Context& context, const protocol::AllianceData& alliance) {
    if (!HasPlaceForBot(context.db, alliance))
        return;
    const std::optional<std::string> botId = FindVolunteer(context.db, alliance.Faction);
    if (!botId)
        return;

    // The volunteer leaves home even if it only applies. While the application is open,
    // LoadStrayBots passes it over, so it is not sent home in the meantime.
    RemoveFromAlliance(context.db, *botId);
    if (alliance.RecruitmentStatus == Recruitment::Open)
        AddMember(context.db, alliance.AllianceId, *botId);
    else
        AddApplication(context, alliance.AllianceId, *botId);
}

} // namespace

void SendBotsHome(Context& context) {
    for (const StrayBot& bot : LoadStrayBots(context.db)) {
        std::optional<std::string> homeId = TryFoundHome(context, bot);
        if (!homeId)
            homeId = TryJoinHome(context.db, bot);
        // Runs also when no place was found, so the column gives the outcome of this attempt and
        // not an earlier home.
        context.db.Execute("UPDATE bots SET home_alliance_id = ? WHERE player_id = ?", homeId, bot.id);
    }
}

void OfferBotsToAlliances(Context& context) {
    const std::vector<std::string> allianceIds = context.db.Texts(R"sql(
        SELECT id FROM alliance_overview
        WHERE allow_bots AND recruitment <> ? AND leader_id NOT IN (SELECT player_id FROM bots))sql",
                                                                  Recruitment::Closed);
    for (const std::string& allianceId : allianceIds)
        OfferBot(context, FindAlliance(context.db, allianceId).value());
}

void DismissSurplusBots(Database& db, std::string_view allianceId, int32_t limit) {
    const std::vector<std::string> botIds = BotsOf(db, allianceId);
    // Members come first in the list, so applicants are the first to go. With a limit of 2, three
    // members and one applicant, indexes 2 and 3 are dismissed: the newest member and the
    // applicant. A limit of 0 dismisses all.
    for (size_t index = limit; index < botIds.size(); ++index) {
        RemoveFromAlliance(db, botIds[index]);
        db.Execute("DELETE FROM alliance_applications WHERE player_id = ?", botIds[index]);
    }
}

} // namespace zentara::server
