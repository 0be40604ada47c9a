/*
 * Plays through the social screens, from the commander's setup over profiles and awards to chat
 * and army colors, and takes pictures on the way. OptionsFor sets up the account, Decorate fills a
 * profile, and each scene then drives a SocialDriver by text, keys and fixed points on the screen.
 * To catch a screen between question and answer, a scene holds the next call by name, clicks,
 * takes the picture and only then resolves the call. Fixed points follow the layout, so a field or
 * button that moves needs its point moved here too.
 */
#include "Gallery.h"
#include "core/Json.h"
#include "protocol/PlayerRules.h"
#include "social/Social.h"
#include "support/backend/SocialFixtures.h"
#include "support/game/SocialDriver.h"

namespace zentara::gallery {
namespace {

using namespace support;
using Account = GameDriverOptions::Account;
using platform::Key;
namespace Rules = protocol::PlayerProfileRules;

// The round brackets matter: they ask for a count of one letter, where braces could be read as a
// list of characters.
const std::string LongestName(protocol::PlayerDisplayNameRules::MaxLength, 'W');

// Without further arguments this is an ordinary player called Kestrel. Scenes that fetch that
// player from the server by name rely on this default.
GameDriverOptions OptionsFor(const Camera& camera, Account account = Account::Player, std::string name = "Kestrel") {
    return {.size = camera.Size(), .language = camera.Language(), .name = std::move(name), .account = account};
}

/// Everything that a profile can hold.
void Decorate(TestServer& server, TestPlayer& player, const std::string& bio, const std::string& alliance) {
    for (const std::string_view reward : Rules::RewardIds)
        GiveReward(server, player.Id(), reward);
    for (int month = 1; month <= 3; ++month)
        GiveAward(server, player.Id(), "monthly-winner", 2026, month);
    GiveAward(server, player.Id(), "yearly-winner", 2025);
    // Each title here is also given as an award, by the lines above or the loop below. The win
    // streak is the one award that is given but not chosen as a title.
    const std::vector<std::string> titles{"yearly-winner", "monthly-winner", "yearly-faction-best-dominion",
                                          "pvp-veteran-legendary", "giant-killer"};
    for (const char* award : {"yearly-faction-best-dominion", "pvp-veteran-legendary", "giant-killer", "win-streak"})
        GiveAward(server, player.Id(), award);
    FoundAlliance(server, player, alliance, "WATCH");
    // Comes last, so that the rewards and awards that the profile refers to are already there when
    // it is saved.
    server.Await(player.services.profile.SaveProfileAsync(
        "didurizi-17", bio, {Rules::AllowedTags.begin(), Rules::AllowedTags.end()}, titles, true));
}

void ShowCommanderSetup(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera, Account::New));
    camera.Shoot(driver);
    driver.Type("Jörg\n");
    camera.Shoot(driver, "invalid");

    driver.Fill({640, 268}, LongestName);
    driver.Fill({550, 373}, "7");
    driver.Fill({780, 373}, "2015");
    driver.FailNext("SavePlayerAgeGate");
    // Both apply to the same call: the hold keeps the answer back for the saving picture, and once
    // it is let go the call fails. Neither is armed any more when Enter is pressed again below, so
    // the second try can go through.
    const auto answer = driver.Transport().HoldNext("SavePlayerAgeGate");
    driver.Press(Key::Enter);
    camera.Shoot(driver, "saving");
    answer.Resolve();
    camera.Shoot(driver, "age-only");
    driver.Press(Key::Enter);
    driver.ShowProfile(driver.Server().AddPlayer("Adult").Id());
    camera.Shoot(driver, "too-young");
}

void ShowEmptyProfile(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera));
    driver.FailNext("GetPlayerProfile");
    const auto answer = driver.Transport().HoldNext("GetPlayerProfile");
    driver.ShowProfile(driver.Id());
    camera.Shoot(driver, "loading");
    answer.Resolve();
    camera.Shoot(driver, "failed");

    // The failure was meant for one call only, so opening the same profile again loads it.
    driver.ShowProfile(driver.Id());
    camera.Shoot(driver);
    driver.ClickText(T("BEARBEITEN", "EDIT"));
    camera.Shoot(driver, "editor");
    driver.ClickText("Discord");
    camera.Shoot(driver, "consent");
    driver.ShowProfile(driver.Id());
    driver.ClickText(T("EHRUNGEN", "HALL OF HONOR"));
    camera.Shoot(driver, "hall");
    driver.Click(300, 200);
    camera.Shoot(driver, "award");
}

void ShowOwnProfile(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera, Account::Administrator));
    // The name has to be the one that OptionsFor gives the driver. Then the player decorated here
    // is the one whose profile the screen opens.
    TestPlayer& self = driver.Server().StartGame("Kestrel");
    driver.Server().Await(self.services.profile.InitializeAsync());
    Decorate(driver.Server(), self, "Holds the bridge.\nNever trades a scout for a <b>tank</b> ♥", "Night Watch");
    driver.ShowProfile(driver.Id());
    camera.Shoot(driver);
    // The pointer only rests here, without a click, as the tooltip needs; the click for the award
    // comes after the picture.
    driver.MoveMouse({700, 430});
    camera.Shoot(driver, "tooltip");
    driver.Click(850, 430);
    camera.Shoot(driver, "award");

    driver.ShowProfile(driver.Id());
    driver.ClickText(T("EHRUNGEN", "HALL OF HONOR"));
    driver.ClickText(T("PRESTIGE-TITEL WÄHLEN", "SELECT PRESTIGE TITLES"));
    driver.Click(650, 210);
    camera.Shoot(driver, "hall");
    // A negative turn goes down the hall, to the entries that the picture above doesn't reach.
    driver.Wheel({640, 300}, -12);
    driver.ClickText("FOUNDER: ");
    camera.Shoot(driver, "hall-end");

    driver.ShowProfile(driver.Id());
    driver.ClickText(T("BEARBEITEN", "EDIT"));
    driver.Fill({700, 380}, "Write to kestrel@example.org");
    driver.ClickText("VANGUARD");
    // Held before the click on save, since the call goes out with that click. The editor picture
    // is taken after Resolve and one more frame, in which the screen can take in the answer.
    const auto saved = driver.Transport().HoldNext("SavePlayerProfile");
    driver.ClickText(T("SPEICHERN", "SAVE"));
    camera.Shoot(driver, "saving");
    saved.Resolve();
    driver.Frame();
    camera.Shoot(driver, "editor");
    driver.ShowProfile(driver.Id());
    driver.Click(969, 103);
    camera.Shoot(driver, "delete");
}

void ShowProfileToAdministrator(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera, Account::Administrator));
    TestPlayer& other = driver.Server().AddPlayer(LongestName);
    // Name, bio and alliance are all made of the wide letter W, with name and bio at their
    // greatest length, to show whether the layout holds them.
    Decorate(driver.Server(), other, std::string(Rules::MaxBioLength, 'W'), std::string(30, 'W'));
    driver.ShowProfile(other.Id());
    driver.ClickText(T("SPIELER SPERREN", "BAN PLAYER"));
    driver.ClickText(T("2 TAGE", "2 DAYS"));
    camera.Shoot(driver);
    // This button text stands for a ban that is already in force, so the two clicks above have to
    // come first.
    driver.ClickText(T("SPERRE ÄNDERN", "CHANGE BAN"));
    camera.Shoot(driver, "ban");
    // Closes the ban dialog again, so that the buttons of the profile can be reached.
    driver.ClickText(T("ABBRECHEN", "CANCEL"));
    const auto promoted = driver.Transport().HoldNext("SetAdminPlayerModerator");
    driver.ClickText(T("ZUM MODERATOR MACHEN", "MAKE MODERATOR"));
    camera.Shoot(driver, "busy");
    promoted.Resolve();
    driver.Frame();
    driver.ClickText(T("SPIELER LÖSCHEN", "DELETE PLAYER"));
    camera.Shoot(driver, "delete");
}

void ShowAwardOverview(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera));
    // Opened directly through the game's parts, not by a click, so the scene doesn't depend on the
    // way that leads there.
    driver.Social().awardOverview.Open();
    camera.Shoot(driver);
    driver.Press(Key::End);
    camera.Shoot(driver, "end");
}

void ShowEmptyChat(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera));
    const auto loaded = driver.Transport().HoldNext("GetChat");
    driver.OpenChat();
    camera.Shoot(driver, "loading");
    // Ends the held call with an error where other scenes resolve it: the chat first waits, then
    // learns that no answer will come.
    loaded.Reject(std::make_exception_ptr(net::TransportError("The server is gone.")));
    driver.Frame();
    camera.Shoot(driver);
    driver.ClickText(T("PRIVAT", "PRIVATE"));
    camera.Shoot(driver, "inbox");
    driver.ClickText(T("BLOCKIERT", "BLOCKED"));
    camera.Shoot(driver, "blocked");
}

void ShowChat(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera));
    TestServer& server = driver.Server();
    TestPlayer& ann = server.AddPlayer("Ann");
    TestPlayer& loud = server.AddPlayer(LongestName);
    TestPlayer& self = server.StartGame("Kestrel");
    server.Await(self.services.profile.InitializeAsync());
    // The inner call founds the alliance and yields its id before the join starts. The player on
    // the screen joins as a member, with Ann as the founder.
    server.Await(self.services.alliances.JoinAllianceAsync(FoundAlliance(server, ann, "Night Watch", "WATCH")));
    Say(server, loud, std::string(protocol::MaxChatMessageLength, 'W'));
    Say(server, ann, "<b>Anyone</b> for a match? ☺ ♥ ★ ♫ 😀");
    Say(server, ann, "We muster at eight.", "", true);
    Say(server, loud, "Hello?", driver.Id());
    Say(server, ann, "Good game yesterday.", driver.Id());
    // The whole conversation is on the server before the chat opens, so its first load already
    // brings these lines.
    Say(server, self, "A rematch, then!", ann.Id());

    driver.OpenChat();
    driver.Click(600, 400);
    driver.Fill({500, 600}, "On my way");
    camera.Shoot(driver, "world");
    driver.ClickText(T("ALLIANZ", "ALLIANCE"));
    camera.Shoot(driver, "alliance");
    driver.ClickText(T("PRIVAT", "PRIVATE"));
    camera.Shoot(driver, "inbox");
    driver.ClickText("Ann");
    // The seven characters of the ending, space included, replace seven of the m's, so the message
    // is exactly as long as allowed and its last word shows whether the end is visible.
    driver.Fill({500, 600}, std::string(protocol::MaxChatMessageLength - 7, 'm') + " enough");
    camera.Shoot(driver, "private");
    driver.ClickText(T("BLOCKIEREN", "BLOCK"));
    // The bracket picks the label that carries a count, and leaves the number itself open.
    driver.ClickText(T("BLOCKIERT (", "BLOCKED ("));
    camera.Shoot(driver, "blocked");
}

/// The lines that no player typed: the administrators' notices, presence notices and computer players.
void ShowChatNotices(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera));
    const UtcTime now = driver.Server().Now();
    protocol::ChatFeed feed;
    // The first line has a text in each language and no sender id, the second a sender id and a
    // single text, and the third comes from a computer player. Together they cover three ways a
    // line can be filled.
    feed.World = {
        {.IsSystem = true,
         .Id = "1",
         .SenderName = "Zentara",
         .TextGerman = "Wartung heute um 22:00 UTC.",
         .TextEnglish = "Maintenance today at 22:00 UTC.",
         .SentAtUtc = now},
        {.IsSystem = true,
         .Id = "2",
         .SenderId = "p-1",
         .SenderName = LongestName,
         .Text = LongestName + " is online.",
         .SentAtUtc = now},
        {.IsBot = true,
         .Id = "3",
         .SenderId = "bot-7",
         .SenderName = "Rusty",
         .Text = "Good luck, commander!",
         .SentAtUtc = now},
    };
    // This answer takes the place of the server's own, so it has to be set before the chat opens
    // and asks for it.
    driver.Transport().AnswerNext("GetChat", {200, core::ToJson(feed)});
    driver.OpenChat();
    driver.ClickText("Rusty");
    camera.Shoot(driver);
}

void ShowArmyDesigner(const Camera& camera) {
    SocialDriver driver(OptionsFor(camera));
    GiveReward(driver.Server(), driver.Id(), Rules::ArmyColorsRewardId);
    // The reward is given on the server while the game already runs; the restart makes the game
    // load the player anew, with it.
    driver.Restart();
    driver.Social().armyDesigner.Open();
    camera.Shoot(driver);

    driver.ClickText("›");
    driver.ClickText(T("DIESE EINHEIT", "THIS UNIT"));
    driver.FillCode({1040, 270}, "c62828\n");
    driver.ClickText(T("VERLAUF", "GRADIENT"));
    driver.ClickText(T("RICHTUNG", "DIRECTION"));
    driver.ClickText(T("RICHTUNG", "DIRECTION"));
    const auto saved = driver.Transport().HoldNext("SaveArmyColors");
    driver.ClickText(T("SPEICHERN", "SAVE"));
    camera.Shoot(driver, "saving");
    saved.Resolve();
    driver.Frame();
    camera.Shoot(driver, "painted");

    driver.FillCode({1040, 270}, "#12\n");
    camera.Shoot(driver, "invalid");
    // Set after the invalid code was shown, so that it meets the save of the original colors two
    // lines on.
    driver.FailNext("SaveArmyColors");
    driver.ClickText(T("ORIGINALFARBEN", "ORIGINAL COLORS"));
    driver.ClickText(T("SPEICHERN", "SAVE"));
    camera.Shoot(driver, "failed");
}

const Area Social("social", {{"setup", ShowCommanderSetup},
                             {"profile-empty", ShowEmptyProfile},
                             {"profile-own", ShowOwnProfile},
                             {"profile-other", ShowProfileToAdministrator},
                             {"awards", ShowAwardOverview},
                             {"chat-empty", ShowEmptyChat},
                             {"chat", ShowChat},
                             {"chat-notices", ShowChatNotices},
                             {"army", ShowArmyDesigner}});

} // namespace
} // namespace zentara::gallery
