/*
 * Plays the alliance tab through clicks, typed text and visible words, with Ann's game and
 * sometimes a second one on the same test server. Other players mostly act directly through their
 * services, which changes the server behind Ann's back until her game asks again. Several tests
 * hold an answer or take the transport offline to check that late, refused and failed calls leave
 * the right text on screen and nothing stuck.
 */
#include "RankingsFixture.h"

namespace zentara::rankings {
namespace {

using protocol::AllianceFaction;
using Recruitment = protocol::AllianceRecruitmentStatus;

// Places in a row of the right column's lists.
constexpr float Accept = 160;
constexpr float Decline = 195;
// These three apply to rows of the member list; the two above apply to applications and
// invitations. All are distances from the left edge of AllianceApplicationListRect.
constexpr float ChangeRole = 150;
constexpr float HandOver = 175;
constexpr float Kick = 198;

// A leader's page draws the shared controls higher by AllianceLeaderLift. Use this once the player
// leads an alliance, and the plain rectangles for founding and for ordinary members.
constexpr Rect Lifted(Rect rect) {
    return rect.Moved(0, -AllianceLeaderLift);
}

class AlliancesTest : public RankingsFixture {
protected:
    static void OpenAlliances(GameDriver& player) {
        OpenRankings(player);
        Reload(player);
    }

    // Pressing the tab that is already open asks the server again, which is how a player learns of
    // what others did.
    static void Reload(GameDriver& player) { player.Click(AlliancesTabRect); }

    /// Presses beside the name in the right column's list.
    static void PressInRoster(GameDriver& player, std::string_view name, float x) {
        // The height comes from where the name is drawn, so the row's number need not be known,
        // but the name must be on screen.
        player.Click(AllianceApplicationListRect.x + x, player.FindText(name).box.Bottom());
    }

    static void SelectFirst(GameDriver& player) { player.Click(AllianceListRect.Position() + Vec2{400, 20}); }

    // Expects an empty form, since the name is typed without selecting old text. Opening the form
    // must also put the keyboard in the name field, as nothing clicks it. The tag iw-1x ends up as
    // IWX.
    static void FoundByForm(GameDriver& player, Recruitment recruitment) {
        player.Click(AllianceFilterRect(3));
        player.Type("Iron Wolves");
        Replace(player, AllianceTagRect, "iw-1x");
        player.Click(AllianceFactionChoiceRect(0));
        player.Click(AllianceRecruitmentRect(static_cast<int>(recruitment)));
        player.Click(AllianceCreateRect);
    }

    // Returns the id of the first alliance listed, which is certain to be Ann's only if there is
    // no other. If the founding failed and the list is empty, at(0) throws and the test fails
    // here.
    std::string AnnFounds(Recruitment recruitment) {
        OpenAlliances(ann);
        FoundByForm(ann, recruitment);
        return ann.Game().GetServices().alliances.GetAvailableAlliances().at(0).AllianceId;
    }
};

TEST_F(AlliancesTest, TwoPlayersGoFromFoundingToDisbanding) {
    GameDriver bob({.name = "Bob", .server = &server});
    AnnFounds(Recruitment::Application);
    EXPECT_SHOWS(ann, "[IWX] Iron Wolves · Alliance leader · Rank #1");

    OpenAlliances(bob);
    SelectFirst(bob);
    bob.Click(AllianceActionRect);
    EXPECT_SHOWS(bob, "APPLIED");
    // Ann's page does not know of the application until it is loaded again.
    Reload(ann);
    ann.Click(AllianceLeaderApplicationsTabRect);
    PressInRoster(ann, "Bob", Accept);
    EXPECT_SHOWS(ann, "No open applications.");

    ann.Click(AllianceLeaderMembersTabRect);
    // Makes Bob an officer, and an officer cannot be removed: the press on Kick that follows must
    // not even send a call.
    PressInRoster(ann, "Bob", ChangeRole);
    PressInRoster(ann, "Bob", Kick);
    EXPECT_EQ(CallsOf(ann, "KickAllianceMember"), 0);
    Reload(bob);
    EXPECT_SHOWS(bob, "[IWX] Iron Wolves · Officer");

    // Handing over swaps the exits: Ann may now leave, while Bob, as leader, may only disband.
    PressInRoster(ann, "Bob", HandOver);
    EXPECT_SHOWS(ann, "LEAVE ALLIANCE");
    Reload(bob);
    EXPECT_SHOWS(bob, "DISBAND ALLIANCE");
    // The former leader stays on as an officer, so Bob has to lower her role before Kick takes
    // effect.
    PressInRoster(bob, "Ann", ChangeRole);
    PressInRoster(bob, "Ann", Kick);
    Reload(ann);
    EXPECT_SHOWS(ann, "Not currently in an alliance.");

    // Bob leads now, so his exit button sits at the lifted place and disbands the alliance.
    bob.Click(Lifted(AllianceMemberExitRect));
    EXPECT_SHOWS(bob, "No matching alliances found.");
    EXPECT_SHOWS(bob, "Choose a faction first");
    EXPECT_HIDES(bob, "Iron Wolves");
}

TEST_F(AlliancesTest, AnInvitationFromTheRankingsCanBeDeclinedOrAccepted) {
    GameDriver bob({.name = "Bob", .server = &server});
    // The points put Bob in row 0 of the player ranking, where Ann presses the invitation.
    support::SetPoints(server, IdOf(bob), 5000);
    AnnFounds(Recruitment::Closed);
    ann.Click(RankingsTabRect);
    PressInRow(ann, 0, RankingRowInviteRect);
    EXPECT_SHOWS(ann, "Bob was invited.");

    OpenAlliances(bob);
    bob.Click(AllianceFindRect);
    EXPECT_SHOWS(bob, "INVITATIONS (1)");
    // The button switches between two views. While it reads INVITATIONS (1), another press brings
    // back the list with the row to decline.
    bob.Click(AllianceFindRect);
    PressInRoster(bob, "Iron Wolves", Decline);
    EXPECT_SHOWS(bob, "FOUND ALLIANCE");

    // A declined invitation does not stand in the way of a new one. Ann still has the ranking
    // open, so the same row can be pressed again.
    PressInRow(ann, 0, RankingRowInviteRect);
    Reload(bob);
    PressInRoster(bob, "Iron Wolves", Accept);
    EXPECT_SHOWS(bob, "[IWX] Iron Wolves · Member");
    PressInRow(ann, 0, RankingRowInviteRect);
    EXPECT_SHOWS(ann, "The player already belongs to an alliance.");

    // Bob is an ordinary member here, so the exit is at its plain place.
    bob.Click(AllianceMemberExitRect);
    EXPECT_SHOWS(bob, "Not currently in an alliance.");
    EXPECT_SHOWS(bob, "PRIVATE");
}

TEST_F(AlliancesTest, ALeaderEditsTheProfileButNotYetTheName) {
    const std::string id = AnnFounds(Recruitment::Open);
    EXPECT_SHOWS(ann, "No changes to save.");
    // The alliance is brand new, so the waiting time applies. The game refuses by itself, which
    // the missing UpdateAlliance call proves.
    Replace(ann, Lifted(AllianceNameRect), "Steel Wolves");
    ann.Click(Lifted(AllianceCreateRect));
    EXPECT_SHOWS(ann, "Name/tag can only be changed after 30 days.");
    EXPECT_EQ(CallsOf(ann, "UpdateAlliance"), 0);
    // Loading again drops the refused name from the draft; otherwise it would block the save
    // further down.
    Reload(ann);

    ann.Click(AllianceLeaderDescriptionTabRect);
    ann.Type("dropped");
    // Cancel has to discard the typed text. Were it kept, the stored description would contain
    // "dropped" as well.
    ann.Click(AllianceDescriptionCancelRect);
    ann.Click(AllianceLeaderDescriptionTabRect);
    // The markup must be shown and stored as plain characters, and the trailing space is trimmed.
    ann.Type("<b>Hunt</b> ");
    Replace(ann, AllianceMessageToAllTextRect, "Win");
    ann.Click(AllianceDescriptionApplyRect);
    // Emblem places count from 0 and ids from 1, so place 6 becomes hel7.
    ann.Click(Lifted(AllianceEmblemRect(6)));
    ann.Click(Lifted(AllianceAllowBotsRect));
    // Allowing bots starts from the lowest limit of 3, and one press on plus makes it 4.
    ann.Click(Lifted(AllianceBotLimitPlusRect));
    ann.Click(Lifted(AllianceCreateRect));
    EXPECT_SHOWS(ann, "<b>Hunt</b>");

    // Read through Bob's services, so the values come from the server and not from what Ann's game
    // remembers.
    const auto stored = server.Await(server.AddPlayer("Bob").services.alliances.LoadDetailsAsync(id)).Alliance.value();
    EXPECT_EQ(stored.Description, "<b>Hunt</b>");
    EXPECT_EQ(stored.MessageToAll, "Win");
    EXPECT_EQ(stored.EmblemId, "hel7");
    EXPECT_TRUE(stored.AllowBots);
    EXPECT_EQ(stored.MaxBots, 4);
}

TEST_F(AlliancesTest, AnInvisibleNameIsRefusedInWordsWhileTheDescriptionKeepsItsLines) {
    OpenAlliances(ann);
    ann.Click(AllianceFilterRect(3));
    // A zero-width space looks empty but gets past the check for a missing name, so the refusal
    // has a different wording than "Alliance name is required."
    ann.Type("\u200B");
    Replace(ann, AllianceTagRect, "IW");
    ann.Click(AllianceFactionChoiceRect(0));
    ann.Click(AllianceCreateRect);
    EXPECT_SHOWS(ann, "Alliance details are invalid.");

    // Only the name is replaced: the refused form keeps its tag and faction.
    Replace(ann, AllianceNameRect, "Eiserne Wölfe 🐺");
    ann.Click(AllianceDescriptionTabRect);
    ann.Type("Jagd");
    // Enter adds a line break to the description and does not submit it.
    ann.Press(Key::Enter);
    ann.Type("Охота 狩猎");
    ann.Click(AllianceDescriptionApplyRect);
    ann.Click(AllianceCreateRect);
    const protocol::AllianceData founded = ann.Game().GetServices().alliances.GetAvailableAlliances().at(0);
    EXPECT_EQ(founded.Name, "Eiserne Wölfe 🐺");
    EXPECT_EQ(founded.Description, "Jagd\nОхота 狩猎");
}

TEST_F(AlliancesTest, TheBrowserFiltersByFactionNameAndTag) {
    Found(server.AddPlayer("Bob"), {.name = "Blue Guard", .tag = "XYA"});
    Found(server.AddPlayer("Cem"), {.name = "Red Hand", .tag = "XYZ", .faction = AllianceFaction::DiduriziVeyra});
    Found(server.AddPlayer("Dan"), {.name = "Red Moon", .tag = "RM", .faction = AllianceFaction::DiduriziVeyra});
    OpenAlliances(ann);
    ann.Click(AllianceFindRect);
    // The leading space is ignored and case does not matter: xy finds the tags XYA and XYZ, but
    // not RM.
    ann.Type(" xy");
    EXPECT_SHOWS(ann, "Blue Guard");
    EXPECT_HIDES(ann, "Red Moon");
    ann.Click(AllianceFilterRect(2));
    EXPECT_HIDES(ann, "Blue Guard");

    SelectFirst(ann);
    // Only one row is left, so the middle of the list is empty. A press there must not clear the
    // selection the next click relies on.
    ann.Click(AllianceListRect.Centre());
    ann.Click(AllianceActionRect);
    EXPECT_SHOWS(ann, "[XYZ] Red Hand · YOUR ALLIANCE");
}

TEST_F(AlliancesTest, TheDetailsOpenFromARankingRowAndLetTheLeaderManage) {
    const std::string id = AnnFounds(Recruitment::Open);
    support::TestPlayer& bob = server.AddPlayer("Bob");
    server.Await(bob.services.alliances.JoinAllianceAsync(id));
    support::SetPoints(server, bob.Id(), 5000);
    ann.Click(RankingsTabRect);
    PressInRow(ann, 0, RankingRowAllianceRect);
    EXPECT_SHOWS(ann, "Members: 2/40");

    // Kept for later, because the place of the kick button is worked out from this row.
    const Rect bobsRow = ann.FindText("Bob").box;
    ann.Click(bobsRow);
    // A press on the row itself asks for something that is no alliance function, so it has not
    // removed Bob by mistake.
    EXPECT_EQ(ann.Transport().functions.back().find("Alliance"), std::string::npos);
    ann.Press(Key::Escape);
    const Vec2 kick{AllianceDetailsMemberListRect.x + 772, bobsRow.y};
    ann.Transport().offline = true;
    ann.Click(kick);
    // The message must be wider than the right column's list, which shows that it belongs to the
    // details window.
    EXPECT_GT(ann.FindText("Could not remove member.").box.width, AllianceApplicationListRect.width);
    ann.Transport().offline = false;
    ann.Click(kick);
    EXPECT_SHOWS(ann, "Members: 1/40");

    ann.Press(Key::Escape);
    OpenAlliances(ann);
    EXPECT_SHOWS(ann, "Members: 1/40");
}

TEST_F(AlliancesTest, TheDetailsShowOnlyTheAllianceLastOpened) {
    support::TestPlayer& bob = server.AddPlayer("Bob");
    Found(bob, {.name = "Blue Guard", .tag = "BG"});
    Found(server.AddPlayer("Cem"), {.name = "Red Hand", .tag = "RH"});
    OpenAlliances(ann);
    // Holds the answer for Blue Guard past the opening of Red Hand. When it comes late it must not
    // replace the newer details.
    HoldNext("GetAllianceDetails");
    ann.ClickText("Blue Guard");
    EXPECT_SHOWS(ann, "Loading members …");
    ann.Click(AllianceDetailsCloseRect);
    ann.ClickText("Red Hand");
    ReleaseAnswer();
    EXPECT_SHOWS(ann, "Leader: Cem");
    EXPECT_HIDES(ann, "Bob");
    ann.Click(AllianceDetailsCloseRect);

    // Ann's list still names Blue Guard, so she can open an alliance that is already gone.
    server.Await(bob.services.alliances.DisbandAllianceAsync());
    ann.ClickText("Blue Guard");
    EXPECT_SHOWS(ann, "This alliance no longer exists.");
    ann.Click(AllianceDetailsCloseRect);
    // An unreachable server must read differently from a disbanded alliance.
    ann.Transport().offline = true;
    ann.ClickText("Red Hand");
    EXPECT_SHOWS(ann, "Could not load alliance details.");
}

TEST_F(AlliancesTest, TheDetailsReportNoFailureFromElsewhere) {
    Found(server.AddPlayer("Bob"), {.name = "Blue Guard", .tag = "BG", .recruitmentStatus = Recruitment::Closed});
    OpenAlliances(ann);
    ann.Transport().offline = true;
    // Leaves a failed founding behind, whose message belongs to the form.
    FoundByForm(ann, Recruitment::Open);
    ann.Transport().offline = false;
    ann.ClickText("Blue Guard");
    ann.Click(AllianceDetailsActionRect);
    // The position tells where the message stands: at the form's column or right of it, not inside
    // the details.
    EXPECT_GE(ann.FindText("Alliance creation failed.").box.x, AllianceCreateRect.x);
}

TEST_F(AlliancesTest, TheBrowserEndsOnANewAllianceAndLeavesTheWheelToTheMembers) {
    // Founds Guard A to Guard L with the tags GA to GL, enough rows to make the list scroll.
    for (const char letter : std::string_view("ABCDEFGHIJKL"))
        Found(server.AddPlayer(std::string("Lead") + letter),
              {.name = std::string("Guard ") + letter, .tag = {'G', letter}});
    server.Store().Execute("DELETE FROM standings");
    AnnFounds(Recruitment::Open);
    // The list has to move to the new alliance by itself, which pushes Guard A out of view.
    EXPECT_SHOWS(ann, "◆ Iron Wolves");
    EXPECT_HIDES(ann, "Guard A");

    ann.Click(AllianceLeaderMembersTabRect);
    // The pointer is over the browser, yet with the member list open the wheel must not move it.
    // With the settings open, the same turn scrolls back up to Guard A.
    ann.Wheel(AllianceListRect.Centre(), 10);
    EXPECT_HIDES(ann, "Guard A");
    ann.Click(AllianceLeaderSettingsTabRect);
    ann.Wheel(AllianceListRect.Centre(), 10);
    EXPECT_SHOWS(ann, "Guard A");
}

TEST_F(AlliancesTest, ASlowOrAbsentServerLeavesNothingStuck) {
    OpenRankings(ann);
    HoldNext("GetAlliances");
    Reload(ann);
    // The second press comes while the first call is still unanswered and must not send another.
    Reload(ann);
    EXPECT_SHOWS(ann, "Loading alliances …");
    EXPECT_EQ(CallsOf(ann, "GetAlliances"), 1);
    ReleaseAnswer();

    ann.Transport().offline = true;
    Reload(ann);
    EXPECT_SHOWS(ann, "Alliances are currently unavailable.");
    FoundByForm(ann, Recruitment::Open);
    EXPECT_SHOWS(ann, "Alliance creation failed. Please try again.");

    ann.Transport().offline = false;
    HoldNext("CreateAlliance");
    // The form has kept its input after the failure, so pressing the button is enough.
    ann.Click(AllianceCreateRect);
    ann.Click(AllianceCreateRect);
    EXPECT_SHOWS(ann, "Founding alliance …");
    // One call is the failed attempt made offline, the other the held one. The second press added
    // none.
    EXPECT_EQ(CallsOf(ann, "CreateAlliance"), 2);
    ReleaseAnswer();
    EXPECT_SHOWS(ann, "Alliance leader");
}

TEST_F(AlliancesTest, AFoundingRefusedForComingTooOftenSaysToWaitInEitherLanguage) {
    const struct {
        GameLanguage language;
        const char* name;
        const char* rankings;
        std::string_view shown;
    } languages[] = {
        {GameLanguage::English, "Cid", "RANKINGS", "Too many attempts in a short time. Please try again later."},
        {GameLanguage::German, "Dag", "RANGLISTEN",
         "Zu viele Versuche in kurzer Zeit. Bitte später erneut versuchen."}};
    for (const auto& [language, name, rankings, shown] : languages) {
        SCOPED_TRACE(name);
        GameDriver player({.language = language, .name = name, .server = &server});
        // OpenRankings looks for the English label, so the translated one is pressed here.
        player.ClickText(rankings);
        Reload(player);
        // The text shown must follow the reason of the refusal, not the English message that comes
        // with it.
        player.Transport().RefuseNext(
            "CreateAlliance", {protocol::FailureReason::TooManyRequests, "You are founding alliances too often."});
        FoundByForm(player, Recruitment::Open);
        EXPECT_SHOWS(player, shown);
    }
}

TEST_F(AlliancesTest, AFoundingRefusedToAMemberAdoptsTheirAlliance) {
    const std::string id = Found(server.AddPlayer("Bob"), {.name = "Blue Guard", .tag = "BG"}).AllianceId;
    OpenAlliances(ann);
    // The same player on a second device joins an alliance there, and the game in front of Ann
    // still believes she has none.
    support::TestPlayer& elsewhere = server.StartGame("Ann");
    server.Await(elsewhere.services.profile.InitializeAsync());
    server.Await(elsewhere.services.alliances.JoinAllianceAsync(id));
    // The server refuses the founding, and the page must then show the membership instead of only
    // an error.
    FoundByForm(ann, Recruitment::Open);
    EXPECT_SHOWS(ann, "[BG] Blue Guard · Member");
}

TEST_F(AlliancesTest, AnotherAccountInheritsNeitherTheAllianceNorALateAnswer) {
    support::TestPlayer& bob = server.AddPlayer("Bob");
    // The account has to exist before Ann's device can sign in to it.
    OpenAccount(bob);

    AnnFounds(Recruitment::Open);
    HoldNext("GetAlliances");
    // This answer is meant for Ann but arrives after the switch, when it must fill in neither her
    // alliance nor her draft.
    Reload(ann);
    SwitchAnnTo(bob);
    ReleaseAnswer();
    EXPECT_SHOWS(ann, "Not currently in an alliance.");
    EXPECT_SHOWS(ann, "Alliance name is required.");
}

TEST_F(AlliancesTest, TheHistoryShowsThePeriodChosenLast) {
    support::TestPlayer& bob = server.AddPlayer("Bob");
    Found(bob, {.name = "Blue Guard", .tag = "BG"});
    support::PlayRanked(server, bob.Id(), IdOf(ann));
    // The month of the match has to end before its ranking is final.
    PassDays(ann, 20);
    OpenAlliances(ann);
    ann.Click(RankingsPeriodRect(1));
    EXPECT_SHOWS(ann, "[BG] Blue Guard");
    ann.Click(RankingsDiscordRect);
    // The Discord button must do nothing while the history is shown, even though its place is
    // pressed.
    EXPECT_TRUE(ann.GetPlatform().GetLinks().opened.empty());

    HoldNext("GetMonthlyRankingHistory");
    ann.Click(RankingsPeriodRect(1));
    // The year is chosen while the month's answer is held. The late month must not appear under
    // the year, which has no ranking yet.
    ann.Click(RankingsPeriodRect(2));
    ReleaseAnswer();
    EXPECT_SHOWS(ann, "Alliance ranking unavailable.");
    EXPECT_HIDES(ann, "Blue Guard");
}

} // namespace
} // namespace zentara::rankings
