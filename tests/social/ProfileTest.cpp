/*
 * Drives the profile screens through clicks, keys and drawn text, and reads the server's stored
 * data back to prove what was saved. The fixture is itself the driver, so its tests call the
 * driver's methods directly. Server calls are made to fail, held back or given a canned answer by
 * name, and this has to be set up before the click that sends them. The last two tests do without
 * the fixture and cover the award helpers and the award overview.
 */
#include "assets/ArmyColors.h"
#include "protocol/PlayerRules.h"
#include "social/ProfileAwards.h"
#include "social/Social.h"
#include "support/backend/SocialFixtures.h"
#include "support/game/SocialDriver.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace zentara::social {
namespace {

using namespace support;
using Account = GameDriverOptions::Account;
using Strings = std::vector<std::string>;
using platform::Key;
namespace Rules = protocol::PlayerProfileRules;

constexpr Vec2 BioField{700, 380};
constexpr Vec2 DeleteAccountIcon{969, 103};

// Cells lie 86 apart, so index 2 gives x = 584 + 172 = 756.
constexpr Vec2 PortraitCell(float index) {
    return {584 + 86 * index, 212};
}

/// Does what the sign-in page does, once the game has opened it.
void EnterAccountInBrowser(SocialDriver& driver, bool create) {
    // The newest link carries the ticket behind its '#'. The game must have opened a link by now,
    // since back() needs a list that is not empty.
    const std::string link = driver.GetPlatform().GetLinks().opened.back();
    net::Arguments arguments;
    arguments.With("userName", "root").With("password", "open sesame").With("create", create);
    arguments.With("ticket", link.substr(link.find('#') + 1));
    TestServer& server = driver.Server();
    net::RemoteFunctions browser(server.Transport(), server.Address().url);
    server.Await(browser.CallModule(protocol::Modules::Authentication, "CompleteBrowserSignIn", arguments));
    // This frame lasts a whole poll interval, so the game's next poll falls due; the further frame
    // gives the answer time to take effect.
    driver.Frame(net::PlayerAccounts::PollIntervalSeconds);
    driver.Frame();
}

// Being both a test fixture and a SocialDriver gives each test a game of its own, signed in as an
// ordinary player unless a derived fixture passes another account.
class Profile : public testing::Test, public SocialDriver {
protected:
    explicit Profile(Account account = Account::Player) : SocialDriver({.account = account}) {}

    ViewedPlayer& Viewed() { return Social().profile.Viewed(); }

    // Opening the profile loads it, so a failure set up for GetPlayerProfile beforehand strikes
    // here.
    void EditOwn() {
        ShowProfile(Id());
        ClickText("EDIT");
    }
};

class AdministratorsProfile : public Profile {
protected:
    AdministratorsProfile() : Profile(Account::Administrator) {}
};

TEST_F(Profile, ThePortraitStripTurnsBySwipeAndPicksByTap) {
    GiveReward(Server(), Id(), Rules::VanguardRewardId);
    EditOwn();
    ClickText("DIDURIZI");
    // A drag of 40 turns the page. The next one covers 39, from +19 to -20, and still counts as a
    // tap on cell 3. The page begins at portrait 6, so cell 3 is 6 + 3 = 9.
    Drag(PortraitCell(2), PortraitCell(2) - Vec2{40, 0});
    Drag(PortraitCell(3) + Vec2{19, 0}, PortraitCell(3) - Vec2{20, 0});
    ClickText("SAVE");
    EXPECT_EQ(StoredProfile().CommanderProfileId, "didurizi-9");

    ClickText("EDIT");
    Click(PortraitCell(0));
    ClickText("SAVE");
    EXPECT_EQ(StoredProfile().CommanderProfileId, "didurizi-6") << "it opens on the chosen portrait's page";

    ClickText("EDIT");
    ClickText("VANGUARD");
    ClickText("›");
    ClickText("›");
    // On a page that begins at 6, as above, cell 2 is vanguard-8. The click on cell 3 after it
    // must leave that choice standing.
    Click(PortraitCell(2));
    Click(PortraitCell(3));
    ClickText("SAVE");
    EXPECT_EQ(StoredProfile().CommanderProfileId, "vanguard-8");
}

TEST_F(Profile, TheDiscordTagNeedsConsentAndARefusedBioStaysInTheEditor) {
    EditOwn();
    EXPECT_FALSE(Shows("VANGUARD"));
    ClickText("Discord");
    ClickText("NO");
    // Casual is clicked only once, before the refused save. That the second save stores it shows
    // that a refusal keeps the tags as well as the bio.
    ClickText("Casual");
    Fill(BioField, "mail me: ann@example.org");
    ClickText("SAVE");
    EXPECT_TRUE(Shows("Invalid profile."));
    EXPECT_TRUE(Shows("ann@example.org"));

    // Five characters too many; exactly MaxBioLength of them may reach the stored profile.
    Fill(BioField, std::string(Rules::MaxBioLength + 5, 'x'));
    ClickText("Discord");
    ClickText("YES");
    ClickText("SAVE");
    EXPECT_TRUE(Shows("Profile saved."));
    EXPECT_EQ(StoredProfile().Tags, (Strings{"casual", "discord"}));
    EXPECT_EQ(std::ssize(StoredProfile().Bio), Rules::MaxBioLength);
}

TEST_F(Profile, LateAnswersNeverLandOnAnotherPlayer) {
    const std::string bob = Server().AddPlayer("Bob").Id();
    // Only the next call of that name is held. The own profile's answer is therefore still
    // outstanding while Bob's arrives, and comes in last.
    const auto ownLoad = Transport().HoldNext("GetPlayerProfile");
    ShowProfile(Id());
    ShowProfile(bob);
    ownLoad.Resolve();
    Frame();
    EXPECT_EQ(Viewed().Profile().DisplayName, "Bob");

    EditOwn();
    Fill(BioField, "Mine");
    const auto save = Transport().HoldNext("SavePlayerProfile");
    ClickText("SAVE");
    ASSERT_TRUE(Shows("SAVING …"));
    Press(Key::Escape);
    // Bob's load is held too, so the answer to the save lands while the view is still waiting for
    // him. It must neither end the loading nor leave its text or message on his page.
    const auto bobsLoad = Transport().HoldNext("GetPlayerProfile");
    ShowProfile(bob);
    save.Resolve();
    Frame();
    EXPECT_TRUE(Shows("Loading profile …"));
    bobsLoad.Resolve();
    Frame();
    EXPECT_TRUE(Shows("Bob"));
    EXPECT_FALSE(Shows("Mine") || Shows("Profile saved.")) << AllText();
}

TEST_F(Profile, AnOwnProfileThatFailedToLoadCannotBeSaved) {
    FailNext("GetPlayerProfile");
    EditOwn();
    EXPECT_TRUE(Shows("Could not load profile."));
    EXPECT_FALSE(Shows("EDIT PLAYER PROFILE"));
    ClickText("HALL OF HONOR");
    EXPECT_FALSE(Shows("SELECT PRESTIGE TITLES"));
    // The button is not drawn, so the method is called directly to prove that it refuses by itself
    // and sends no save.
    Viewed().SavePrestigeTitles({}, {});
    EXPECT_EQ(CallsOf("SavePlayerProfile"), 0);
}

TEST_F(Profile, TheHallTakesFiveEarnedTitlesAndShowsItsRefusals) {
    const Strings earned{"yearly-winner",  "yearly-second",  "yearly-third",
                         "monthly-winner", "monthly-second", "monthly-third"};
    for (const std::string& award : earned)
        GiveAward(Server(), Id(), award, 2025);
    ShowProfile(Id());
    ClickText("HALL OF HONOR");
    ClickText("SELECT PRESTIGE TITLES");
    // The columns stand at 300, 416 and so on up to 880. Five picks are taken and the sixth is
    // refused.
    for (float column = 0; column < 6; ++column)
        Click(300 + 116 * column, 210);
    EXPECT_TRUE(Shows("At most five prestige titles."));
    ClickText("Season Champion");
    EXPECT_TRUE(Shows("This title is not unlocked yet."));
    // A second click takes a title back, which leaves the four that the last check expects.
    ClickText("Yearly Runner-up");

    // The first save fails and the next goes through without any title being picked again, so a
    // failure has to keep the selection.
    FailNext("SavePlayerProfile");
    ClickText("SAVE TITLES");
    EXPECT_TRUE(Shows("Prestige titles could not be saved."));
    ClickText("SAVE TITLES");
    EXPECT_TRUE(Shows("SELECT PRESTIGE TITLES"));

    Swipe({300, 300}, {300, 280});
    EXPECT_FALSE(Shows("COUNT: ")) << "a swipe only scrolls";
    // The border between swipe and tap is 10: a move of 10 opens nothing, one of 9 opens the
    // award. The longer move goes first because the shorter one leaves an award open. The text is
    // looked up anew each time, since a swipe moves it.
    for (const float distance : {10.0f, 9.0f}) {
        const Rect champion = FindText("Season Champion").extent;
        const Vec2 from{champion.x + champion.width / 2, champion.y - 20};
        Swipe(from, from - Vec2{0, distance});
        EXPECT_EQ(Shows("COUNT: 0"), distance < 10) << distance;
    }
    ClickText("×");
    TapText("Season Champion");
    EXPECT_TRUE(Shows("COUNT: 0"));
    ClickText("×");
    ClickText("BACK");
    EXPECT_TRUE(Shows("Yearly Winner 2025 · Yearly Third · Monthly Winner · Monthly Runner-up")) << AllText();
}

/// Under a heading for each category, rows of six awards.
float HallContentHeight() {
    std::map<AwardCategory, int> counts;
    for (const AwardDefinition* award : AwardCatalog::All())
        ++counts[award->Category];
    float height = 40;
    // Seven awards in a category need ceil(7 / 6) = 2 rows, so they add 28 + 220 = 248. Without
    // the cast the division would drop the fraction before ceil sees it.
    for (const auto& [category, count] : counts)
        height += 28 + 110 * std::ceil(static_cast<float>(count) / 6);
    return height;
}

TEST_F(Profile, TheMouseScrollsTheHallByWheelAndBarOnlyAndOpensAnAwardOnThePress) {
    constexpr Rect Viewport{250, 140, 760, 380};
    // 250 + 760 - 11 = 999, just inside the viewport's right edge.
    constexpr float StripX = Viewport.x + Viewport.width - 11;
    ShowProfile(Id());
    ClickText("HALL OF HONOR");
    const auto top = [&] { return FindText("Giant Killer").box.y; };
    const float start = top();
    Drag({Viewport.x + 112, 450}, {Viewport.x + 112, 200});
    EXPECT_EQ(top(), start) << "the content does not follow the mouse";

    const Vec2 award = FindText("Giant Killer").box.Centre();
    MouseDown(award);
    EXPECT_TRUE(Shows("COUNT: 0"));
    MouseUp(award);
    ClickText("×");

    Wheel({600, 300}, -1);
    EXPECT_EQ(top(), start - 62);
    // A click near an end of the strip moves the content by 62, as much as one wheel notch: down
    // at y 510, up again at y 150.
    Click(StripX, Viewport.y + Viewport.height - 10);
    EXPECT_EQ(top(), start - 124);
    Click(StripX, Viewport.y + 10);
    EXPECT_EQ(top(), start - 62);
    // The drag covers 38 of the strip's 380, a tenth, so the content has to move by a tenth of its
    // full height.
    Drag({StripX, 300}, {StripX, 338});
    EXPECT_NEAR(top(), start - 62 - HallContentHeight() / 10, 0.5) << "the strip moves the content as a bar would";

    Wheel({600, 300}, -30);
    const std::vector<platform::DrawnText> texts = Texts();
    // Finds the lower edge of the last text in view. Texts drawn before the first × are passed
    // over, and those that start at 520 or below lie outside the viewport. The expected edge is
    // 520 - 5 - 8 - 36 = 471.
    float lowest = 0;
    for (auto text = std::find_if(texts.begin(), texts.end(), [](const auto& one) { return one.text == "×"; });
         text != texts.end(); ++text) {
        if (text->box.y < Viewport.y + Viewport.height)
            lowest = std::max(lowest, text->box.Bottom());
    }
    EXPECT_NEAR(lowest, Viewport.y + Viewport.height - 5 - 8 - 36, 0.5) << "five beyond the content's end";
}

TEST_F(Profile, TheFounderBadgeIsReportedToTheRankings) {
    GiveReward(Server(), Id(), Rules::FounderRewardId);
    // Gives the badge switch a ranking row to change; the last check reads through this optional,
    // which must not be empty.
    Social().own.currentPlayerRanking.emplace();
    std::string reported;
    Social().profile.hooks.founderVisibilityChanged = [&](const std::string& id, bool visible) {
        // The id is kept only when the badge is visible, so one comparison proves both arguments.
        reported = visible ? id : "";
    };
    ShowProfile(Id());
    EXPECT_TRUE(Shows("No awards earned yet."));
    ClickText("HALL OF HONOR");
    ClickText("FOUNDER: HIDDEN");
    EXPECT_TRUE(Shows("FOUNDER: VISIBLE"));
    EXPECT_EQ(reported, Id());
    EXPECT_TRUE(Social().own.currentPlayerRanking->ShowFounderBadge);
}

TEST_F(Profile, ABioOfManyLinesStaysInItsBox) {
    TestPlayer& bob = Server().AddPlayer("Bob");
    std::string bio;
    // Each line has two characters, so the bio reaches the length limit with as many breaks as
    // letters. On the page the breaks show as spaces, hence the search for "W W W".
    while (std::ssize(bio) < Rules::MaxBioLength)
        bio += "W\n";
    Server().Await(bob.services.profile.SaveProfileAsync("", bio, {}, {}, false));
    ShowProfile(bob.Id());
    EXPECT_FALSE(FindText("W W W").overflows);
    // An ordinary player must not get the administrator's buttons on someone else's page.
    EXPECT_FALSE(Shows("BAN PLAYER") || Shows("DELETE PLAYER"));
}

TEST_F(Profile, OthersWordsAreDrawnAsWrittenInTheProfileAndTheChat) {
    TestPlayer& bob = Server().AddPlayer("Bob");
    FoundAlliance(Server(), bob, "<i>Night</i> Watch", "WATCH");
    Server().Await(bob.services.profile.SaveProfileAsync("", "<b>Bold</b> <size=40>claim</size> ♥", {}, {}, false));
    Say(Server(), bob, "<color=red>Loud</color> ☺");
    ShowProfile(bob.Id());
    EXPECT_TRUE(Shows("[WATCH] <i>Night</i> Watch")) << AllText();
    EXPECT_TRUE(Shows("<b>Bold</b> <size=40>claim</size> ♥"));
    ClickText("SEND MESSAGE");
    ClickText("WORLD");
    EXPECT_TRUE(Shows("<color=red>Loud</color> ☺")) << AllText();
}

TEST_F(Profile, TheGameQuitsOnlyAfterAVerifiedDeletion) {
    ShowProfile(Id());
    // The canned answer has status 200 and one flag set, yet counts as incomplete. Success is
    // therefore judged by the body and not by the status alone.
    Transport().AnswerNext("DeleteOwnPlayerAccount", {200, R"({"SharedDataVerifiedDeleted":true})"});
    Click(DeleteAccountIcon);
    ClickText("DELETE ACCOUNT");
    EXPECT_TRUE(Shows("could not be deleted completely and verified."));
    EXPECT_FALSE(Game().GetNavigation().QuitRequested());

    const auto answer = Transport().HoldNext("DeleteOwnPlayerAccount");
    Click(DeleteAccountIcon);
    ClickText("DELETE ACCOUNT");
    // Escape does not call off a deletion that is under way: when the answer arrives, the game
    // still quits and the player's row is gone.
    Press(Key::Escape);
    answer.Resolve();
    EXPECT_TRUE(Game().GetNavigation().QuitRequested());
    EXPECT_FALSE(Server().Store().Exists("SELECT 1 FROM players WHERE id = ?", Id()));
}

TEST_F(AdministratorsProfile, BansPromotesAndDeletesAnotherPlayer) {
    const std::string bob = Server().AddPlayer("Bob").Id();
    int rankingsChanges = 0;
    // Ban, promotion, reward and deletion together may raise this hook only once.
    Social().profile.hooks.rankingsChanged = [&] { ++rankingsChanges; };
    ShowProfile(bob);
    ClickText("BAN PLAYER");
    EXPECT_FALSE(Shows("UNBAN"));
    ClickText("1 DAY");
    EXPECT_TRUE(Shows("banned until"));
    ClickText("CHANGE BAN");
    ClickText("UNBAN");
    EXPECT_TRUE(Shows("not banned"));

    // Both lines apply to the same call: it is held first and fails once released, which leaves
    // time to look at the waiting state.
    FailNext("SetAdminPlayerModerator");
    const auto answer = Transport().HoldNext("SetAdminPlayerModerator");
    ClickText("MAKE MODERATOR");
    // A click in the meantime must not disturb the wait.
    Click(725, 609);
    EXPECT_TRUE(Shows("PLEASE WAIT …"));
    answer.Resolve();
    Frame();
    EXPECT_TRUE(Shows("Moderator rights could not be changed."));
    ClickText("MAKE MODERATOR");
    EXPECT_TRUE(Shows("REMOVE MODERATOR"));

    // Bob's profile gains the one reward, while Colors() speaks for the signed-in administrator
    // and stays without it.
    Viewed().SetViewedPlayerReward(std::string(Rules::ArmyColorsRewardId), "Colors", true);
    Frame();
    EXPECT_TRUE(Shows("Colors granted."));
    EXPECT_EQ(Viewed().Profile().UnlockedRewardIds.size(), 1u);
    EXPECT_FALSE(Colors().HasArmyColorsReward()) << "it is Bob's";

    ClickText("DELETE PLAYER");
    ClickText("DELETE PERMANENTLY");
    EXPECT_FALSE(Social().profile.IsOpen());
    EXPECT_EQ(rankingsChanges, 1);
    EXPECT_FALSE(Server().Store().Exists("SELECT 1 FROM players WHERE id = ?", bob));
}

TEST_F(AdministratorsProfile, ALinkedAccountCanBeTakenToAnotherDevice) {
    GiveReward(Server(), Id(), Rules::ArmyColorsRewardId);
    ShowProfile(Id());
    ClickText("LINK SUPERADMIN ACCESS");
    EXPECT_TRUE(Shows("PLEASE WAIT …"));
    EnterAccountInBrowser(*this, true);
    EXPECT_TRUE(Shows("SUPERADMIN LINKED")) << AllText();

    // A second game on the same server, starting with a new account. As a local it is gone before
    // the fixture whose server it uses.
    SocialDriver laptop({.name = "Laptop", .account = Account::New, .server = &Server()});
    bool authorized = false;
    laptop.Social().profile.hooks.adminAccessChanged = [&](bool value) { authorized = value; };
    laptop.ShowProfile(laptop.Id());
    ASSERT_TRUE(laptop.Shows("SIGN IN TO EXISTING ACCOUNT"));
    laptop.Social().profile.Viewed().SignInExistingAccount();
    laptop.Frame();
    // With create false, the name and password entered above lead to the existing account, so the
    // laptop takes over its player id, administrator access and reward.
    EnterAccountInBrowser(laptop, false);
    EXPECT_TRUE(laptop.Shows("Existing account signed in successfully.")) << laptop.AllText();
    EXPECT_EQ(laptop.Social().profile.Viewed().Profile().PlayerId, Id());
    EXPECT_TRUE(authorized);
    EXPECT_TRUE(laptop.Colors().HasArmyColorsReward());
}

TEST(ProfileAwards, AreOrderedAndLabelled) {
    const UtcTime march = UtcTime::FromCalendar({2025, 3, 1, 14, 5});
    PlayerProfileData profile;
    // Three entries have to drop out: the founder award, the one with a count of 0 and the id
    // written with capitals. Of the two faction awards, the one earned a day later comes first.
    profile.Awards = {{.AwardId = "faction-best-helion", .Count = 1, .LastEarnedAt = march},
                      {.AwardId = "faction-best-dominion", .Count = 1, .LastEarnedAt = march.AddDays(1)},
                      {.AwardId = "monthly-winner", .Count = 2, .SeasonId = "S1", .Year = 2024, .Month = 3},
                      {.AwardId = "kickstarter-founder", .Count = 1},
                      {.AwardId = "yearly-winner", .Count = 0},
                      {.AwardId = "Monthly-Winner", .Count = 1}};
    Strings top;
    for (const ProfileAward& award : ProfileAwardsByPriority(profile))
        top.push_back(award.record.AwardId);
    EXPECT_EQ(top, (Strings{"monthly-winner", "faction-best-dominion", "faction-best-helion"}));

    // The language is a global setting that an earlier test may have changed, and the labels below
    // depend on it.
    Localization::SetCurrent(GameLanguage::English);
    // A title with a count of 0 and an unknown id give no label, which leaves the monthly one with
    // its count of 2.
    profile.SelectedPrestigeTitleIds = {"yearly-winner", "unknown", "monthly-winner"};
    EXPECT_EQ(ProfilePrestigeTitleLabels(profile), Strings{"2× Monthly Winner"});

    // With no periods recorded, the award's own month, year and season are used.
    EXPECT_EQ(AwardPeriodsLabel(profile, profile.Awards[2]), "03/2024 · S1");
    // Recorded periods take the place of the award's own. The entry of another award and the one
    // without a year fall away, the repeated January counts once, and 2026 stands alone because it
    // has no month.
    profile.AwardPeriods = {{"monthly-winner", 2025, 1},
                            {"legacy", 2020},
                            {"monthly-winner", 2025, 1},
                            {"monthly-winner"},
                            {"monthly-winner", 2026}};
    EXPECT_EQ(AwardPeriodsLabel(profile, profile.Awards[2]), "01/2025 · 2026");
    EXPECT_EQ(FormatAwardDate(march), "2025-03-01 14:05 UTC");
}

TEST(AwardOverview, ScrollsThroughTheWholeCatalogue) {
    SocialDriver driver;
    driver.Social().awardOverview.Open();
    driver.Frame();
    EXPECT_TRUE(driver.Shows("34 awards · 23 active · 11 not implemented"));
    const std::vector<const AwardDefinition*> rows = AwardCatalog::All();
    // Measured before scrolling, as the fixed point for the check below: at the end of the list
    // the last row must stand 383 lower than the first row stood at the start.
    const float firstIdTop = driver.FindText(rows.front()->Id).extent.y;
    driver.Press(Key::End);
    EXPECT_TRUE(driver.Shows("researcher"));
    EXPECT_FALSE(driver.Shows("Completed research events"));
    constexpr float LastRowTop = 515 - 128 - 4; // the list's height, a row, the gap below it
    EXPECT_NEAR(driver.FindText(rows.back()->Id).extent.y - firstIdTop, LastRowTop, 0.01f);
    driver.Press(Key::Escape);
    driver.Social().awardOverview.Open();
    driver.Frame();
    EXPECT_TRUE(driver.Shows("RANKING AWARD · Gold"));
}

} // namespace
} // namespace zentara::social
