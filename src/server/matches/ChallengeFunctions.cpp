/*
 * Lets a player invite another into an open session and follows the invitation to its answer. Only
 * the answer is stored; FindChallenge works out the status at each reading from the row, its
 * session, the clock, bans and the daily count, so nothing has to mark a challenge as expired. Who
 * is in the menu is kept in memory, refreshed by presence reports and cleared by
 * ForgetAbsentPlayers. The join code reaches the target only with an accepted challenge.
 */
#include "server/matches/ChallengeFunctions.h"

#include "protocol/PlayerLeague.h"
#include "protocol/RankedPlay.h"
#include "server/accounts/Profiles.h"
#include "server/community/Alliances.h"
#include "server/matches/MatchSessions.h"
#include "server/matches/Matches.h"

namespace zentara::server {
namespace {

namespace Status = protocol::RankedStatus;
using protocol::DirectChallengeResponse;
using protocol::PlayerLeague;

// A game has to report more often than this to be seen as present without gaps.
constexpr double PresenceSeconds = 15;
constexpr double ExpirySeconds = 60;
/// Between the same two players, in one UTC day. A challenge counts once it is answered.
constexpr int64_t ChallengesPerDay = 3;

// Maps a player's id to the last report. No entry and an outdated entry mean the same: not in the
// menu.
struct MenuPresence {
    std::map<std::string, UtcTime> reportedAt;
};

// A snapshot: the status was worked out when it was loaded and can be outdated later. It is a
// view, so it should only refer to the constants of Status, which outlive the challenge.
struct Challenge {
    std::string id;
    std::string challengerId;
    std::string targetId;
    std::string joinCode;
    std::string_view status;
};

bool IsRecent(UtcTime reportedAt, UtcTime now) {
    return now.SecondsSince(reportedAt) <= PresenceSeconds;
}

bool IsInMenu(Context& context, const std::string& playerId) {
    const auto& reportedAt = context.Memory<MenuPresence>().reportedAt;
    const auto report = reportedAt.find(playerId);
    return report != reportedAt.end() && IsRecent(report->second, context.now);
}

// Both directions share one count: two answered challenges from A to B and one from B to A reach
// the limit of 3. Declined ones count as well, since their answer is not null.
bool IsDailyLimitReached(Context& context, std::string_view playerId, std::string_view opponentId) {
    return context.db.Number("SELECT count(*) FROM challenges WHERE challenger_id IN (?1, ?2) AND target_id IN (?1, ?2)"
                             " AND created_at >= ?3 AND accepted IS NOT NULL",
                             playerId, opponentId, StartOfDay(context.now)) >= ChallengesPerDay;
}

bool IsEitherBanned(Context& context, const Challenge& challenge) {
    return RequirePlayer(context.db, challenge.challengerId).IsBanned(context.now) ||
           RequirePlayer(context.db, challenge.targetId).IsBanned(context.now);
}

// The inner join needs the session's row, so a challenge whose session has been deleted is not
// found at all.
std::optional<Challenge> FindChallenge(Context& context, const std::string& id) {
    // The last column tells whether it is too late to answer: the challenge is 60 seconds old, its
    // session is closed or a guest has a seat. Created at 12:00:00 and read at 12:01:00, it equals
    // the cutoff and is already too late.
    Query row = context.db.Select(R"sql(
        SELECT challenger_id, target_id, code, accepted,
               created_at <= ? OR closed_at IS NOT NULL OR guest_id IS NOT NULL
        FROM challenges JOIN match_sessions ON match_sessions.id = session_id WHERE challenges.id = ?)sql",
                                  context.now.AddSeconds(-ExpirySeconds), id);
    if (!row.Next())
        return std::nullopt;

    Challenge challenge{id, row.Text(0), row.Text(1), row.Text(2), Status::Pending};
    const bool isAnswered = !row.IsNull(3);
    const bool isTooLate = row.Flag(4);
    // The answer has to be looked at first. An accepted challenge stays accepted when its guest
    // takes the seat or a minute passes, and the third one of a day counts itself, so the limit
    // check would otherwise hide its own acceptance.
    if (isAnswered)
        challenge.status = row.Flag(3) ? Status::Accepted : Status::Declined;
    else if (isTooLate || IsEitherBanned(context, challenge))
        challenge.status = Status::Expired;
    else if (IsDailyLimitReached(context, challenge.challengerId, challenge.targetId))
        challenge.status = Status::DailyLimitReached;
    return challenge;
}

std::optional<Challenge> FindPendingChallengeOf(Context& context, std::string_view targetId) {
    // Only narrows the search by age; FindChallenge decides. The loop goes on past challenges that
    // are answered or void for another reason.
    const std::vector<std::string> recent =
        context.db.Texts("SELECT id FROM challenges WHERE target_id = ? AND created_at > ?", targetId,
                         context.now.AddSeconds(-ExpirySeconds));
    for (const std::string& id : recent) {
        std::optional<Challenge> challenge = FindChallenge(context, id);
        if (challenge && challenge->status == Status::Pending)
            return challenge;
    }
    return std::nullopt;
}

// One block is enough, whichever of the two set it.
bool IsEitherBlocked(Database& db, std::string_view playerId, std::string_view otherId) {
    return db.Exists("SELECT 1 FROM chat_blocks WHERE player_id IN (?1, ?2) AND blocked_id IN (?1, ?2)", playerId,
                     otherId);
}

/// None if the caller may challenge this player now.
std::optional<std::string_view> ObstacleTo(Call& call, const std::string& targetId) {
    // The first obstacle found is the answer. An unknown player, a bot, the caller, a ban and a
    // block share one status, so the caller cannot tell which of them it was.
    const std::optional<Player> target = FindPlayer(call.db, targetId);
    if (!target || target->isBot || targetId == call.caller.id || target->IsBanned(call.now) ||
        call.caller.IsBanned(call.now) || IsEitherBlocked(call.db, call.caller.id, targetId))
        return Status::Unavailable;
    if (IsDailyLimitReached(call, call.caller.id, targetId))
        return Status::DailyLimitReached;
    // The tag "pvp" on the target's profile lifts the limit on range, but none of the other
    // conditions.
    if (!AreWithinChallengeRange(call, call.caller.id, targetId) && !HasProfileTag(call.db, targetId, "pvp"))
        return Status::OutOfRange;
    // A target has one pending challenge at a time, no matter from whom.
    if (FindPendingChallengeOf(call, targetId))
        return Status::Unavailable;
    // Asked last, so Offline means that nothing else stood in the way.
    if (!IsInMenu(call, targetId))
        return Status::Offline;
    return std::nullopt;
}

const char* NameOf(PlayerLeague league) {
    switch (league) {
    case PlayerLeague::Gold: return "Gold";
    case PlayerLeague::Silver: return "Silver";
    case PlayerLeague::Bronze: return "Bronze";
    default: return "OutsideLeagues";
    }
}

DirectChallengeResponse WithStatus(std::string_view status) {
    return {std::string(status)};
}

DirectChallengeResponse Describe(Call& call, const Challenge& challenge) {
    // 0 stands for a challenger without a rank.
    const int32_t rank = RankOf(call, challenge.challengerId).value_or(0);
    const std::optional<protocol::AllianceData> alliance = FindAllianceOf(call.db, challenge.challengerId);
    // The code opens the session, so it is left empty for the challenger and for a target who has
    // not accepted.
    const bool mayJoin = challenge.status == Status::Accepted && call.caller.id == challenge.targetId;
    return {.Status = std::string(challenge.status),
            .ChallengeId = challenge.id,
            .ChallengerPlayerId = challenge.challengerId,
            .ChallengerName = RequirePlayer(call.db, challenge.challengerId).displayName,
            .ChallengerRank = rank,
            .ChallengerLeague = NameOf(protocol::PlayerLeagueRules::GetLeagueForRank(rank)),
            .ChallengerAlliance = alliance ? alliance->Name : "",
            .TargetPlayerId = challenge.targetId,
            .TargetName = RequirePlayer(call.db, challenge.targetId).displayName,
            .JoinCode = mayJoin ? challenge.joinCode : "",
            .RankedMatchesRemainingToday =
                RankedMatchesRemainingToday(call, challenge.challengerId, challenge.targetId),
            .ArenaCombatAllowed = HasProfileTag(call.db, challenge.targetId, "arena")};
}

} // namespace

Answer ReportDirectChallengePresence(Call& call) {
    call.Memory<MenuPresence>().reportedAt[call.caller.id] = call.now;
    return Answer::Null();
}

Answer CreateDirectChallenge(Call& call) {
    const std::string targetId = call.Text("targetPlayerId");
    const std::optional<MatchSession> session = FindOpenSessionByCode(call.db, call.Text("joinCode"));
    // The caller must host the session, and its second seat must still be free.
    if (!session || session->hostId != call.caller.id || !session->guestId.empty())
        return WithStatus(Status::Unavailable);

    // A session carries one challenge. Repeating the call for the same target answers with that
    // challenge as it stands now. This has to come before ObstacleTo, which would take the
    // caller's own pending challenge for an obstacle.
    const std::vector<std::string> earlier =
        call.db.Texts("SELECT id FROM challenges WHERE session_id = ?", session->id);
    if (!earlier.empty()) {
        const Challenge challenge = FindChallenge(call, earlier.front()).value();
        return challenge.targetId == targetId ? Describe(call, challenge) : WithStatus(Status::Unavailable);
    }
    if (const std::optional<std::string_view> obstacle = ObstacleTo(call, targetId))
        return WithStatus(*obstacle);

    // Pending without a reload, because ObstacleTo has just ruled out a ban and the daily limit.
    const Challenge challenge{call.NewId(), call.caller.id, targetId, session->code, Status::Pending};
    call.db.Execute(
        "INSERT INTO challenges (id, session_id, challenger_id, target_id, created_at) VALUES (?, ?, ?, ?, ?)",
        challenge.id, session->id, challenge.challengerId, targetId, call.now);
    return Describe(call, challenge);
}

Answer GetIncomingDirectChallenge(Call& call) {
    const std::optional<Challenge> challenge = FindPendingChallengeOf(call, call.caller.id);
    return challenge ? Describe(call, *challenge) : WithStatus(Status::None);
}

Answer GetDirectChallenge(Call& call) {
    const std::optional<Challenge> challenge = FindChallenge(call, call.Text("challengeId"));
    // "Expired" ends the wait of a challenger whose target has deleted the account.
    if (!challenge || (call.caller.id != challenge->challengerId && call.caller.id != challenge->targetId))
        return WithStatus(Status::Expired);
    return Describe(call, *challenge);
}

Answer RespondToDirectChallenge(Call& call) {
    std::optional<Challenge> challenge = FindChallenge(call, call.Text("challengeId"));
    const bool accepted = call.Flag("accepted");
    if (!challenge || call.caller.id != challenge->targetId)
        return WithStatus(Status::Unavailable);
    // Once answered or expired, a challenge no longer changes: declining after accepting is still
    // answered with Accepted.
    if (challenge->status == Status::Pending) {
        call.db.Execute("UPDATE challenges SET accepted = ? WHERE id = ?", accepted, challenge->id);
        // Updated here too, so that Describe hands out the join code in this same answer.
        challenge->status = accepted ? Status::Accepted : Status::Declined;
    }
    return Describe(call, *challenge);
}

bool IsAcceptedChallenge(Database& db, std::string_view sessionId, std::string_view guestId) {
    return db.Exists("SELECT 1 FROM challenges WHERE session_id = ? AND target_id = ? AND accepted", sessionId,
                     guestId);
}

void ForgetAbsentPlayers(Context& context) {
    // Uses the same test as IsInMenu, so removing an entry changes no answer, only the memory
    // used.
    std::erase_if(context.Memory<MenuPresence>().reportedAt,
                  [&](const auto& report) { return !IsRecent(report.second, context.now); });
}

} // namespace zentara::server
