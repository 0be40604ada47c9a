/*
 * Gives the ranking tests a running game for Ann on a test server of its own, with helpers to
 * press, type, count calls and let time pass. HoldNext and ReleaseAnswer work as a pair that
 * delays answers of the server in the order they were held. OpenAccount has to come before
 * SwitchAnnTo, which signs Ann's device in to the account made there.
 */
#pragma once

#include "game/GameParts.h"
#include "net/PlayerAccounts.h"
#include "net/RemoteFunctions.h"
#include "protocol/AllianceRules.h"
#include "rankings/AllianceLayout.h"
#include "rankings/RankingsLayout.h"
#include "support/backend/RankingFixtures.h"
#include "support/core/LogCapture.h"
#include "support/game/GameDriver.h"

#include <algorithm>
#include <gtest/gtest.h>

// Macros, so that a failure names the line of the test; it also prints all text on screen.
#define EXPECT_SHOWS(driver, text) EXPECT_TRUE((driver).Shows(text)) << (driver).AllText()
#define EXPECT_HIDES(driver, text) EXPECT_FALSE((driver).Shows(text)) << (driver).AllText()

namespace zentara::rankings {

using platform::Key;
using support::GameDriver;

/// Ann at the main menu, on a server without computer players.
class RankingsFixture : public testing::Test {
protected:
    RankingsFixture() { support::RemoveComputerPlayers(server); }
    // Runs after each test body, so an exception the game caught fails a test whose own checks
    // passed. The log is still alive here.
    ~RankingsFixture() override { EXPECT_EQ(ann.ExceptionCount(), 0) << log.Text(); }

    static std::string IdOf(GameDriver& player) { return player.Game().GetServices().profile.PlayerId(); }

    static void OpenRankings(GameDriver& player) { player.ClickText("RANKINGS"); }

    static void Replace(GameDriver& player, Rect field, std::string_view text) {
        player.Click(field);
        // Selects the old text, so that typing replaces it.
        player.Press(Key::A, {Key::LeftCtrl});
        player.Type(text);
    }

    /// Presses a control of that row of the unscrolled player list.
    static void PressInRow(GameDriver& player, int row, Rect control) {
        player.Click(control.Moved(RankingsListRect.Position()).Moved(0, RankingRowHeight * static_cast<float>(row)));
    }

    // Counts from the start of the game by exact name, failed calls included. Take the difference
    // to count within one step.
    static int CallsOf(GameDriver& player, std::string_view function) {
        const std::vector<std::string>& called = player.Transport().functions;
        return static_cast<int>(std::count(called.begin(), called.end(), function));
    }

    void HoldNext(std::string function) { held.push_back(ann.Transport().HoldNext(std::move(function))); }

    /// Lets the oldest of Ann's held answers through.
    void ReleaseAnswer() {
        // Needs an earlier HoldNext that is not yet released. The frame afterwards lets the game
        // act on the answer.
        held.front().Resolve();
        held.erase(held.begin());
        ann.Frame();
    }

    // Passes as one long frame: 20 days are 1,728,000 seconds.
    static void PassDays(GameDriver& player, double days) { player.Frame(days * 24 * 60 * 60); }

    /// Gives the player an account of their own, which another device can sign in to.
    void OpenAccount(support::TestPlayer& player) {
        // Linking finishes only after the sign-in page has done its part, so it is awaited last.
        // Moving on by the polling interval lets the player's game notice the sign-in.
        const Task<> linking = player.services.nimbo.LinkCurrentPlayerWithNimboAsync();
        server.RunUntil([&] { return !player.openedLink.empty(); });
        EnterAccount(player.openedLink, true);
        server.Advance(net::PlayerAccounts::PollIntervalSeconds);
        server.Await(linking);
    }

    /// Ann's device signs in to that account.
    void SwitchAnnTo(const support::TestPlayer& player) {
        ann.Game().Parts().social.profile.Viewed().SignInExistingAccount();
        ann.Frame();
        // Takes the first link Ann ever opened, so the test must not have opened another before.
        EnterAccount(ann.GetPlatform().GetLinks().opened.at(0), false);
        // A failed ASSERT leaves only this helper; the test itself goes on.
        ASSERT_TRUE(ann.AdvanceUntil([&] { return IdOf(ann) == player.Id(); }));
    }

    protocol::AllianceData Found(support::TestPlayer& leader, protocol::AllianceSettings settings) {
        // Replaces any emblem given, so that it always fits the faction. A refused founding makes
        // value() throw.
        settings.emblemId = protocol::AllianceEmblemId(settings.faction, 0);
        return server.Await(leader.services.alliances.CreateAllianceAsync(settings)).value();
    }

    support::LogCapture log;
    // Declared before ann, whose game points to it, and so destroyed after her.
    support::TestServer server;
    GameDriver ann{{.name = "Ann", .server = &server}};
    std::vector<core::Promise<>> held;

private:
    /// Does what the sign-in page at that link does.
    void EnterAccount(const std::string& link, bool create) {
        const auto arguments = net::Arguments()
                                   .With("ticket", link.substr(link.find('#') + 1))
                                   .With("userName", "bob")
                                   .With("password", "open sesame")
                                   .With("create", create);
        // A connection of its own, like a separate browser, so the call does not appear among
        // Ann's.
        net::RemoteFunctions browser(server.Transport(), server.Address().url);
        server.Await(browser.CallModule(protocol::Modules::Authentication, "CompleteBrowserSignIn", arguments));
    }
};

} // namespace zentara::rankings
