/*
 * Puts Ann's real game opposite a bare peer who speaks the message protocol by hand, and checks
 * that nothing she sends gains her anything or brings the game down. Meet pairs the two and fixes
 * who hosts; StartTheMatch then takes them from the setup to the board. Most checks compare the
 * hash of Ann's model before and after a message, so a silent change is caught as well. What Ann
 * answers is kept in lastState, which tests read and also send back altered.
 */
#include "core/Json.h"
#include "game/GameParts.h"
#include "online/OnlineJobs.h"
#include "rules/MatchStateHasher.h"
#include "support/core/LogCapture.h"
#include "support/game/OnlineWorld.h"

#include <gtest/gtest.h>

namespace zentara::e2e {
namespace {

using namespace online;
using namespace rules;
using ui::ScreenMode;

/// Ann plays a quick match against Eve, who has no game and sends what she likes.
class HostilePeer : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(ann.ExceptionCount(), 0) << log.Text(); }

    // Whoever searches first becomes the host, so the order of the two searches decides the roles.
    void Meet(bool eveHosts) {
        if (!eveHosts)
            world.Search(ann);
        const auto search = eve.services.sessions.MatchmakeAsync();
        world.Settle();
        if (eveHosts)
            world.Search(ann);
        // Read only now that both have searched, because Eve's search cannot finish without a
        // partner.
        seat = search.Result();
        // Keeps only the latest state Ann has sent, so a test must look at it before causing
        // another.
        seat->Link().SetHandler("Zentara.State.v1", [this](net::ClientId, const std::string& text) {
            lastState = core::FromJson<OnlineStateEnvelope>(text);
        });
    }

    void StartWithEveAsGuest() {
        MeetEveAsGuest();
        StartTheMatch();
    }

    void MeetEveAsGuest() {
        ann.State().options.allianceOfficerSelection = match::OfficerSelection::FromMask(0b11);
        Meet(false);
    }

    // The setup she sends is nonsense but counts as checked in, so the match can start. The
    // assertion leaves only this method when it fails, and the calling test runs on.
    void StartTheMatch() {
        Send(ReadySignal());
        Send(GuestMatchSetupState{-1, true, std::string(100'000, 'E'), "{{{", "[[[", true});
        world.Click(ann, "START MATCH");
        ASSERT_TRUE(ann.IsOn(ScreenMode::Board));
    }

    // Waits until the message has been handled, so the next line can already check its effect.
    void Send(const PeerMessage& message) {
        Post(message);
        world.Settle();
    }

    /// Without waiting for it to arrive.
    void Post(const PeerMessage& message) { seat->Link().Send(KindOf(message).name, Encode(message)); }

    void SendGarbageUnderEveryName() {
        // Covers empty, null, cut off and deeply nested text, an unknown type, and values of the
        // wrong kind; 1e999 is larger than a double can hold.
        const std::string texts[] = {"",
                                     "null",
                                     "[1,2",
                                     std::string(1'048'574, '['),
                                     R"({"Type":99})",
                                     R"({"Snapshot":7,"X":1e999,"Biome":-1,"Offer":"yes"})"};
        for (const MessageKind& kind : MessageKinds) {
            for (const std::string& text : texts) {
                // A forfeit is left out because she may give up at any time, and that would end
                // the match under test.
                if (kind.name != KindOf(ForfeitSignal()).name)
                    seat->Link().Send(kind.name, text);
                world.Settle();
            }
        }
    }

    // Built from Ann's own model, since Eve has none, so it fits the current state of the match.
    MatchAction Action(MatchActionType type, Player side, GridPos from, GridPos to) {
        return MatchAction::Create(ann.Model(), type, side, from, to);
    }

    support::LogCapture log;
    support::OnlineWorld world;
    support::OnlineGame& ann = world.AddGame({.name = "Ann"}, {"arena"});
    support::TestPlayer& eve = world.AddBarePlayer("Eve");
    std::shared_ptr<net::Session> seat;
    OnlineStateEnvelope lastState;
};

TEST_F(HostilePeer, AGuestCannotChangeTheBoardOutOfTurnOrForTheOtherSide) {
    StartWithEveAsGuest();
    // The name of 100,000 letters is cut to 20. The mask of -1 has every bit set, yet only two
    // officers are taken.
    EXPECT_EQ(ann.State().online.onlinePlayerTwoName.size(), 20u);
    EXPECT_EQ(ann.State().options.diduriziOfficerSelection.Count(), 2);
    // Two opposing units on neighboring cells give every later move and attack something real to
    // act on.
    world.Stage(ann, [&] {
        ann.Place({3, 3}, Player::P1, UnitType::Mech);
        ann.Place({4, 3}, Player::P2, UnitType::Mech);
    });
    std::string hash = ann.Hash();
    SendGarbageUnderEveryName();
    // It is Ann's turn: the first two actions pretend to be hers, the third moves Eve's own unit
    // too early.
    Send(Action(MatchActionType::EndTurn, Player::P1, {}, {}));
    Send(Action(MatchActionType::MoveUnit, Player::P1, {3, 3}, {2, 3}));
    Send(Action(MatchActionType::MoveUnit, Player::P2, {4, 3}, {5, 3}));
    lastState.Snapshot->GameOver = true;
    Send(lastState);
    Send(OnlineMatchSetupState());
    // She offers a pause and then accepts it herself; only the other side may do that.
    Send(PauseControlMessage{.Offer = true});
    Send(PauseControlMessage{.Accept = true});
    EXPECT_EQ(ann.Hash(), hash);
    EXPECT_FALSE(lastState.PauseUsed) << "she accepted her own offer";

    // Now it is Eve's turn, so the next action is wrong only in the side it names.
    ann.Model().PassTurn();
    hash = ann.Hash();
    Send(Action(MatchActionType::MoveUnit, Player::P1, {3, 3}, {2, 3}));
    // Ann accepts the offer still open from before, after which even Eve's proper move is refused.
    world.Click(ann, "ACCEPT");
    Send(Action(MatchActionType::MoveUnit, Player::P2, {4, 3}, {5, 3}));
    EXPECT_EQ(lastState.Result->FailureReason, "The match is paused.");
    EXPECT_EQ(ann.Hash(), hash);

    // Long enough for the pause to run out, so the refusals that follow have another reason.
    world.Pass(61, 1);
    Send(Action(MatchActionType::StrategicAttack, Player::P2, {4, 3}, {3, 3}));
    EXPECT_EQ(ann.Hash(), hash) << "she dodged the duel";
    Send(Action(MatchActionType::BeginArenaCombat, Player::P2, {4, 3}, {3, 3}));
    // Taken again because opening the duel is a permitted action; from here on the board must
    // stand still until the duel is over.
    hash = ann.Hash();
    Send(Action(MatchActionType::MoveUnit, Player::P2, {4, 3}, {5, 3}));
    Send(arena::ArenaStateMessage());
    // These values lie close to the largest float, so adding to them carelessly would reach
    // infinity.
    Send(arena::ArenaInputMessage{std::numeric_limits<int>::max(), 3e38f, -3e38f, true});
    world.Pass(6, 0.1);
    EXPECT_TRUE(ann.IsOn(ScreenMode::Arena));
    EXPECT_EQ(ann.Hash(), hash);
}

// What a duel sends every frame leaves at most once in 0.05 s of real time, but nothing holds a retreat back.
TEST_F(HostilePeer, DuelTrafficReachesHerThrottledButEveryRetreatAtOnce) {
    MeetEveAsGuest();
    int inputs = 0;
    int states = 0;
    seat->Link().SetHandler("Zentara.ArenaInput.v1", [&](net::ClientId, const std::string&) { ++inputs; });
    seat->Link().SetHandler("Zentara.ArenaState.v1", [&](net::ClientId, const std::string&) { ++states; });
    arena::ArenaPeerLink& link = ann.Online().ArenaLink();
    const auto sendEverything = [&] {
        link.SendArenaInput({.X = 1});
        link.PublishArenaState({});
        world.Settle();
    };

    sendEverything();
    link.SendArenaInput({.Retreat = true});
    EXPECT_EQ(inputs + states, 0) << "before the match";
    StartTheMatch();

    sendEverything();
    link.SendArenaInput({.Retreat = true});
    link.SendArenaInput({.Retreat = true});
    sendEverything();
    // One ordinary input and two retreats make 3; the second ordinary input and state came too
    // early and were dropped.
    EXPECT_EQ(inputs, 3);
    EXPECT_EQ(states, 1);
    world.Pass(0.03, 0.03);
    sendEverything();
    EXPECT_EQ(inputs, 3);
    EXPECT_EQ(states, 1);
    // Only 0.03 s had passed at the previous attempt. Together it is now 0.06 s, past the limit of
    // 0.05 s, so one of each goes out.
    world.Pass(0.03, 0.03);
    sendEverything();
    EXPECT_EQ(inputs, 4);
    EXPECT_EQ(states, 2);
}

TEST_F(HostilePeer, HerNameMayGoBlankOnlyWhileSheChoosesHerOfficers) {
    MeetEveAsGuest();
    const OnlineMatchSetupState& setup = ann.Jobs().state.matchSetup;
    Send(ReadySignal());
    Send(GuestMatchSetupState{.GuestPlayerName = "Eve"});
    Send(GuestMatchSetupState{.GuestPlayerName = " "});
    EXPECT_EQ(setup.GuestPlayerName, "");
    Send(GuestMatchSetupState{.GuestPlayerName = "Eve"});
    // Lets the time for choosing run out while she has not checked in, which grants her the extra
    // time.
    world.Pass(30.5);
    ASSERT_TRUE(setup.GuestSelectionExtension);

    // Her check-in ends the extra time, and what comes right behind it has no say.
    Post(GuestMatchSetupState{.GuestOfficerMask = 0b11, .GuestCheckedIn = true, .GuestPlayerName = "Eve"});
    Send(GuestMatchSetupState{.GuestOfficerMask = 0b1100, .GuestPlayerName = " "});
    EXPECT_EQ(setup.GuestPlayerName, "Eve");
    EXPECT_EQ(setup.GuestOfficerMask, 0b11);
    EXPECT_TRUE(setup.GuestCheckedIn);
}

TEST_F(HostilePeer, ForgedResultsAndClaimsEarnNoPoints) {
    StartWithEveAsGuest();
    const MatchIdentity match = ann.Jobs().session.Identity();
    auto& backend = eve.services.matchResultBackend;
    // Registers the match as started, so that the claims below are not turned down merely because
    // nobody has reported it.
    world.server.Await(backend.ConfirmMatchStartedAsync(match.matchId, match.player1Id, match.player2Id));
    const protocol::ZentaraMatchResult forged{match.matchId, match.player1Id, match.player2Id,
                                              eve.Id(),      ann.PlayerId(),  world.server.Now().ToIso()};
    // Tries again after 50 seconds, since waiting alone must not turn a refused claim into a win.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(world.server.Await(backend.SubmitForServerValidationAsync(forged)).Processed);
        const auto claim =
            backend.SubmitDisconnectWinAsync(match.matchId, match.player1Id, match.player2Id, ann.PlayerId());
        EXPECT_FALSE(world.server.Await(claim).Processed);
        world.Pass(50, 1);
    }
    // No ranking entry at all means that no points were booked.
    EXPECT_FALSE(world.server.Await(eve.services.ranking.GetMyRankingAsync()));
}

TEST_F(HostilePeer, AForfeitNoticeLosesTheMatchEvenIfItIsNeverSubmitted) {
    StartWithEveAsGuest();
    const MatchIdentity match = ann.Jobs().session.Identity();
    // Only Ann is told; Eve does not report the forfeit to the server. Ann must still get the win,
    // and Eve's own claim afterwards must fail.
    Send(ForfeitSignal());
    world.Pass(50, 1);
    EXPECT_EQ(ann.State().status.Text(), "The opponent forfeited. The win and points were awarded.");

    const auto claim = eve.services.matchResultBackend.SubmitDisconnectWinAsync(match.matchId, match.player1Id,
                                                                                match.player2Id, ann.PlayerId());
    EXPECT_FALSE(world.server.Await(claim).Processed);
}

TEST_F(HostilePeer, AHostsNonsenseCrashesNothingAndIsNoticed) {
    Meet(true);
    Send(ReadyAckSignal());
    SendGarbageUnderEveryName();
    Send(OnlineMatchSetupState{.MapSize = -7, .HostOfficerMask = -1, .SetupDeadlineUnixMilliseconds = INT64_MAX});
    // A board of 25 rows and no columns, sent without a matching hash, must not open the match.
    Send(OnlineStateEnvelope{.Snapshot = ZentarisModelSnapshot{.Rows = 25, .Columns = 0}, .InitialSnapshot = true});
    EXPECT_TRUE(ann.Shows("DESYNC: Host snapshot could not be verified."));
    EXPECT_FALSE(ann.Online().HasMatchStarted());
    EXPECT_EQ(ann.Jobs().reports.ActiveMatch().matchId, ann.Jobs().session.Identity().matchId)
        << "even an opening that is not verified names the match";

    // An odd but consistent opening: one row of 24 cells, with the turn given to Ann as player 2
    // and a deadline at the lowest possible value.
    OnlineStateEnvelope state{.Snapshot = ZentarisModelSnapshot{.Rows = 1, .Columns = 24, .Turn = Player::P2},
                              .InitialSnapshot = true,
                              .TurnDeadlineUnixMilliseconds = INT64_MIN};
    ZentarisModel restored;
    restored.RestoreState(*state.Snapshot);
    // Hashed from a restored model, because Ann restores the snapshot before she compares.
    state.HostHash = MatchStateHasher::Compute(restored);
    Send(state);
    EXPECT_TRUE(ann.Online().HasMatchStarted());

    state.InitialSnapshot = false;
    // Tries the follow-ups one at a time through a member pointer. Rows -9 and 99 lie outside the
    // single row, so no follow-up may start and the status returns to the normal turn.
    for (const auto followUp : {&MatchActionResult::RequiresArenaCombat, &MatchActionResult::RequiresAircraftDrop,
                                &MatchActionResult::RequiresTaliaRetreat}) {
        state.Result = {.Success = true, .UnitId = 5, .HasFinalPosition = true, .FinalRow = -9, .ArenaToRow = 99};
        (*state.Result).*followUp = true;
        Send(state);
        EXPECT_EQ(ann.State().status.Text(), "Your turn.");
    }
    // Even the host may not end Ann's turn for her, so her board still has the hash of the
    // opening.
    Send(Action(MatchActionType::EndTurn, Player::P2, {}, {}));
    EXPECT_EQ(ann.Hash(), state.HostHash);
}

} // namespace
} // namespace zentara::e2e
