/*
 * Plays ranked matches between real clients and a test server and checks who gets points, and how
 * often. A match begins with two players meeting and confirming the start, and ends with agreeing
 * reports, a forfeit or a claim that the opponent is gone. The fixture keeps the current pair of
 * sessions, whose host id names the match in its calls, so a match must be set up before a helper
 * reports on it. Further fixtures build on it for matches against computer players and for direct
 * challenges, which bring their own ranks and daily limits.
 */
#include "support/backend/RankingFixtures.h"
#include "support/backend/SessionFixtures.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>

namespace zentara::services {
namespace {

using protocol::DirectChallengeResponse;
using protocol::ZentaraMatchResultResponse;
using support::PassSeconds;
using support::TestPlayer;
using Points = std::pair<int64_t, int64_t>;

// Ann's points come first and Bob's second, as BothPoints returns them.
constexpr Points Unchanged{1000, 1000};
// Between equal scores 16 points change hands: 1000 + 16 and 1000 - 16.
constexpr Points AnnHasWon{1016, 984};

/// Ann hosts, Bob is her guest, and Eve has no business with them.
class RankedPlayTest : public testing::Test {
protected:
    static ZentaraMatchResultBackend& Backend(TestPlayer& player) { return player.services.matchResultBackend; }

    // Names Ann as host and Bob as guest whoever sends it, so a match hosted by Bob needs a direct
    // call. Repeating it changes nothing, and the tests use that to read the state of the match.
    protocol::ZentaraMatchStartedResponse Confirm(TestPlayer& player) {
        return server.Await(Backend(player).ConfirmMatchStartedAsync(pair.host->Id(), ann.Id(), bob.Id()));
    }

    // Replaces the pair of an earlier match, whose id is then out of reach for the helpers.
    void StartQuickMatch() {
        pair = support::MeetInQueue(server, ann, bob);
        Confirm(ann);
        Confirm(bob);
    }

    // The reporter is separate from the claimed winner and loser, so that a test can let a player
    // lie.
    ZentaraMatchResultResponse Report(TestPlayer& reporter, const TestPlayer& winner, const TestPlayer& loser) {
        return server.Await(Backend(reporter).SubmitForServerValidationAsync(
            {pair.host->Id(), ann.Id(), bob.Id(), winner.Id(), loser.Id(), server.Now().ToIso()}));
    }

    ZentaraMatchResultResponse Forfeit(TestPlayer& player) {
        return server.Await(Backend(player).SubmitForfeitAsync(pair.host->Id(), ann.Id(), bob.Id()));
    }

    ZentaraMatchResultResponse ClaimAgainst(TestPlayer& claimant, const TestPlayer& absent) {
        return server.Await(
            Backend(claimant).SubmitDisconnectWinAsync(pair.host->Id(), ann.Id(), bob.Id(), absent.Id()));
    }

    // Cuts the relay link, while the player's service calls still get through. Settling lets the
    // server notice the loss before the test moves the clock.
    void Cut(TestPlayer& player) {
        player.transport.CutLink();
        server.Settle();
    }

    // Reads the store directly, so that looking does not count as a player's call. Before the two
    // colons just namespaces and types are looked up, which is why the member called server does
    // not hide the namespace.
    int64_t PointsOf(const TestPlayer& player) { return server::PointsOf(server.Store(), player.Id()); }
    Points BothPoints() { return {PointsOf(ann), PointsOf(bob)}; }

    support::LogCapture log;
    support::TestServer server;
    TestPlayer& ann = server.AddPlayer("Ann");
    TestPlayer& bob = server.AddPlayer("Bob");
    // Has administrator rights because later tests need somebody who can ban.
    TestPlayer& eve = server.AddAdministrator("Eve");
    support::SessionPair pair;
};

TEST_F(RankedPlayTest, AgreeingResultsChangeThePointsExactlyOnce) {
    StartQuickMatch();
    EXPECT_TRUE(Confirm(ann).RankedEligible);
    // Three ranked matches a day minus this one. The repeated confirmations have not used up more.
    EXPECT_EQ(Confirm(ann).RankedMatchesRemainingToday, 2);
    EXPECT_TRUE(server.Await(Backend(bob).ReportMatchPresenceAsync(pair.host->Id(), ann.Id(), bob.Id())).MatchStarted);

    EXPECT_EQ(Report(ann, ann, bob).Status, "Pending");
    // The same report twice from one player is still one voice, so the points wait for Bob.
    EXPECT_EQ(Report(ann, ann, bob).Status, "Pending");
    EXPECT_EQ(BothPoints(), Unchanged);
    // With both sessions left and the server restarted, Ann's report can come from nowhere but the
    // store.
    server.Await(pair.host->LeaveAsync());
    server.Await(pair.guest->LeaveAsync());
    server.Restart();

    const ZentaraMatchResultResponse first = Report(bob, ann, bob);
    EXPECT_TRUE(first.Processed);
    EXPECT_EQ(first.OldWinnerScore, 1000);
    EXPECT_EQ(first.NewLoserScore, 984);
    // Repeats get the first answer again. Comparing the JSON covers every field that is written to
    // it, not just the status.
    EXPECT_EQ(core::ToJson(Report(ann, ann, bob)), core::ToJson(first));
    // Bob's forfeit agrees with the loss already settled and gets the same answer. Ann's would
    // turn the result round and is rejected.
    EXPECT_EQ(core::ToJson(Forfeit(bob)), core::ToJson(first));
    EXPECT_EQ(Forfeit(ann).Status, "Rejected");
    EXPECT_EQ(Report(bob, bob, ann).Status, "Rejected");
    EXPECT_EQ(BothPoints(), AnnHasWon);
}

TEST_F(RankedPlayTest, ForgedReportsGainNothing) {
    pair = support::MeetInQueue(server, ann, bob);
    // The match exists, but nobody has confirmed its start, so there is nothing to forfeit yet.
    EXPECT_EQ(Forfeit(bob).Status, "Rejected");
    EXPECT_FALSE(Confirm(eve).MatchStarted);
    EXPECT_FALSE(server.Await(Backend(ann).ConfirmMatchStartedAsync(pair.host->Id(), ann.Id(), eve.Id())).MatchStarted);
    EXPECT_FALSE(server.Await(Backend(ann).ConfirmMatchStartedAsync("made up", ann.Id(), bob.Id())).MatchStarted);
    Confirm(ann);
    Confirm(bob);

    // The list is evaluated completely, from left to right, before the first check. It holds
    // reports by or about an outsider, a player who beats himself and claims against somebody who
    // is present. None of them may close the match, or the report further down could not be
    // pending.
    for (const ZentaraMatchResultResponse& response :
         {Report(eve, ann, bob), Forfeit(eve), Report(bob, eve, ann), Report(bob, bob, bob), Report(bob, ann, eve),
          ClaimAgainst(bob, ann), ClaimAgainst(bob, bob)})
        EXPECT_EQ(response.Status, "Rejected");
    // A match between two people cannot be settled through the call meant for computer players.
    EXPECT_EQ(server.Await(Backend(ann).SubmitFallbackResultAsync(pair.host->Id(), true)).Status, "Rejected");

    EXPECT_EQ(Report(bob, bob, ann).Status, "Pending");
    // The first report binds its sender.
    EXPECT_EQ(Report(bob, ann, bob).Status, "Rejected");
    // Ann's contradiction ends the match without a result. Giving in afterwards, by an agreeing
    // report or a forfeit, no longer helps Bob.
    EXPECT_EQ(Report(ann, ann, bob).Status, "Rejected");
    EXPECT_EQ(Report(ann, bob, ann).Status, "Rejected");
    EXPECT_EQ(Forfeit(ann).Status, "Rejected");
    EXPECT_EQ(BothPoints(), Unchanged);
}

TEST_F(RankedPlayTest, AForfeitAndTheClaimThatRacesItAreOneWin) {
    StartQuickMatch();
    // Bob is still there, so the claim gives nothing yet, but it does not spoil the one after his
    // forfeit.
    EXPECT_FALSE(ClaimAgainst(ann, bob).Processed);
    EXPECT_TRUE(Forfeit(bob).Processed);
    // Processed here means that the win stands. The points have moved with the forfeit and do not
    // move again.
    EXPECT_TRUE(ClaimAgainst(ann, bob).Processed);
    EXPECT_FALSE(ClaimAgainst(bob, ann).Processed);
    EXPECT_EQ(BothPoints(), AnnHasWon);
}

TEST_F(RankedPlayTest, ADisconnectWinGoesToWhoeverStayedForFortyFiveSeconds) {
    StartQuickMatch();
    Cut(bob);
    PassSeconds(server, 30);
    // The return starts the absence afresh. If the 30 seconds were added to the 44 below, 74 would
    // be past the limit of 45 and the first claim would succeed too early.
    bob.transport.RestoreLink();
    PassSeconds(server, 1);
    Cut(bob);
    PassSeconds(server, 44);
    EXPECT_FALSE(ClaimAgainst(ann, bob).Processed);
    PassSeconds(server, 1);
    // Bob, himself cut off, can still call the service, but the one who is away cannot claim.
    EXPECT_FALSE(ClaimAgainst(bob, ann).Processed);
    EXPECT_TRUE(ClaimAgainst(ann, bob).Processed);
    EXPECT_TRUE(ClaimAgainst(ann, bob).Processed);
    EXPECT_EQ(BothPoints(), AnnHasWon);
}

TEST_F(RankedPlayTest, AForfeitNoticeCountsEvenBeforeTheStartIsConfirmed) {
    pair = support::MeetInQueue(server, ann, bob);
    // This goes over the relay link, not through the service call, which is rejected before a
    // confirmed start. The relay knows the sender and settles the match at once.
    pair.guest->Link().Send(protocol::ForfeitMessage, "{}");
    server.Settle();
    EXPECT_EQ(BothPoints(), AnnHasWon);
    Confirm(ann);
    // The claim and the forfeit call that follow the notice find the result already settled and
    // confirm it without a second change.
    EXPECT_TRUE(ClaimAgainst(ann, bob).Processed);
    EXPECT_TRUE(Forfeit(bob).Processed);
    EXPECT_EQ(BothPoints(), AnnHasWon);
}

TEST_F(RankedPlayTest, AReturnThatCrossesTheClaimComesTooLate) {
    // Bob is back after 59 seconds, well past the limit. A claim 3 seconds after his link returns
    // still wins, because it may have been on its way, while one after 12 seconds comes too late.
    for (const double claimDelay : {11, 2}) {
        StartQuickMatch();
        Cut(bob);
        PassSeconds(server, 59);
        bob.transport.RestoreLink();
        PassSeconds(server, 1 + claimDelay);
        // Without this check the claims could be judged with Bob still missing, and the test would
        // prove nothing.
        ASSERT_TRUE(pair.host->Link().IsPeerConnected());
        EXPECT_FALSE(ClaimAgainst(bob, ann).Processed);
        EXPECT_EQ(ClaimAgainst(ann, bob).Processed, claimDelay == 2);
    }
}

TEST_F(RankedPlayTest, TimeAwayFromTheRelayDoesNotCountTowardsADisconnectWin) {
    StartQuickMatch();
    Cut(ann);
    Cut(bob);
    // Ann is away as well, so these 60 seconds do not speak for her. Her waiting starts when she
    // is back on the relay.
    server.Advance(60);
    EXPECT_FALSE(ClaimAgainst(ann, bob).Processed);
    ann.transport.RestoreLink();
    PassSeconds(server, 1);
    EXPECT_FALSE(ClaimAgainst(ann, bob).Processed);
    // 1 + 45 seconds after her return the limit is reached.
    server.Advance(45);
    EXPECT_TRUE(ClaimAgainst(ann, bob).Processed);
}

TEST_F(RankedPlayTest, LeavingBeforeTheStartOrAfterWinningIsNoDesertion) {
    pair = support::MeetInQueue(server, ann, bob);
    // Ann has not confirmed, so the match never started for both and her leaving costs nothing.
    Confirm(bob);
    server.Await(pair.host->LeaveAsync());
    server.Advance(60);
    EXPECT_EQ(ClaimAgainst(bob, ann).Status, "Rejected");

    StartQuickMatch();
    // Having reported her win, Ann may go. The report stays pending, and her absence gives Bob no
    // claim.
    Report(ann, ann, bob);
    server.Await(pair.host->LeaveAsync());
    server.Advance(60);
    EXPECT_EQ(ClaimAgainst(bob, ann).Status, "Rejected");
    EXPECT_EQ(BothPoints(), Unchanged);
}

TEST_F(RankedPlayTest, MatchesByCodeAndTheFourthOfADayAreUnranked) {
    pair = support::MeetByCode(server, ann, bob);
    EXPECT_FALSE(Confirm(ann).RankedEligible);
    EXPECT_EQ(Forfeit(bob).Status, "Unranked");
    EXPECT_EQ(BothPoints(), Unchanged);

    pair = support::MeetInQueue(server, bob, ann);
    // Bob hosts this one, which the helper cannot express. Ann's confirmation is enough for it to
    // take one of the day's three ranked places, whereas the match by code took none.
    server.Await(Backend(ann).ConfirmMatchStartedAsync(pair.host->Id(), bob.Id(), ann.Id()));
    // The second and third ranked match, then the fourth, which is played but moves no points.
    for (const bool ranked : {true, true, false}) {
        StartQuickMatch();
        EXPECT_EQ(Forfeit(bob).Processed, ranked);
    }
    // Half a day takes the test clock into the next day. The old match stays unranked, and a new
    // one counts again.
    server.AdvanceDays(0.5);
    EXPECT_FALSE(Confirm(ann).RankedEligible);
    StartQuickMatch();
    EXPECT_TRUE(Confirm(ann).RankedEligible);
    // One match by code, one hosted by Bob, three from the loop and the last one.
    EXPECT_EQ(server.Await(ann.services.profile.DeleteOwnAccountAsync()).MatchRecordsDeleted, 6);
}

// Adds computer players whose points are known, because the choice of an opponent depends on the
// distance in points or ranks.
class BotMatchTest : public RankedPlayTest {
protected:
    /// The computer players get 2000, 2010, 2020... points, and their ids are given in that order.
    std::vector<std::string> SpreadBots() {
        const std::vector<std::string> bots =
            server.Store().Texts("SELECT player_id FROM bots ORDER BY creation_order");
        int64_t points = 2000;
        // std::exchange hands over the old value and stores the next, so bots[0] gets 2000 and
        // bots[1] gets 2010.
        for (const std::string& id : bots)
            support::SetPoints(server, id, std::exchange(points, points + 10));
        return bots;
    }
};

TEST_F(BotMatchTest, TheFallbackIsTheNearestActiveOneAndCountsOnceForItsOwner) {
    const std::vector<std::string> bots = SpreadBots();
    // The nearest to 2012 would be 2010, which is switched off below. Of the rest, 2020 is 8
    // points away and 2000 is 12.
    support::SetPoints(server, ann.Id(), 2012);
    server.Store().Execute("UPDATE bots SET active = 0 WHERE player_id = ?", bots[1]);
    const auto created = server.Await(Backend(ann).CreateFallbackMatchAsync());
    EXPECT_EQ(created.Status, "Created");
    EXPECT_EQ(created.OpponentRating, 2020);
    EXPECT_FALSE(created.OpponentName.empty());

    // The match must be found again by its id alone, so it has to be stored when it is created.
    server.Restart();
    const auto submit = [&](TestPlayer& player, bool won) {
        return server.Await(Backend(player).SubmitFallbackResultAsync(created.MatchId, won));
    };
    EXPECT_EQ(submit(bob, true).Status, "Rejected");
    // The loss costs 8 points, 2012 - 8. Sending it again is accepted without costing more, and a
    // changed result is rejected.
    EXPECT_EQ(submit(ann, false).NewPlayerScore, 2004);
    EXPECT_TRUE(submit(ann, false).Processed);
    EXPECT_EQ(submit(ann, true).Status, "Rejected");
    EXPECT_EQ(PointsOf(ann), 2004);

    server.Await(eve.services.profile.SetBanAsync(ann.Id(), 1));
    EXPECT_EQ(server.Await(Backend(ann).CreateFallbackMatchAsync()).Status, "Unavailable");
}

TEST_F(BotMatchTest, AComputerPlayerTakesThreeChallengesADayFromWithinFiveRanks) {
    const std::vector<std::string> bots = SpreadBots();
    const auto challenge = [&](const std::string& id) {
        return server.Await(Backend(ann).CreateBotChallengeAsync(id)).Status;
    };
    // Ann has no score yet and therefore no rank from which a distance could be measured.
    EXPECT_EQ(challenge(bots[0]), "OutOfRange");
    // Puts Ann directly below bots[0], which makes bots[4] five ranks away and bots[5] six.
    support::SetPoints(server, ann.Id(), 1500);
    EXPECT_EQ(challenge(bots[5]), "OutOfRange");
    EXPECT_EQ(challenge(bob.Id()), "Unavailable");
    // The refusals above have not used up any of the three.
    for (const char* status : {"Created", "Created", "Created", "DailyLimitReached"})
        EXPECT_EQ(challenge(bots[4]), status);
}

// Sends challenges from one player to another. The target must have reported from the menu shortly
// before, and the challenger must have an open session whose code the target gets on accepting.
class ChallengeTest : public RankedPlayTest {
protected:
    // Gives both a stored score. The number is the one they start with, but without it they would
    // have no rank and be out of each other's range.
    ChallengeTest() {
        support::SetPoints(server, ann.Id(), 1000);
        support::SetPoints(server, bob.Id(), 1000);
    }

    // Lasts for a short time and has to be repeated after the clock has moved, or the player
    // counts as offline.
    void EnterMenu(TestPlayer& player) { server.Await(Backend(player).ReportDirectChallengePresenceAsync()); }

    // Sends made-up texts next to the target's id, so that a test notices if the server passes on
    // what the client claims and not what it knows itself.
    DirectChallengeResponse ChallengeWithCode(TestPlayer& challenger, const TestPlayer& target,
                                              const std::string& code) {
        return server.Await(Backend(challenger).CreateDirectChallengeAsync({target.Id(), "forged"}, code, "forged"));
    }

    DirectChallengeResponse Challenge(TestPlayer& challenger, const TestPlayer& target) {
        // Opens a new session for each challenge and makes it the current match. The list keeps
        // the earlier ones, which would otherwise lose this reference when pair.host is replaced.
        pair.host = waitingRooms.emplace_back(server.Await(challenger.services.sessions.CreateAsync()));
        return ChallengeWithCode(challenger, target, pair.host->Code());
    }

    DirectChallengeResponse Respond(TestPlayer& player, const DirectChallengeResponse& challenge, bool accepted) {
        return server.Await(Backend(player).RespondToDirectChallengeAsync(challenge.ChallengeId, accepted));
    }

    DirectChallengeResponse Poll(TestPlayer& player, const DirectChallengeResponse& challenge) {
        return server.Await(Backend(player).GetDirectChallengeAsync(challenge.ChallengeId));
    }

    DirectChallengeResponse Incoming(TestPlayer& player) {
        return server.Await(Backend(player).GetIncomingDirectChallengeAsync());
    }

    // REPLACE writes the whole row anew, so whatever else the player had saved in it is lost.
    void SetTags(TestPlayer& player, std::vector<std::string> tags) {
        server.Store().Execute("REPLACE INTO profiles (player_id, tags_json) VALUES (?, ?)", player.Id(),
                               core::ToJson(tags));
    }

    std::vector<std::shared_ptr<net::Session>> waitingRooms;
};

TEST_F(ChallengeTest, AnAcceptedChallengeGivesTheTargetAloneTheCodeOfARankedMatch) {
    SetTags(bob, {"arena"});
    EnterMenu(bob);
    EXPECT_EQ(Incoming(bob).Status, "None");
    const DirectChallengeResponse sent = Challenge(ann, bob);
    EXPECT_EQ(sent.Status, "Pending");
    EXPECT_TRUE(sent.ArenaCombatAllowed);
    // Still three, because sending a challenge uses nothing up.
    EXPECT_EQ(sent.RankedMatchesRemainingToday, 3);
    // The same session sent again finds the waiting challenge and does not create a second.
    EXPECT_EQ(ChallengeWithCode(ann, bob, pair.host->Code()).ChallengeId, sent.ChallengeId);

    const DirectChallengeResponse incoming = Incoming(bob);
    EXPECT_EQ(incoming.ChallengerName, "Ann");
    EXPECT_EQ(incoming.ChallengerRank, server::RankOf(server.Store(), ann.Id()));
    EXPECT_EQ(incoming.ChallengerLeague, "Gold");
    // Bob sees who challenges him, but not the code until he accepts.
    EXPECT_EQ(incoming.JoinCode, "");
    // Neither the challenger nor an outsider can accept in Bob's place, and Eve learns no name
    // from polling.
    EXPECT_EQ(Respond(ann, sent, true).Status, "Unavailable");
    EXPECT_EQ(Respond(eve, sent, true).Status, "Unavailable");
    EXPECT_EQ(Poll(eve, sent).ChallengerName, "");

    // The answer is sent first, and its code then opens the session.
    pair.guest = server.Await(bob.services.sessions.JoinByCodeAsync(Respond(bob, incoming, true).JoinCode));
    EXPECT_EQ(Respond(bob, incoming, false).Status, "Accepted");
    // Longer than the minute a waiting challenge lasts: an accepted one no longer expires.
    server.Advance(100);
    EXPECT_EQ(Poll(ann, sent).Status, "Accepted");
    EXPECT_EQ(Incoming(bob).Status, "None");

    Confirm(ann);
    Confirm(bob);
    Cut(bob);
    // The same absence would win a match from the queue. After a challenge the claim is rejected,
    // while Bob's own forfeit still counts.
    server.Advance(60);
    EXPECT_EQ(ClaimAgainst(ann, bob).Status, "Rejected");
    EXPECT_TRUE(Forfeit(bob).Processed);
    EXPECT_EQ(BothPoints(), AnnHasWon);
}

TEST_F(ChallengeTest, AChallengeExpiresAfterAMinuteOrWithItsSession) {
    EnterMenu(bob);
    const DirectChallengeResponse ignored = Challenge(ann, bob);
    // Pending at 59 seconds, expired at exactly 60.
    server.Advance(59);
    EXPECT_EQ(Poll(ann, ignored).Status, "Pending");
    server.Advance(1);
    EXPECT_EQ(Poll(ann, ignored).Status, "Expired");
    EXPECT_EQ(Respond(bob, ignored, true).JoinCode, "");

    EnterMenu(bob);
    const DirectChallengeResponse withdrawn = Challenge(ann, bob);
    // The challenge lives no longer than the session it invites to.
    server.Await(pair.host->LeaveAsync());
    EXPECT_EQ(Incoming(bob).Status, "None");
    EXPECT_EQ(Respond(bob, withdrawn, true).Status, "Expired");
}

TEST_F(ChallengeTest, EachObstacleHasItsWord) {
    EnterMenu(bob);
    server.Advance(16);
    EXPECT_EQ(Challenge(ann, bob).Status, "Offline");
    EnterMenu(bob);
    // Ann has to be present as well, or the refusals below would say Offline and not Unavailable.
    EnterMenu(ann);
    EXPECT_EQ(Challenge(ann, ann).Status, "Unavailable");
    // Bob offers the code of a session that Ann has opened.
    EXPECT_EQ(ChallengeWithCode(bob, ann, pair.host->Code()).Status, "Unavailable");

    // Eve has no score, so she is out of range until Bob's tag "pvp" opens him to everybody.
    EXPECT_EQ(Challenge(eve, bob).Status, "OutOfRange");
    SetTags(bob, {"pvp"});
    const DirectChallengeResponse fromAfar = Challenge(eve, bob);
    EXPECT_EQ(fromAfar.ChallengerLeague, "OutsideLeagues");
    // Ann is in range, but Eve's challenge is still waiting for Bob's answer.
    EXPECT_EQ(Challenge(ann, bob).Status, "Unavailable");

    server.Await(bob.services.chat.BlockAsync(eve.Id(), true));
    // Blocking does not take the answer away. Declining also clears the place, so that the
    // refusals below come from the block and the ban.
    Respond(bob, fromAfar, false);
    EXPECT_EQ(Poll(eve, fromAfar).Status, "Declined");
    EXPECT_EQ(Challenge(eve, bob).Status, "Unavailable");
    server.Await(eve.services.profile.SetBanAsync(bob.Id(), 1));
    EXPECT_EQ(Challenge(ann, bob).Status, "Unavailable");
}

TEST_F(ChallengeTest, ABanOfEitherPlayerEndsAWaitingChallenge) {
    for (const TestPlayer* banned : {&ann, &bob}) {
        // In the second round this puts the first challenge past its minute. Bob's presence is out
        // of date after it and must be renewed.
        server.Advance(60);
        EnterMenu(bob);
        const DirectChallengeResponse challenge = Challenge(ann, bob);
        ASSERT_EQ(challenge.Status, "Pending");

        server.Await(eve.services.profile.SetBanAsync(banned->Id(), 1));
        EXPECT_EQ(Incoming(bob).Status, "None");
        EXPECT_EQ(Respond(bob, challenge, true).JoinCode, "");
        EXPECT_EQ(Poll(ann, challenge).Status, "Expired");
        // Lifted so that the next round starts with two players who may play.
        server.Await(eve.services.profile.SetBanAsync(banned->Id(), protocol::LiftBanDays));
    }
}

TEST_F(ChallengeTest, TwoPlayersAnswerThreeChallengesADay) {
    EnterMenu(ann);
    EnterMenu(bob);
    // A declined challenge counts as answered, and both directions count together: this is the
    // first and the next line the second.
    Respond(bob, Challenge(ann, bob), false);
    Respond(ann, Challenge(bob, ann), true);
    const DirectChallengeResponse third = Challenge(ann, bob);
    // Both can be sent because waiting challenges do not count. The limit is checked again on
    // answering, where the third takes the last place and the crossed one is refused.
    const DirectChallengeResponse crossed = Challenge(bob, ann);
    EXPECT_EQ(Respond(bob, third, true).Status, "Accepted");
    EXPECT_EQ(Respond(ann, crossed, true).Status, "DailyLimitReached");
    EXPECT_EQ(Poll(bob, crossed).Status, "DailyLimitReached");
    EXPECT_EQ(Challenge(ann, bob).Status, "DailyLimitReached");

    server.AdvanceDays(0.5);
    SetTags(bob, {"pvp"});
    // Bob's presence has run out after half a day. Ann needs none in order to send.
    EnterMenu(bob);
    EXPECT_EQ(Challenge(ann, bob).Status, "Pending");
}

} // namespace
} // namespace zentara::services
