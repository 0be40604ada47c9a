/*
 * Runs game clients against a test server and checks which player a start ends up as, by comparing
 * player ids and the remote function names noted by the client's transport. A test first arranges
 * the fault on that transport (offline, a refused or a held call), then starts a task and drives
 * it with the server's Await, FailureOf, RunUntil or Advance. Browser sign-ins need three steps in
 * order: start the task, play the page that it opens, then wait for the task. The test at the end
 * uses a built-in server of its own and borrows only transport, scheduler and clock.
 */
#include "core/Files.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace zentara::services {
namespace {

using protocol::FailureReason;
using protocol::RemoteCallError;
using support::TestPlayer;
using Names = std::vector<std::string>;

const RemoteCallError Outage(FailureReason::ServiceUnavailable, "Outage");
// Has the same reason as a wrong device password, yet the tests expect the client to take it as
// password sign-in being switched off.
const RemoteCallError ProviderOff(FailureReason::Unauthorized, "The Provider Is Not Available");

using Launch = std::function<Task<>()>;

/// A screen that tries again as soon as it hears of a failed start.
Task<> StartAgainOnFailure(Launch start, Task<>* again) {
    // The start function is taken by value, so the coroutine keeps its own copy across the wait.
    // The second pointer is not owned: its target must outlive the coroutine, and it stays
    // untouched if the start succeeds.
    try {
        const Task<> first = start();
        co_await first;
    } catch (const RemoteCallError&) {
        *again = start();
    }
}

class SignInTest : public testing::Test {
protected:
    // Returns once the player is signed in. Tests go on using the reference after later starts,
    // for instance to compare the id of a deleted player with that of its successor.
    TestPlayer& Start(const std::string& device, const std::string& profile = "") {
        TestPlayer& player = server.StartGame(device, profile);
        server.Await(player.services.nimbo.EnsureInitializedAsync());
        return player;
    }

    /// Leaves a cached session of a player without a user name on the device.
    std::string CacheAnonymousPlayer(const std::string& device) {
        // The cached session lies under this folder. Without the removal an earlier player of the
        // device could be restored instead of a new anonymous one.
        std::filesystem::remove_all(server.FolderOf(device) / "data");
        TestPlayer& player = server.StartGame(device);
        // Signs in through authentication alone. Going through the nimbo start would give the
        // player a device account, which the tests need to be absent.
        server.Await(player.services.authentication.SignInAnonymouslyAsync());
        return player.Id();
    }

    /// Does what the sign-in page does, once the game has opened it.
    void UsePage(TestPlayer& player, const std::string& function, net::Arguments arguments) {
        // The link appears some time after the sign-in task was started, so the caller must have
        // started it already.
        server.RunUntil([&] { return !player.openedLink.empty(); });
        // Emptying the field makes a second sign-in of the same player wait for its own link
        // instead of reusing the old ticket.
        const std::string link = std::exchange(player.openedLink, "");
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(link.starts_with(server.Address().url + "/sign-in#"));
        // The ticket is what follows the hash: a link ending in "/sign-in#abc" gives "abc".
        arguments.With("ticket", link.substr(link.find('#') + 1));
        // The page calls through the server's transport, not the player's, so it works while the
        // player is offline and leaves the player's list of functions alone.
        net::RemoteFunctions browser(server.Transport(), server.Address().url);
        server.Await(browser.CallModule(protocol::Modules::Authentication, function, arguments));
        // The game learns of the outcome by polling, so one interval has to pass before the
        // waiting task can go on.
        server.Advance(net::PlayerAccounts::PollIntervalSeconds);
    }

    // With create set the account must be new, without it an existing one is entered. The password
    // is the same throughout, which lets a second device enter the account of the first.
    void EnterAccount(TestPlayer& player, const std::string& userName, bool create) {
        UsePage(player, "CompleteBrowserSignIn",
                net::Arguments().With("userName", userName).With("password", "open sesame").With("create", create));
    }

    // Declared before the server, so it is built earlier and destroyed later, and covers the
    // server's whole life.
    support::LogCapture log;
    support::TestServer server;
};

TEST_F(SignInTest, CallersShareOneStartAndAFailedOneIsRepeated) {
    TestPlayer& player = server.StartGame("desk");
    ZentaraNimboServices& nimbo = player.services.nimbo;
    player.transport.offline = true;
    EXPECT_EQ(server.FailureOf(nimbo.EnsureInitializedAsync()).Reason(), FailureReason::NoInternetConnection);

    player.transport.offline = false;
    // Nobody waits for this task directly; it has to end together with the one awaited on the next
    // line, as both callers share one start.
    const Task<> first = nimbo.EnsureInitializedAsync();
    server.Await(nimbo.EnsureInitializedAsync());
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(nimbo.EnsureInitializedAsync().IsDone());
    // Two entries for four requests: the offline attempt is noted although it failed, and the
    // three later requests share one sign-up.
    EXPECT_EQ(player.transport.functions, (Names{"SignUp", "SignUp"}));
    EXPECT_EQ(player.services.authentication.Player().UserName.size(), 20u);
    EXPECT_FALSE(nimbo.IsNimboPlayerAccountLinked());
}

TEST_F(SignInTest, AListenerThatAsksForTheStartWhileItIsToldSharesItAndStartsNoSecond) {
    TestPlayer& player = server.StartGame("desk");
    ZentaraNimboServices& nimbo = player.services.nimbo;
    player.transport.offline = true;
    ASSERT_TRUE(server.FailureOf(nimbo.EnsureInitializedAsync()).Reason() == FailureReason::NoInternetConnection);
    player.transport.offline = false;
    // Signed in meanwhile, so that the next start tells of itself before its first wait.
    server.Await(player.services.authentication.SignInAnonymouslyAsync());

    int told = 0;
    Task<> askedWhileTold;
    // Bounds the recursion. The first notice has told at 1 and asks again; if that wrongly began a
    // second start, told would reach 2 and the listener would stop asking, so the test fails
    // instead of recursing without end.
    constexpr int EnoughToSeeASecondStart = 2;
    nimbo.onInitialized = [&] {
        if (++told < EnoughToSeeASecondStart)
            askedWhileTold = nimbo.EnsureInitializedAsync();
    };
    // The listener runs inside this call, before the caller has its task, so the shared start must
    // already be on record by then.
    const Task<> start = nimbo.EnsureInitializedAsync();
    server.Await(start);
    EXPECT_EQ(told, 1) << "one start";
    ASSERT_TRUE(askedWhileTold.IsDone());
    EXPECT_FALSE(askedWhileTold.HasFailed());
    EXPECT_TRUE(askedWhileTold == start) << "the listener shares the start";
    // The listener refers to locals of this test, while the services belong to the fixture and
    // live longer.
    nimbo.onInitialized = {};
}

TEST_F(SignInTest, AWaiterOfAFailedStartLeavesTheNextStartAlone) {
    // Both ways to start must behave alike. Each row has its own device, so that its first start
    // has to sign up a new player.
    const std::pair<const char*, Launch (*)(Services&)> starts[] = {
        {"desk", [](Services& game) -> Launch { return [&game] { return game.nimbo.EnsureInitializedAsync(); }; }},
        {"laptop", [](Services& game) -> Launch { return [&game] { return game.profile.InitializeAsync(); }; }},
    };
    for (const auto& [device, startOf] : starts) {
        SCOPED_TRACE(device);
        TestPlayer& player = server.StartGame(device);
        const Launch start = startOf(player.services);
        // Hold and refusal meet in the same first sign-up: it stays open until the answer is
        // resolved and then fails, which gives two callers time to join it.
        const core::Promise<> answer = player.transport.HoldNext("SignUp");
        player.transport.RefuseNext("SignUp", Outage);

        Task<> again;
        // Joins first and so hears of the failure first. It asks for the next start while the
        // other waiter may still have to be told.
        const Task<> eager = StartAgainOnFailure(start, &again);
        const Task<> patient = start();
        answer.Resolve();
        server.RunUntil([&] { return static_cast<bool>(again); });
        // The patient caller gets the failure of the start it joined, not the outcome of the next
        // one.
        EXPECT_TRUE(patient.HasFailed());

        server.Await(start());
        server.Await(again);
        const auto calls = [&](const char* function) {
            return std::count(player.transport.functions.begin(), player.transport.functions.end(), function);
        };
        // One refused sign-up and one repeated. A third would mean that the patient waiter, on
        // hearing of the failure, had cleared away the start begun by the eager one.
        EXPECT_EQ(calls("SignUp"), 2);
        // Leaves open whether a start loads the profile, but a second load would mean that the
        // next start ran twice.
        EXPECT_LE(calls("GetPlayerProfile"), 1);
    }
}

TEST_F(SignInTest, ADeviceKeepsItsPlayerOverRestartAndReinstall) {
    const std::string id = Start("desk").Id();

    TestPlayer& restarted = Start("desk");
    EXPECT_EQ(restarted.Id(), id);
    // With a cached session, asking for the player's info is enough; no account call is made.
    EXPECT_EQ(restarted.transport.functions, Names{"GetPlayerInfo"});

    std::filesystem::remove_all(server.FolderOf("desk") / "data");
    TestPlayer& reinstalled = Start("desk");
    EXPECT_EQ(reinstalled.Id(), id);
    // Without the session the client tries to sign up first. The device account exists already, so
    // it signs in to it instead.
    EXPECT_EQ(reinstalled.transport.functions, (Names{"SignUp", "SignIn"}));

    EXPECT_NE(Start("laptop").Id(), id);
    EXPECT_NE(Start("desk", "second").Id(), id);
}

TEST_F(SignInTest, AnotherPasswordPieceCannotReachTheDeviceAccount) {
    const std::string id = Start("desk").Id();
    // With the cached session gone, the next start has to prove itself with the device password.
    std::filesystem::remove_all(server.FolderOf("desk") / "data");

    const core::Path folder = server.FolderOf("desk");
    core::SeededRandom random(1);
    // Built by hand on the folders of the same device, so that it differs from a normal start in
    // its password piece.
    Services changed(
        {.server = server.Address(), .device = {folder / "data", folder / "config"}, .devicePasswordPiece = "Qq9?"},
        server.Transport(), server.Scheduler(), server.Clock(), random);
    EXPECT_EQ(server.FailureOf(changed.nimbo.EnsureInitializedAsync()).Reason(), FailureReason::Unauthorized);
    // The refused attempt has done no harm to the account: the usual piece still opens it.
    EXPECT_EQ(Start("desk").Id(), id);
}

TEST_F(SignInTest, ADeletedAccountGivesWayToANewPlayer) {
    TestPlayer& deleted = server.AddPlayer("Ann");
    server.Await(deleted.services.profile.DeleteOwnAccountAsync());

    TestPlayer& fresh = Start("Ann");
    // The cached session is tried and turns out to be void. No sign-in follows the sign-up as it
    // does after a reinstall, because the device account went with the player.
    EXPECT_EQ(fresh.transport.functions, (Names{"GetPlayerInfo", "SignUp"}));
    EXPECT_NE(fresh.Id(), deleted.Id());
}

TEST_F(SignInTest, AnOutageWhileRestoringKeepsTheCachedSession) {
    const std::string id = CacheAnonymousPlayer("desk");
    TestPlayer& player = server.StartGame("desk");
    // Hits one call only, so the second start below gets a real answer. Had the outage been taken
    // for a void session, that start would produce a new player.
    player.transport.RefuseNext("GetPlayerInfo", Outage);
    EXPECT_STREQ(server.FailureOf(player.services.nimbo.EnsureInitializedAsync()).what(), "Outage");

    server.Await(player.services.nimbo.EnsureInitializedAsync());
    EXPECT_EQ(player.Id(), id);
    EXPECT_TRUE(player.services.authentication.Player().UserName.starts_with("device_"));
}

TEST_F(SignInTest, AnAnonymousPlayerSwitchesToTheExistingDeviceAccountOrIsRestored) {
    const std::string deviceId = Start("desk").Id();
    // The device now has two players: the one behind its device account and the anonymous one in
    // the cached session.
    const std::string anonymousId = CacheAnonymousPlayer("desk");

    TestPlayer& unlucky = server.StartGame("desk");
    // The switch to the device account fails at its last step, after the client has found that the
    // account exists.
    unlucky.transport.RefuseNext("SignIn", Outage);
    EXPECT_STREQ(server.FailureOf(unlucky.services.nimbo.EnsureInitializedAsync()).what(), "Outage");
    // The next request is done without a wait and the anonymous player is still signed in; the
    // switch is left to the next game start.
    EXPECT_TRUE(unlucky.services.nimbo.EnsureInitializedAsync().IsDone());
    EXPECT_EQ(unlucky.Id(), anonymousId);

    EXPECT_EQ(Start("desk").Id(), deviceId);
}

TEST_F(SignInTest, WithoutPasswordSignInOnlyACachedSessionStarts) {
    TestPlayer& fresh = server.StartGame("new");
    fresh.transport.RefuseNext("SignUp", ProviderOff);
    // Caught as a runtime_error, since the text is the client's own explanation and not the
    // server's refusal.
    EXPECT_STREQ(server.FailureOf<std::runtime_error>(fresh.services.nimbo.EnsureInitializedAsync()).what(),
                 "Device-account recovery requires Username & Password authentication to be enabled in NIMBO.");

    const std::string id = CacheAnonymousPlayer("old");
    TestPlayer& cached = server.StartGame("old");
    // Linking a device account to a restored session is an extra: its refusal is logged and the
    // start goes on.
    cached.transport.RefuseNext("AddCredentials", ProviderOff);
    server.Await(cached.services.nimbo.EnsureInitializedAsync());
    EXPECT_EQ(cached.Id(), id);
    EXPECT_TRUE(log.Contains("[NIMBO] Device-account linking unavailable."));
}

TEST_F(SignInTest, ALinkedAccountBringsThePlayerToAnotherDevice) {
    TestPlayer& home = server.AddAdministrator("Ann");
    const Task<> link = home.services.nimbo.LinkCurrentPlayerWithNimboAsync();
    EnterAccount(home, "ann@home", true);
    server.Await(link);
    EXPECT_TRUE(home.services.nimbo.IsNimboPlayerAccountLinked());

    TestPlayer& away = server.AddPlayer("Guest");
    const Task<> steal = away.services.nimbo.LinkCurrentPlayerWithNimboAsync();
    EnterAccount(away, "ann@home", false);
    // The guest knows the password, but the account already belongs to Ann's player, so linking
    // fails while signing in, below, works.
    EXPECT_EQ(server.FailureOf(steal).Code(), protocol::SignInErrors::AccountAlreadyLinked);

    const Task<> signIn = away.services.nimbo.SignInWithNimboPlayerAccountAsync();
    // The different case shows that user names match regardless of it.
    EnterAccount(away, "ANN@home", false);
    server.Await(signIn);
    // Drops what the services still hold about the guest, so that the checks below read Ann's
    // data.
    away.services.ForgetPlayer();
    EXPECT_TRUE(server.Await(away.services.profile.GetAdminAccountStatusAsync(home.Id()))->IsSuperAdministrator);
    EXPECT_EQ(away.services.profile.DisplayName(), "Ann");
    EXPECT_EQ(Start("Guest").Id(), home.Id());
}

TEST_F(SignInTest, ANewAccountIsANewPlayerWhoSurvivesARestart) {
    TestPlayer& player = Start("desk");
    const std::string deviceId = player.Id();
    const Task<> signIn = player.services.nimbo.SignInWithNimboPlayerAccountAsync();
    EnterAccount(player, "newcomer", true);
    server.Await(signIn);

    EXPECT_NE(player.Id(), deviceId);
    // The cached session comes before the device account, which still belongs to the earlier
    // player.
    EXPECT_EQ(Start("desk").Id(), player.Id());
}

TEST_F(SignInTest, AFailedSwitchLeavesThePreviousSession) {
    TestPlayer& player = server.AddPlayer("Ann");
    const std::string id = player.Id();

    const Task<> cancelled = player.services.nimbo.SignInWithNimboPlayerAccountAsync();
    UsePage(player, "CancelBrowserSignIn", net::Arguments());
    EXPECT_STREQ(server.FailureOf<std::runtime_error>(cancelled).what(), "The sign-in was cancelled.");

    // The browser part succeeds this time; the refusal hits the game's own call afterwards, the
    // last point at which the old session could get lost.
    player.transport.RefuseNext("SignInWithPlayerAccount", Outage);
    const Task<> refused = player.services.nimbo.SignInWithNimboPlayerAccountAsync();
    EnterAccount(player, "other", true);
    EXPECT_STREQ(server.FailureOf(refused).what(), "Outage");

    EXPECT_EQ(player.Id(), id);
    // Makes a call with the old session, as an unchanged id alone would not show that it still
    // works.
    EXPECT_EQ(server.Await(player.services.profile.GetProfileAsync(id)).BirthMonth, 1);
}

TEST_F(SignInTest, TheBrowserSignInOutlastsAnOutageButNotFiveMinutes) {
    TestPlayer& player = Start("desk");
    const Task<> signIn = player.services.nimbo.SignInWithNimboPlayerAccountAsync();
    server.RunUntil([&] { return !player.openedLink.empty(); });

    player.transport.offline = true;
    // Polls fail all this time without ending the sign-in. The 299 seconds here and the one below
    // add up to 300, the five minutes allowed.
    server.Advance(299);
    EXPECT_FALSE(signIn.IsDone());
    server.Advance(1);
    EXPECT_STREQ(server.FailureOf<std::runtime_error>(signIn).what(), "Nimbo Player Accounts sign-in timed out.");
}

TEST(BuiltInServerTest, OnlyItsOwnGameIsAdministratorAndANewPortKeepsThePlayer) {
    support::TestServer host;
    const support::TempFolder folder;
    core::SeededRandom random(1);
    const auto run = [&](bool withOwnerKey) {
        // Lives for one run, whereas the folder with its data outlives the runs. The same player
        // must therefore be found again by a new server object.
        const server::Server builtIn(
            {.dataFolder = folder.Path(), .builtIn = true, .passwordCost = server::PasswordCost::Trivial()});
        ServicesOptions options{.server = builtIn.Address(), .device = {folder.Path(), folder.Path()}};
        // Another device folder makes this another player, and the guessed key in the address
        // takes the place of the owner's.
        if (!withOwnerKey)
            options = {.server = {builtIn.Address().url, "guess"}, .device = {folder / "other", folder / "other"}};
        Services game(options, host.Transport(), host.Scheduler(), host.Clock(), random);
        host.Await(game.profile.InitializeAsync());
        return host.Await(game.profile.GetAdminAccountStatusAsync(game.profile.PlayerId())).value();
    };

    const auto first = run(true);
    EXPECT_TRUE(first.IsSuperAdministrator);
    EXPECT_EQ(run(true).PlayerId, first.PlayerId);
    EXPECT_FALSE(run(false).IsSuperAdministrator);
}

} // namespace
} // namespace zentara::services
