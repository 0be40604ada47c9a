#include "OnlineFixture.h"
#include "online/OnlineTexts.h"

namespace zentara::e2e {
namespace {

using namespace rules;
using OnlineSetup = OnlineFixture;
using Challenge = OnlineFixture;

// The four units lie in the first three columns, so the map stays valid when it is made wider. The
// column count alone decides whether it is three by three.
missions::CustomMapDefinition TestMap(int columns = 3) {
    const auto unit = [](int row, int column, Player owner, UnitType type) {
        return missions::CustomMapCell{
            .Row = row, .Column = column, .HasUnit = true, .UnitOwner = owner, .UnitType = type};
    };
    return {.Rows = 3,
            .Columns = columns,
            .Cells = {unit(0, 0, Player::P1, UnitType::HQ), unit(0, 1, Player::P1, UnitType::Tank),
                      unit(2, 2, Player::P2, UnitType::HQ), unit(2, 1, Player::P2, UnitType::Tank)}};
}

// Fills in just the id and the name; the other fields of the row keep their defaults.
services::PlayerRankingEntry RowOf(OnlineGame& game) {
    return {.PlayerId = game.PlayerId(), .PlayerName = game.Game().GetServices().profile.DisplayName()};
}

TEST_F(OnlineSetup, TheGuestAgreesToTheHostsTermsAndBothPlayThem) {
    const std::string code = world.HostPrivateSession(ann);
    EXPECT_TRUE(Shows(ann, "JOIN-CODE: " + code));
    world.ClickInTurn(ann, {"9 x 9", "Darius Kane"});
    // The code is typed in lower case with a dash and a space after its second letter, as \"ab-
    // cdef\" for \"ABCDEF\". The popup's field has to clean this up before joining.
    world.JoinByCode(bob, core::ToLower(code).insert(2, "- "));
    // Bob taps two officers, but his side has room for one: Ann sees (1/1) with Nyx Var, the first
    // tap.
    world.ClickInTurn(bob, {"Nyx Var", "Mara Vex", "CHECK-IN"});
    EXPECT_TRUE(Shows(ann, "Bob · DIDURIZI (1/1)"));
    EXPECT_TRUE(Shows(ann, "✓ Nyx Var"));
    EXPECT_FALSE(bob.Shows(code));

    // Changing the map after the check-in withdraws it, so this START MATCH does nothing until Bob
    // has agreed again.
    world.ClickInTurn(ann, {"WINTER", "START MATCH"});
    EXPECT_TRUE(BothAreOn(ScreenMode::Menu)) << "new terms need a new check-in";

    world.Click(bob, "CHECK-IN");
    world.Click(ann, "START MATCH");
    ASSERT_TRUE(BothAreOn(ScreenMode::Board));
    EXPECT_EQ(bob.Model().Rows(), 9);
    EXPECT_EQ(bob.Model().OfficerDeployments.size(), 2u);
    EXPECT_EQ(bob.Hash(), ann.Hash());
    EXPECT_TRUE(bob.State().options.arenaOn);
    EXPECT_EQ(bob.State().online.onlinePlayerOneName, "Ann");
    EXPECT_FALSE(bob.Online().IsOnlinePopupOpen());
}

TEST_F(OnlineSetup, DuelsNeedTheConsentOfBoth) {
    // Cai is added without the arguments that Ann and Bob get, so she has not agreed to duels.
    // Ann's ON alone is not enough, and the match starts without them.
    OnlineGame& cai = world.AddGame({.name = "Cai"});
    world.JoinByCode(cai, world.HostPrivateSession(ann));
    world.Click(ann, "ON");
    EXPECT_TRUE(Shows(ann, "CONSENT NEEDED"));
    world.Click(cai, "CHECK-IN");
    world.Click(ann, "START MATCH");
    EXPECT_FALSE(ann.State().options.arenaOn);
    EXPECT_TRUE(cai.Model().TacticalDropsEnabled());
}

TEST_F(OnlineSetup, FailuresShowInThePopupAndLeaveItUsable) {
    world.JoinByCode(bob, "");
    EXPECT_TRUE(Shows(bob, "Please enter a join code."));
    bob.Press(platform::Key::Escape);
    world.JoinByCode(bob, "NOSUCHCODE1234");
    EXPECT_TRUE(Shows(bob, "Connection failed: "));
    // The field holds twelve characters; the last two of the fourteen typed are dropped.
    EXPECT_EQ(bob.FindText("NOSUCH").text, "NOSUCHCODE12");

    bob.Transport().offline = true;
    world.Click(bob, "QUICK MATCH");
    EXPECT_TRUE(Shows(bob, "Quick Match failed: "));
    bob.Transport().offline = false;
    // Ann searches after Bob has cancelled. She finds nobody, which shows that his search has also
    // ended on the server and not just in his popup.
    world.ClickInTurn(bob, {"QUICK MATCH", "CANCEL SEARCH"});
    world.Search(ann);
    world.Pass(1);
    EXPECT_TRUE(Shows(bob, "Search canceled."));
    EXPECT_TRUE(Shows(ann, "Searching for opponent"));
    EXPECT_TRUE(bob.Online().IsIdle());

    // The popup has been through four failures or cancellations and still leads on to a local
    // match.
    world.Click(bob, "LOCAL PVP");
    EXPECT_TRUE(bob.Game().Parts().matchSetup.IsOpen());
    EXPECT_FALSE(bob.State().options.versusComputer);
}

// The line on show is made again in each frame: a switch of language turns it, the start of a failure too.
TEST_F(OnlineSetup, AStatusLineOnShowTurnsWithTheLanguage) {
    struct Case {
        std::function<void()> cause;
        std::string german, english;
    };
    const Case cases[] = {
        {[&] { world.JoinByCode(bob, ""); }, "Bitte einen Join-Code eingeben.", "Please enter a join code."},
        {[&] {
             bob.Transport().offline = true;
             world.Click(bob, "QUICK MATCH");
             bob.Transport().offline = false;
         },
         // The network library's words are English, and the line that gives them stays so as a whole.
         "Quick Match failed: The server cannot be reached: The network is down.",
         "Quick Match failed: The server cannot be reached: The network is down."},
    };
    for (const Case& shown : cases) {
        shown.cause();
        Localization::SetCurrent(GameLanguage::German);
        bob.Frame();
        EXPECT_TRUE(Shows(bob, shown.german));
        Localization::SetCurrent(GameLanguage::English);
        bob.Frame();
        EXPECT_TRUE(Shows(bob, shown.english));
    }
}

// Not every code comes through the popup's field: an accepted challenge passes the server's on.
TEST_F(OnlineSetup, AJoinCodeIsTrimmedAndUpperCasedWhoeverPassesIt) {
    online::OnlineJobs& jobs = bob.Jobs();
    // Only white space is left with nothing after trimming. It is turned away before any work
    // starts, so the jobs are not busy and the next call can go ahead.
    jobs.matchmaking.JoinPrivateSession(" \t ");
    EXPECT_EQ(jobs.state.status.english, "Please enter a join code.");
    EXPECT_FALSE(jobs.state.busy);

    const std::string code = world.HostPrivateSession(ann);
    // Called on the job itself, past the popup's field, with a leading space, lower case and a
    // line break at the end.
    jobs.matchmaking.JoinPrivateSession(" " + core::ToLower(code) + "\n");
    world.Settle();
    EXPECT_TRUE(bob.Online().IsClientOnly());
    EXPECT_TRUE(Shows(ann, "Bob · DIDURIZI"));
}

TEST_F(OnlineSetup, ALinkCutInTheSetupEndsItForBothAndTheyCanMeetAgain) {
    world.JoinByCode(bob, world.HostPrivateSession(ann));
    // One second is enough here. Before the match begins there is no grace for a lost guest as
    // there is on the board, and the session ends for both.
    bob.Transport().CutLink();
    world.Pass(1);
    bob.Transport().RestoreLink();
    world.Pass(2);
    EXPECT_TRUE(Shows(ann, "The other player left the connection. The online match has ended."));
    EXPECT_TRUE(Shows(bob, "The connection to the host was interrupted. The online match has ended."));
    EXPECT_TRUE(ann.Online().IsIdle() && bob.Online().IsIdle());

    // The roles are swapped, so both games must have let go of their old part in the session.
    world.StartPrivateMatch(bob, ann);
    EXPECT_TRUE(BothAreOn(ScreenMode::Board));
}

TEST_F(OnlineSetup, ASeatThatTheServerShedsInTheSetupSaysTheServerIsBusy) {
    const std::string code = world.HostPrivateSession(ann);
    // Kept for comparison: once the seat is back, the busy line has to give way to the very status
    // that stood before.
    const core::TextPair waiting = ann.Jobs().state.status;
    ann.Transport().ShedLink();
    world.Pass(0.5);
    EXPECT_EQ(ann.Jobs().state.status, online::ServerBusyMessage());
    EXPECT_TRUE(Shows(ann, "The server is busy and closed the connection."));
    ann.Transport().RestoreLink();
    world.Pass(1.5);
    EXPECT_EQ(ann.Jobs().state.status, waiting);

    world.JoinByCode(bob, code);
    // While the host waited alone, a shed seat could come back. With two players in the setup it
    // ends the session for both.
    bob.Transport().ShedLink();
    world.Pass(0.5);
    EXPECT_TRUE(Shows(bob, "The server is busy and closed the connection. The online match has ended."));
    EXPECT_TRUE(Shows(ann, "The other player left the connection. The online match has ended."));
}

// The relay holds the seat of a host whom nobody waits with for two minutes; the shed host comes back later.
TEST_F(OnlineSetup, AHostedSeatThatTheRelayGaveUpIsToldAsLostAndDialledNoMore) {
    constexpr double LongerThanTheRelayHoldsASeat = 130;
    world.HostPrivateSession(ann);
    ann.Transport().ShedLink();
    world.Pass(LongerThanTheRelayHoldsASeat);
    ann.Transport().RestoreLink();
    // By now the waits between dials have grown long, so the restored link may not be tried for
    // some time. The refusal comes with the first dial that gets through.
    ASSERT_TRUE(world.PassUntil([&] { return ann.Online().IsIdle(); }, 35));
    EXPECT_EQ(ann.Jobs().state.status, online::SeatLostMessage());
    EXPECT_TRUE(Shows(ann, "The server no longer holds your seat in this session. The online match has ended."));
    EXPECT_FALSE(ann.Shows("Trying again"));

    Localization::SetCurrent(GameLanguage::German);
    ann.Frame();
    const testing::AssertionResult german =
        Shows(ann, "Der Server hält deinen Platz in dieser Sitzung nicht mehr. Die Online-Partie wurde beendet.");
    Localization::SetCurrent(GameLanguage::English);
    EXPECT_TRUE(german);

    const int dials = ann.Transport().dials;
    // 40 s is more than the longest wait allowed for above, so a game that still dialled would
    // have done so by now.
    world.Pass(40);
    EXPECT_EQ(ann.Transport().dials, dials);
}

// A relay that closes before it gives a seat says why in the game's words, drawn in the language on show.
TEST_F(OnlineSetup, AJoinThatTheRelayClosesSaysWhyInTheLanguageOnShowAndTurnsWithIt) {
    const std::string code = world.HostPrivateSession(ann);
    // The link is shed before Bob joins, so the relay closes it before he has a seat. The reason
    // then belongs to a failed join and not to a lost session.
    bob.Transport().ShedLink();
    world.JoinByCode(bob, code);
    EXPECT_TRUE(Shows(bob, "Connection failed: The server is busy and closed the connection."));

    Localization::SetCurrent(GameLanguage::German);
    // A moment has to pass after the switch, since the line is drawn in the new language with the
    // next frame.
    world.Pass(0.1);
    const testing::AssertionResult german =
        Shows(bob, "Verbindung fehlgeschlagen: Der Server ist ausgelastet und hat die Verbindung getrennt.");
    Localization::SetCurrent(GameLanguage::English);
    world.Pass(0.1);
    EXPECT_TRUE(german);
    EXPECT_TRUE(Shows(bob, "Connection failed: The server is busy and closed the connection."));
}

TEST_F(OnlineSetup, WhileACleanupLeavesItsSessionNoOtherRuns) {
    world.StartPrivateMatch(ann, bob);
    online::OnlineSession& session = bob.Jobs().session;
    // Cleanup returns at once and finishes later, when the world runs on. The state between the
    // two is what is checked here.
    EXPECT_TRUE(session.Cleanup(core::TextPair::Untranslated("Gone.")));
    ASSERT_TRUE(bob.Jobs().state.cleanupInProgress);
    // While the first cleanup is under way a second reason is ignored: the status stays \"Gone.\",
    // and the board stays up until the first one is through.
    session.Interrupt(core::TextPair::Untranslated("Gone again."));
    EXPECT_EQ(bob.Jobs().state.status.english, "Gone.");
    EXPECT_TRUE(bob.IsOn(ScreenMode::Board)) << "the game was told of a cleanup that did not run";
    world.Settle();
    EXPECT_FALSE(bob.Jobs().state.cleanupInProgress);
}

TEST_F(OnlineSetup, AGuestWhoNeverSpeaksIsGivenUpOn) {
    // A bare player has services but no game. It takes the guest's seat and then sends nothing.
    const auto joining = world.AddBarePlayer("Mute").services.sessions.JoinByCodeAsync(world.HostPrivateSession(ann));
    // Ann still waits after 14 s and has given up after 16, so the limit lies between the two.
    world.Pass(14);
    EXPECT_TRUE(ann.Online().IsHost());
    world.Pass(2);
    EXPECT_TRUE(Shows(ann, "The other player could not establish a connection. The online match was canceled."));
    EXPECT_TRUE(ann.Online().IsIdle());
}

TEST_F(OnlineSetup, AQuickMatchStartsByItselfWithDrawnOfficers) {
    world.Search(ann);
    world.Search(bob);
    world.Click(bob, "CHECK-IN");
    EXPECT_TRUE(Shows(bob, "Please select exactly two officers."));
    // After 31 s the missing officers are drawn and Bob's clock shows 9 s to go. The match thus
    // starts about 40 s in, and the 10 s below reach past that.
    world.Pass(31);
    EXPECT_TRUE(Shows(ann, "The host was assigned two officers."));
    EXPECT_TRUE(Shows(bob, "AUTO START IN 00:09"));
    world.Pass(10);
    ASSERT_TRUE(BothAreOn(ScreenMode::Board));
    // Two officers for each side.
    EXPECT_EQ(bob.Model().OfficerDeployments.size(), 4u);
}

TEST_F(OnlineSetup, AHostWhoHasCheckedInKeepsItsOfficersWhenTheGuestIsLate) {
    world.Search(ann);
    world.Search(bob);
    // The tap on a third officer comes after the check-in and must not change the choice.
    world.ClickInTurn(ann, {"Jarek Tal", "Lyra Sen", "CHECK-IN", "Darius Kane"});
    world.Pass(31);
    // Ann is ready, so the match begins as soon as Bob's officers are drawn, without the 9 s that
    // follow when the host is late as well.
    ASSERT_TRUE(BothAreOn(ScreenMode::Board));
    // Two bits are set, for the two officers picked before the check-in.
    EXPECT_EQ(ann.State().options.allianceOfficerSelection.Mask(), 0b10100);
    EXPECT_EQ(ann.State().options.diduriziOfficerSelection.Count(), 2);
}

TEST_F(OnlineSetup, TheCommandLineHostsJoinsAndStarts) {
    // The arguments are written in different cases for host and guest, and both must be
    // understood. The host is added first, because the guest's command line needs its code.
    OnlineGame& host = world.AddGame({.name = "Host", .arguments = {"-ONLINEFLOW", "Private-Host"}});
    const std::string code = host.Jobs().session.JoinCode();
    OnlineGame& guest =
        world.AddGame({.name = "Guest", .arguments = {"-onlineFlow", "private-client", "-onlineJoinCode", code}});
    world.Click(guest, "CHECK-IN");
    // Nobody clicks START MATCH: with this command line the host starts once the guest has checked
    // in.
    EXPECT_TRUE(host.IsOn(ScreenMode::Board) && guest.IsOn(ScreenMode::Board));
}

TEST_F(OnlineSetup, OnlyAnAdministratorsGuestMapIsPlayedAndOnlyIfItIsThreeByThree) {
    OnlineGame& root = world.AddGame({.name = "Root", .account = support::GameDriverOptions::Account::Administrator});
    // Plays one quick match with the guest's map and gives the number of rows on the board. The 45
    // s cover the start that comes by itself after about 40. The rows are read before the guest
    // leaves, and both return to the menu so that the next call can search again.
    const auto rowsPlayed = [&](OnlineGame& guest, int columns) {
        world.Search(ann);
        guest.Online().StartAdminQuickMatchTest(TestMap(columns));
        world.PassUntil([&] { return guest.IsOn(ScreenMode::Board); }, 45);
        const int rows = guest.Model().Rows();
        guest.GetMatch().starter.AbandonMatchToMenu(true);
        world.Pass(4);
        ann.GetMatch().starter.AbandonMatchToMenu(true);
        world.Settle();
        return rows;
    };
    EXPECT_EQ(rowsPlayed(root, 3), 3);
    // The map is three rows by four columns here, so the administrator's own right does not help
    // and the standard board is played.
    EXPECT_EQ(rowsPlayed(root, 4), ZentarisModel::StandardRows);
    EXPECT_EQ(rowsPlayed(bob, 3), ZentarisModel::StandardRows);
}

TEST_F(OnlineSetup, WithNobodyToFindARatedComputerStandsInAndTheResultCountsOnce) {
    world.Search(ann);
    // After 15 s without an opponent the search turns into a setup against the computer.
    world.Pass(15.5);
    EXPECT_TRUE(Shows(ann, "QUICK MATCH · BOT SETUP"));
    const std::string bot = ann.State().fallback.quickMatchBotOpponentName;
    world.ClickInTurn(ann, {"Darius Kane", "Marcus Rhen", "OFF"});
    EXPECT_TRUE(Shows(ann, bot + " · DIDURIZI (2/2)"));
    world.Click(ann, "START MATCH");
    EXPECT_EQ(ann.State().status.Text(), "Quick match against " + bot + " · 50% ranking points.");
    EXPECT_TRUE(ann.State().options.versusComputer && ann.Online().IsIdle());

    ann.Model().EndMission("Spieler 1 gewinnt");
    ann.GetMatch().ending.ShowVictory();
    // Showing the victory twice must not send the result twice; the call count below stays at 1.
    ann.GetMatch().ending.ShowVictory();
    world.Settle();
    EXPECT_TRUE(Points(ann));
    EXPECT_EQ(ann.Calls("SubmitFallbackResult"), 1);
}

TEST_F(OnlineSetup, AFallbackThatTheServerRefusesIsPlayedUnranked) {
    // Scripted before the search, because the game asks for the fallback match by itself while the
    // world runs on.
    ann.Transport().AnswerNext("CreateFallbackMatch", {200, R"({"Status":"Created"})"});
    world.Search(ann);
    world.PassUntil([&] { return ann.IsOn(ScreenMode::Board); }, 46);
    EXPECT_EQ(ann.State().status.Text(), "No online opponent found · Unranked bot match started.");
    // Ann picked nobody, so both of her officers were drawn when the match started by itself.
    EXPECT_EQ(ann.State().options.allianceOfficerSelection.Count(), 2);
}

TEST_F(OnlineSetup, MaintenanceEndsSearchesAndSetupsButNoMatch) {
    world.Search(ann);
    // After 16 s Ann is already in the setup against the computer, while Bob has only begun to
    // search. The loop thus stops one of each.
    world.Pass(16);
    world.Search(bob);
    for (OnlineGame* game : {&ann, &bob}) {
        game->Online().ApplyMaintenanceBlock();
        world.Pass(1);
        EXPECT_TRUE(Shows(*game, "Server maintenance is active. Matchmaking was stopped."));
        EXPECT_TRUE(game->Online().IsIdle());
        world.Click(*game, "CLOSE");
    }
    // The ranked match registered for Ann's fallback is forgotten too, so no later result can be
    // sent for it.
    EXPECT_EQ(ann.State().fallback.rankedFallbackMatchId, "");

    world.StartPrivateMatch(ann, bob);
    ann.Online().ApplyMaintenanceBlock();
    world.Pass(1);
    EXPECT_TRUE(ann.Online().HasMatchStarted() && bob.Online().HasMatchStarted());
}

TEST_F(Challenge, AcceptedItLeadsToARankedMatch) {
    ann.Online().StartDirectChallenge(RowOf(bob));
    world.Pass(5);
    EXPECT_TRUE(Shows(ann, "Challenge sent to Bob …  ·  3 of 3 ranked matches"));
    EXPECT_TRUE(Shows(bob, "Ann challenges you to an arena fight."));
    world.ClickInTurn(bob, {"ACCEPT", "CHECK-IN"});
    // A quick match would have started by itself after about 40 s. A challenge still waits in its
    // setup after 70 for the host's click.
    world.Pass(70, 1);
    world.Click(ann, "START MATCH");
    ASSERT_TRUE(BothAreOn(ScreenMode::Board));
    EXPECT_TRUE(bob.State().options.arenaOn);

    bob.GetMatch().starter.AbandonMatchToMenu(true);
    world.Settle();
    EXPECT_GT(Points(ann), Points(bob));
    // The forfeit alone settles the match: Ann's win needs no claim of a disconnect and no report
    // of her presence.
    EXPECT_EQ(ann.Calls("SubmitDisconnectWin") + ann.Calls("ReportMatchPresence"), 0);
}

TEST_F(Challenge, RefusalsReachTheChallengerAndFreeItsSession) {
    std::string blocked;
    bob.Online().hooks.blockChallenger = [&](const std::string&, const std::string& name) { blocked = name; };
    // The empty answer stands for Bob doing nothing, so the challenge runs out.
    const std::pair<std::string, std::string> cases[] = {
        {"DECLINE", "Challenge declined."}, {"BLOCK", "Challenge declined."}, {"", "Challenge expired."}};
    for (const auto& [answer, message] : cases) {
        ann.Online().StartDirectChallenge(RowOf(bob));
        world.Pass(5.5);
        if (!answer.empty())
            world.Click(bob, answer);
        // The name is empty after DECLINE, filled by BLOCK, and still filled in the last round
        // because it is not reset. So the comparison holds in all three.
        EXPECT_EQ(blocked.empty(), answer == "DECLINE");
        EXPECT_TRUE(world.PassUntil([&] { return ann.Online().IsIdle(); }, 70, 1));
        EXPECT_TRUE(Shows(ann, message));
        world.Click(ann, "CLOSE");
    }
    // Ann is no longer waiting, so this late ACCEPT leads into no match and leaves Bob at the
    // choice of match type.
    world.Click(bob, "ACCEPT");
    EXPECT_TRUE(Shows(bob, "CHOOSE MATCH TYPE"));

    OnlineGame& away = world.AddGame({.name = "Away"}, {"pvp"});
    away.GetMatch().starter.StartMatch();
    world.Pass(16);
    ann.Online().StartDirectChallenge(RowOf(world.AddGame({.name = "Cai"})));
    world.Settle();
    EXPECT_TRUE(ann.State().status.Text().starts_with("Outside five ranking positions"));
    ann.Online().StartDirectChallenge(RowOf(away));
    world.Settle();
    EXPECT_EQ(ann.State().status.Text(), "Player is not online. Quick Match remains available.");
    EXPECT_TRUE(ann.Online().IsIdle() && !ann.Online().IsOnlinePopupOpen());
}

TEST_F(Challenge, TheInvitationTellsWhoAsksAndForWhat) {
    // The first case has blanks and gaps, which become \"A ranked player\", dashes and \"None\",
    // and with no matches remaining the challenge is unranked. The second shows the rank grouped
    // as #12,345 and the league's name in words. In the third, allowed arena combat makes it an
    // arena fight.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"ChallengerName":" ","ChallengerLeague":" "})",
         "A ranked player challenges you to an unranked match.\nRank: — · League: —\nAlliance: None\n"
         "0 of 3 ranked matches against this player remaining today."},
        {R"({"ChallengerName":"Zed","ChallengerRank":12345,"ChallengerLeague":"OutsideLeagues",
             "ChallengerAlliance":"Iron","RankedMatchesRemainingToday":2})",
         "Zed challenges you to a ranked match.\nRank: #12,345 · League: Outside leagues\nAlliance: Iron\n2 of 3"},
        {R"({"ChallengerName":"Zed","ChallengerLeague":"Gold","ArenaCombatAllowed":true})",
         "Zed challenges you to an arena fight.\nRank: — · League: Gold"},
    };
    for (const auto& [fields, body] : cases) {
        std::string answer = fields;
        // Puts the shared fields right behind the opening brace, so that each case lists only what
        // differs.
        answer.insert(1, R"("Status":"Pending","ChallengeId":"c",)");
        bob.Transport().AnswerNext("GetIncomingDirectChallenge", {200, answer});
        world.Pass(5.5);
        EXPECT_TRUE(Shows(bob, body)) << answer;
        bob.Click(640.f, 600.f);
        world.Pass(0.5);
        ASSERT_TRUE(bob.Online().IncomingChallenge().IsOpen()) << "a press beside the buttons changes nothing";
        world.Click(bob, "DECLINE");
        EXPECT_FALSE(bob.Online().IncomingChallenge().IsOpen());
    }

    bob.Transport().AnswerNext("GetIncomingDirectChallenge", {200, R"({"Status":"pending","ChallengeId":"c"})"});
    world.Pass(5.5);
    EXPECT_FALSE(bob.Online().IncomingChallenge().IsOpen()) << "the word is compared exactly";
}

TEST_F(Challenge, AnAnswerThatComesAfterACleanupIsDropped) {
    ann.Online().StartDirectChallenge(RowOf(bob));
    // Runs Ann's scheduler just until the request has gone out. Passing time in the world instead
    // could deliver the answer before she leaves.
    while (ann.Calls("CreateDirectChallenge") == 0)
        ann.GetScheduler().Update();
    ann.Online().LeaveOnlineSession();
    // Longer than the 5.5 s within which the other tests see an invitation arrive, so Bob's game
    // has had its chance to find one.
    world.Pass(6);
    EXPECT_TRUE(ann.Online().IsIdle() && !ann.Online().IsOnlinePopupOpen());
    EXPECT_FALSE(bob.Shows("CHALLENGE"));
}

TEST_F(Challenge, AComputerPlayerAcceptsAfterAWhileUnlessAnotherMatchHasBegun) {
    enum class Meanwhile { Nothing, AnotherMatch, Cleanup };
    for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::AnotherMatch, Meanwhile::Cleanup}) {
        // The rating of -4 lies below the allowed range; even when the challenge is accepted, 0 is
        // stored.
        ann.Transport().AnswerNext(
            "CreateSimulatedChallenge",
            {200, R"({"Status":"created","MatchId":"m","OpponentName":"Vex","OpponentRating":-4})"});
        ann.Online().StartDirectChallenge({.PlayerId = "bot", .PlayerName = "Vex", .IsBot = true});
        // The computer lets some seconds pass before it accepts. After 4.5 s nothing is open yet,
        // and 6 s later the answer has come, which leaves room in between for a match or a
        // cleanup.
        world.Pass(4.5);
        EXPECT_FALSE(ann.Online().IsOnlinePopupOpen());
        if (meanwhile == Meanwhile::AnotherMatch)
            ann.GetMatch().starter.StartMatch();
        if (meanwhile == Meanwhile::Cleanup)
            ann.Online().LeaveOnlineSession();
        world.Pass(6);
        const bool accepted = meanwhile == Meanwhile::Nothing;
        EXPECT_EQ(ann.Shows("Vex accepted. Configure the match."), accepted);
        // The match id is kept only when the challenge is accepted, so another match or a cleanup
        // cannot send its result under \"m\".
        EXPECT_EQ(ann.State().fallback.rankedFallbackMatchId, accepted ? "m" : "");
        EXPECT_EQ(ann.State().fallback.quickMatchBotRating, 0);
        if (accepted)
            world.Click(ann, "CLOSE");
        // Leaves the local match so that the next round starts from the menu again.
        if (meanwhile == Meanwhile::AnotherMatch)
            ann.GetMatch().starter.AbandonMatchToMenu(false);
    }
}

TEST(ChallengeWithoutName, NeitherAPersonNorAComputerPlayerIsChallengedBeforeTheCommanderHasAName) {
    const services::PlayerRankingEntry targets[] = {{.PlayerId = "bob", .PlayerName = "Bob"},
                                                    {.PlayerId = "bot", .PlayerName = "Vex", .IsBot = true}};
    for (const services::PlayerRankingEntry& target : targets) {
        // A fresh driver for each target, because the first challenge opens the commander setup
        // and the second must find it closed.
        support::GameDriver driver({.account = support::GameDriverOptions::Account::New});
        // The start-up could not sign in, so the commander setup has not asked yet.
        driver.Transport().offline = true;
        driver.Restart();
        driver.Click(ui::NoticeOkRect);
        driver.Transport().offline = false;
        game::GameParts& parts = driver.Game().Parts();
        ASSERT_FALSE(parts.social.commanderSetup.IsOpen());

        parts.onlineManager.StartDirectChallenge(target);
        // The network is back, so the challenge can sign in at last. It then finds no name and
        // opens the setup instead of sending anything.
        driver.Advance(2);
        EXPECT_TRUE(parts.social.commanderSetup.IsOpen()) << target.PlayerName;
        // Where no popup of the challenge is open, its refusal is the status of the next match's board.
        EXPECT_EQ(driver.GetMatch().state.status.Text(), "Give your commander a name first, then try again.");
        EXPECT_TRUE(parts.onlineManager.IsIdle());
        const std::vector<std::string>& calls = driver.Transport().functions;
        for (const std::string_view challenge : {"CreateSimulatedChallenge", "CreateDirectChallenge"})
            EXPECT_EQ(std::ranges::count(calls, challenge), 0) << challenge << " for " << target.PlayerName;
    }
}

TEST(ChallengeOfAComputerPlayer, ACleanupWhileTheProfileStillLoadsRegistersNoMatch) {
    support::GameDriver driver;
    // The start-up could not sign in, so the challenge waits for the profile first.
    driver.Transport().offline = true;
    driver.Restart();
    driver.Click(ui::NoticeOkRect);
    driver.Transport().offline = false;
    // Held only after the restart, so that the load caught here is the challenge's own and not one
    // from the start-up.
    const core::Promise<> profile = driver.Transport().HoldNext("GetPlayerProfile");
    game::GameParts& parts = driver.Game().Parts();
    // A reference to the growing list, so the counts below also include calls made later.
    const std::vector<std::string>& calls = driver.Transport().functions;
    const auto profileLoads = std::ranges::count(calls, "GetPlayerProfile");

    parts.onlineManager.StartDirectChallenge({.PlayerId = "bot", .PlayerName = "Vex", .IsBot = true});
    driver.Advance(1);
    ASSERT_EQ(std::ranges::count(calls, "GetPlayerProfile"), profileLoads + 1) << "the load is held";
    // The session is left while the challenge still waits for the profile. When the load is let
    // go, the waiting challenge must notice this and stop before it registers a match.
    parts.onlineManager.LeaveOnlineSession();
    profile.Resolve();
    driver.Advance(2);
    EXPECT_EQ(std::ranges::count(calls, "CreateSimulatedChallenge"), 0)
        << "a ranked match that nobody plays would count against the day's matches";
    EXPECT_TRUE(parts.onlineManager.IsIdle());
}

} // namespace
} // namespace zentara::e2e
