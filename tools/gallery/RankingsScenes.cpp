/*
 * Plays through the rankings and alliance screens and takes a picture at each state worth seeing.
 * A scene builds a GameDriver, prepares players, points and alliances directly on its test server,
 * and then works the screen by clicks and typing as a player would. What the server holds has to
 * be in place before the click that asks for it, and a held, refused or offline answer has to be
 * arranged before the click that it should meet. The steps of a scene build on each other, so
 * moving one changes the pictures after it.
 */
#include "Gallery.h"
#include "protocol/AllianceRules.h"
#include "rankings/AllianceLayout.h"
#include "rankings/RankingsLayout.h"
#include "support/backend/RankingFixtures.h"
#include "support/game/GameDriver.h"

namespace zentara::gallery {
namespace {

using namespace rankings;
using support::GameDriver;
using support::TestPlayer;
using support::TestServer;
using Recruitment = protocol::AllianceRecruitmentStatus;

constexpr double SecondsPerDay = 24 * 60 * 60;
constexpr Rect MonthTab = RankingsPeriodRect(1);
constexpr Rect YearTab = RankingsPeriodRect(2);
// A point inside the list, 100 to the right of its corner and 20 below it. It names a place and
// not an alliance: what a click there opens depends on what the list shows at that moment.
constexpr Vec2 FirstAllianceName = AllianceListRect.Position() + Vec2{100, 20};
// The markup belongs to the name itself, so a picture shows whether the screen prints the tags as
// plain text or obeys them.
constexpr const char* LongestName = "<b>Wardens</b> of WW Marches ♥";

void OpenRankings(GameDriver& driver) {
    driver.ClickText(T("RANGLISTEN", "RANKINGS"));
}

/// The player on the screen, for what a scene sets up behind it.
TestPlayer& Backstage(GameDriver& driver) {
    TestPlayer& player = driver.Server().StartGame("Tester");
    // Waiting here means that callers get a player whose profile is ready, and can use the id and
    // the alliance service at once.
    driver.Server().Await(player.services.profile.InitializeAsync());
    return player;
}

/// With texts of the greatest length that look like markup.
std::string Found(TestServer& server, TestPlayer& leader, std::string name, std::string tag, Recruitment recruitment) {
    std::string text = "<size=40>We hold the line</size> 🙂\n\n";
    while (text.size() < protocol::MaxAllianceTextLength)
        text += "From the Ulvane to the sea. ";
    // The loop stops at or just past the limit and this cuts the rest, so the text has exactly the
    // greatest length, in bytes. The cut falls in the plain ASCII padding as long as the limit is
    // above the 39 bytes of the opening, so it can't split the emoji.
    text.resize(protocol::MaxAllianceTextLength);
    const protocol::AllianceSettings settings{.name = std::move(name),
                                              .tag = std::move(tag),
                                              .description = text,
                                              .messageToAll = text,
                                              .emblemId = "hel3",
                                              .recruitmentStatus = recruitment};
    return server.Await(leader.services.alliances.CreateAllianceAsync(settings))->AllianceId;
}

void ShowPlayers(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language()});
    TestServer& server = driver.Server();
    TestPlayer& tester = Backstage(driver);
    support::FillLeaderboard(server, 250, 900);
    support::SetPoints(server, server.AddPlayer("Commander_WWWWWWWWWW").Id(), 12'400);
    support::SetPoints(server, server.AddPlayer("Founder").Id(), 11'900);
    support::SetPoints(server, tester.Id(), 11'250);
    // The badge is set in the database itself. The update finds its row by name, so Founder has to
    // be added first, or it would change nothing.
    server.Store().Execute("UPDATE players SET show_founder_badge = 1 WHERE display_name = 'Founder'");
    Found(server, tester, LongestName, "WWWWW", Recruitment::Open);

    OpenRankings(driver);
    driver.Click(AlliancesTabRect);
    driver.Click(RankingsTabRect);
    camera.Shoot(driver);
    driver.Click(RankingsProfileRect);
    camera.Shoot(driver, "profile");
    driver.Press(platform::Key::Escape);
    driver.Click(RankingsSaveNameRect);
    camera.Shoot(driver, "notice");
    // The typing goes to whichever field was clicked last, so each Type in these scenes needs the
    // click before it.
    driver.Click(RankingsPlayerNameRect);
    driver.Type("_the_Magnificent");
    driver.Click(RankingsSaveNameRect);
    camera.Shoot(driver, "rename");
    // Leaves the rename unconfirmed, so the search and the bad name below still start from the old
    // name.
    driver.ClickText(T("ABBRECHEN", "CANCEL"));
    driver.Click(RankingsSearchRect);
    driver.Type("filler24");
    camera.Shoot(driver, "search");
    driver.Click(RankingsPlayerNameRect);
    driver.Type("!");
    driver.Click(RankingsSaveNameRect);
    camera.Shoot(driver, "bad-name");
}

void ShowNothing(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language()});
    // Has to happen before the rankings open, so that their first answer is already without
    // computer players.
    support::RemoveComputerPlayers(driver.Server());
    OpenRankings(driver);
    driver.Click(RankingsLeagueRect(3));
    camera.Shoot(driver, "league");
    driver.Click(YearTab);
    camera.Shoot(driver, "year");
    driver.Click(AlliancesTabRect);
    camera.Shoot(driver, "alliance-year");
    driver.Click(RankingsPeriodRect(0));
    camera.Shoot(driver, "alliances");
    driver.Click(AllianceFilterRect(3));
    driver.Type("Iron Wolves");
    driver.Click(AllianceTagRect);
    driver.Type("IW");
    driver.Click(AllianceFactionChoiceRect(0));
    // Set just before the click on create: the next call of that name is refused, and the form is
    // otherwise filled in as for a real founding.
    driver.Transport().RefuseNext("CreateAlliance", {protocol::FailureReason::TooManyRequests, "Too often."});
    driver.Click(AllianceCreateRect);
    camera.Shoot(driver, "founding-too-often");
    driver.Transport().offline = true;
    driver.Click(RankingsTabRect);
    camera.Shoot(driver, "offline");
}

void ShowHistory(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language()});
    support::PlayRanked(driver.Server(), Backstage(driver).Id(), driver.Server().AddPlayer("Rival").Id(), 9);
    // Moves the clock on by 203 days in four frames, so the matches just played lie in the past
    // when the rankings open.
    for (const double days : {1, 1, 1, 200})
        driver.Frame(days * SecondsPerDay);
    OpenRankings(driver);
    driver.Click(YearTab);
    camera.Shoot(driver, "year");
    driver.Click(AlliancesTabRect);
    camera.Shoot(driver, "alliance-year");
    driver.Click(MonthTab);
    // Only the number of rounds matters: month runs from 12 down to 7, which makes six clicks
    // back. Starting from December, that leads to June.
    for (int month = 12; month > 6; --month)
        driver.Click(RankingsPeriodMonthPreviousRect);
    camera.Shoot(driver, "alliance-month");
    driver.Click(RankingsTabRect);
    camera.Shoot(driver, "month");
}

void ShowNewcomer(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language()});
    TestServer& server = driver.Server();
    TestPlayer& host = server.AddPlayer("Host");
    support::SetPoints(server, host.Id(), 1'240'000);
    Found(server, host, LongestName, "WWWWW", Recruitment::Application);
    // The argument is worked out before the call, so the player on the screen exists and has a
    // profile by the time the invitation goes out. The host needs the alliance from the line above
    // to invite anyone to it.
    server.Await(host.services.alliances.InvitePlayerAsync(Backstage(driver).Id()));

    OpenRankings(driver);
    driver.Click(AlliancesTabRect);
    driver.Click(AllianceListRect.Position() + Vec2{400, 20});
    camera.Shoot(driver, "invitations");
    driver.Click(AllianceFindRect);
    driver.Click(AllianceFilterRect(3));
    driver.Type("Night Owls");
    driver.Click(AllianceTagRect);
    driver.Type("owl");
    // The form is filled in but not sent, so the player is still without an alliance of their own
    // when joining one below.
    driver.Click(AllianceFactionChoiceRect(1));
    camera.Shoot(driver, "founding");
    driver.Click(FirstAllianceName);
    camera.Shoot(driver, "details");
    driver.Click(AllianceDetailsCloseRect);
    driver.Click(AllianceListRect.Position() + Vec2{400, 60});
    driver.Click(AllianceActionRect);
    camera.Shoot(driver, "joined");
}

void ShowLeader(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language()});
    TestServer& server = driver.Server();
    TestPlayer& leader = Backstage(driver);
    const std::string id = Found(server, leader, LongestName, "WWWWW", Recruitment::Application);
    OpenRankings(driver);
    driver.Click(AlliancesTabRect);
    driver.Click(AllianceLeaderApplicationsTabRect);
    camera.Shoot(driver, "no-requests");

    // Each application is awaited before the next player is added, so they reach the server in
    // this order. They come in behind the screen, which is why the tab is clicked again
    // afterwards.
    for (const char* name : {"Aria", "Commander_WWWWWWWWWW", "Bastian", "Cleo", "Dorian"})
        server.Await(server.AddPlayer(name).services.alliances.SubmitApplicationAsync(id));
    driver.Click(AlliancesTabRect);
    camera.Shoot(driver, "requests");
    // Five rounds for the five names above; change both together.
    for (int accepted = 0; accepted < 5; ++accepted)
        driver.ClickText("✓");
    driver.Click(AllianceLeaderMembersTabRect);
    driver.ClickText("↑");
    // The arrow was clicked while the server could be reached, the next button is clicked without
    // it. The members picture therefore shows the list after one change that could go through and
    // one that could not.
    driver.Transport().offline = true;
    driver.ClickText("L");
    camera.Shoot(driver, "members");
    driver.Transport().offline = false;
    driver.Click(AllianceLeaderSettingsTabRect);
    camera.Shoot(driver, "setup");
    driver.Click(AllianceLeaderDescriptionTabRect);
    camera.Shoot(driver, "description");
    driver.Click(AllianceDescriptionCancelRect);
    driver.Click(AllianceSearchRect);
    driver.Type("www");
    driver.ClickText("◆");
    camera.Shoot(driver, "details");
}

/// Answers on their way, and answers that went wrong.
void ShowWaiting(const Camera& camera) {
    GameDriver driver({.size = camera.Size(), .language = camera.Language()});
    TestServer& server = driver.Server();
    support::FaultyTransport& transport = driver.Transport();
    TestPlayer& tester = Backstage(driver);
    TestPlayer& host = server.AddPlayer("Host");
    support::SetPoints(server, tester.Id(), 11'250);
    // The host founds this one and not the player on the screen, so that the host can disband it
    // later while the player is looking at the list.
    Found(server, host, LongestName, "WWWWW", Recruitment::Open);
    // No month has more than 31 days, so this step leads into a later month from any date.
    driver.Frame(31 * SecondsPerDay);
    OpenRankings(driver);

    // An answer is held before the click that asks for it, and the picture is taken before Resolve
    // lets it through. The same variable serves for the later calls, each time after the earlier
    // answer was let go.
    core::Promise<> held = transport.HoldNext("GetScores");
    driver.Click(RankingsLeagueRect(1));
    camera.Shoot(driver, "loading");
    held.Resolve();
    driver.Click(RankingsSearchRect);
    driver.Type("nobody");
    camera.Shoot(driver, "no-hits");
    driver.Click(RankingsClearSearchRect);
    for (const char* name : {"Tester_2", "Tester_3"}) {
        driver.Click(RankingsPlayerNameRect);
        // Selects the old name so that typing replaces it. The loop changes the name twice in a
        // row because the picture is about what the second change meets after the first.
        driver.Press(platform::Key::A, {platform::Key::LeftCtrl});
        driver.Type(name);
        driver.Click(RankingsSaveNameRect);
        driver.ClickText(T("ÄNDERN", "CHANGE"));
    }
    camera.Shoot(driver, "name-locked");

    held = transport.HoldNext("GetAlliances");
    driver.Click(AlliancesTabRect);
    camera.Shoot(driver, "alliances-loading");
    held.Resolve();
    driver.Click(AllianceSearchRect);
    driver.Type("wwwww");
    held = transport.HoldNext("GetAllianceDetails");
    driver.Click(FirstAllianceName);
    camera.Shoot(driver, "details-loading");
    held.Resolve();
    driver.Click(AllianceDetailsCloseRect);
    transport.offline = true;
    driver.Click(FirstAllianceName);
    camera.Shoot(driver, "details-failed");
    driver.Click(AllianceDetailsCloseRect);
    transport.offline = false;
    // The alliance vanishes on the server while the list on the screen has not been asked for
    // again, so the next click goes to a row whose alliance is gone.
    server.Await(host.services.alliances.DisbandAllianceAsync());
    driver.Click(FirstAllianceName);
    camera.Shoot(driver, "details-gone");
    driver.Click(AllianceDetailsCloseRect);
    transport.offline = true;
    driver.Click(AlliancesTabRect);
    camera.Shoot(driver, "alliances-failed");

    transport.offline = false;
    held = transport.HoldNext("GetMonthlyRankingHistory");
    driver.Click(MonthTab);
    camera.Shoot(driver, "history-loading");
    held.Resolve();
    transport.offline = true;
    driver.Click(YearTab);
    camera.Shoot(driver, "history-failed");
}

const Area Rankings("rankings", {{"players", ShowPlayers},
                                 {"waiting", ShowWaiting},
                                 {"empty", ShowNothing},
                                 {"history", ShowHistory},
                                 {"newcomer", ShowNewcomer},
                                 {"leader", ShowLeader}});

} // namespace
} // namespace zentara::gallery
