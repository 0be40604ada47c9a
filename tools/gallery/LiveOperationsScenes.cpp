/*
 * Takes pictures of the administrator's tools and of what players get to see from them. Every
 * scene signs in through StartAdministrator and finds its tool by a path of labels given to
 * OpenTool. Where a scene needs accounts, reports or a failure, it asks the driver, its server or
 * its transport for them instead of clicking them together. Some scenes restart the game to show
 * the result of their changes at its next start. Text fields are addressed by fixed coordinates,
 * so a changed layout needs new numbers here.
 */
#include "Gallery.h"
#include "support/game/AdminDriver.h"

namespace zentara::gallery {
namespace {

using support::AdminDriver;

AdminDriver StartAdministrator(const Camera& camera) {
    // Returned as a temporary, so the driver is built directly in the caller's variable and is not
    // moved.
    return AdminDriver({.size = camera.Size(),
                        .language = camera.Language(),
                        .name = "Root",
                        .account = support::GameDriverOptions::Account::Administrator});
}

// A function and not a constant: a constant would be set during static initialisation, before the
// scene's language is chosen.
std::string Messaging() {
    return T("NACHRICHTEN", "MESSAGING");
}

void ShowMenu(const Camera& camera) {
    AdminDriver driver = StartAdministrator(camera);
    driver.OpenTool({T("PUNKTE RESET", "RESET POINTS")});
    camera.Shoot(driver, "month");
    driver.ClickText(T("ABSCHLIESSEN", "FINALIZE"));
    camera.Shoot(driver);
}

void ShowAnnouncements(const Camera& camera) {
    AdminDriver driver = StartAdministrator(camera);
    driver.Publish({.Title = "Season two has begun", .Message = "Good luck!"});
    // Blank lines, icon marks and a long paragraph give the editor and the announcement something
    // to wrap. The first announcement leaves type and blocking at their defaults.
    driver.Publish({.Title = "Server maintenance tonight",
                    .Message = "[icon:settings] We are moving to a faster server. Matches cannot be started for about "
                               "an hour.\n\nYour rank [icon:award] and your alliance are safe. Questions? Write to us "
                               "[icon:mail] or ask in the chat.\n\nThank you for your patience,\nthe Zentara team",
                    .Type = "Maintenance",
                    .BlockGameplay = true});
    // The last label is the beginning of the second announcement's title and so selects that one.
    driver.OpenTool({Messaging(), T("MELDUNGEN / WARTUNG", "ANNOUNCEMENTS"), "Server maintenance"});
    camera.Shoot(driver, "editor");
    driver.Restart();
    camera.Shoot(driver);
}

void ShowBugReports(const Camera& camera) {
    AdminDriver driver = StartAdministrator(camera);
    driver.Click(AdminDriver::ReportBugButton);
    driver.Fill({700, 250}, "My tank floats above the river");
    driver.Fill({700, 320}, "After a duel the tank stood on water.\nIt could still move.");
    // Sent once before the address is filled in; the form stays open, and the next line completes
    // it.
    driver.ClickText(T("SENDEN", "SEND"));
    driver.Fill({700, 160}, "root@example.org");
    camera.Shoot(driver, "form");
    // Must be set before the button is clicked. It turns down one request only, so the first send
    // below is refused and the second, with the same form, arrives.
    driver.Transport().RefuseNext("SubmitBugReport", {protocol::FailureReason::TooManyRequests, "Slow down."});
    driver.ClickText(T("SENDEN", "SEND"));
    camera.Shoot(driver, "refused");
    driver.ClickText(T("SENDEN", "SEND"));
    camera.Shoot(driver, "thanks");
    driver.Press(platform::Key::Escape);

    // Submitted without the form, to fill the list quickly; the second subject is too long for its
    // row on purpose.
    for (const char* subject : {"The music stops", "A very long subject that does not fit into its row of the list"})
        driver.SubmitBugReport(subject);
    driver.OpenTool({Messaging(), "BUG-REPORTS"});
    camera.Shoot(driver, "list");
    driver.ClickText(T("LÖSCHEN", "DELETE"));
    camera.Shoot(driver, "delete");
}

void ShowMessaging(const Camera& camera) {
    AdminDriver driver = StartAdministrator(camera);
    driver.OpenTool({Messaging()});
    camera.Shoot(driver);
    driver.ClickText("/ DISCORD");
    driver.Fill({900, 288}, "https://example.org/hook/secret");
    camera.Shoot(driver, "online");
    driver.OpenTool({Messaging(), "GLOBAL"});
    driver.Fill({900, 250}, "Um 20 Uhr startet der Server neu.");
    driver.Fill({900, 360}, "The server restarts at 8 pm.");
    camera.Shoot(driver, "system");
    // What world chat would not take stops before it is sent, with the reason.
    driver.Fill({900, 250}, "Um 20 Uhr\nstartet der Server neu.");
    // Only the German text was changed, so its line break is the reason for the refusal; the
    // English text is still the one from before.
    driver.ClickText(T("JETZT SENDEN", "SEND NOW"));
    camera.Shoot(driver, "system-refused");
    driver.OpenTool({Messaging(), "/ DISCORD"});
    // The length depends on the name put in: as typed it is 381 + 8 = 389 characters, but with a
    // name of 20 letters in place of "{player}" it comes to 401.
    driver.Fill({900, 368}, std::string(381, 'x') + "{player}");
    driver.ClickText(T("SPEICHERN", "SAVE"));
    camera.Shoot(driver, "online-refused");
}

void ShowAccounts(const Camera& camera) {
    AdminDriver driver = StartAdministrator(camera);
    // Added on the server before the tool is opened, so that its list has accounts to show.
    for (const char* name : {"Ann", "Bartholomew_the_Bold", "Cal", "Dana", "Eve", "Fay"})
        driver.Server().AddPlayer(name);
    driver.OpenTool({T("KONTOVERWALTUNG", "ACCOUNT MANAGEMENT")});
    camera.Shoot(driver);
    driver.OpenTool({T("BELOHNUNGEN", "REWARDS"), T("SUCHEN", "SEARCH")});
    camera.Shoot(driver, "reward-search");
    driver.Fill({700, 310}, "Ann");
    driver.Press(platform::Key::Enter);
    driver.ClickText("REWARDS");
    driver.ClickText("FOUNDER BADGE");
    camera.Shoot(driver, "rewards");
}

void ShowCredits(const Camera& camera) {
    AdminDriver driver = StartAdministrator(camera);
    driver.OpenTool({"CREDITS"});
    // One name per line, from very short to long and with umlauts, to try the layout of the
    // credits.
    driver.Fill({600, 400}, "Ada Byrne\nBo Lindqvist\nCyrus Vale\nDörte Mönch\nEli\nFatima al-Rashid of Aswan\nGus");
    driver.ClickText(T("SPEICHERN", "SAVE"));
    camera.Shoot(driver, "editor");
    // Nobody opens this report before the restart, so the game starts with an unread one waiting.
    driver.SubmitBugReport("Unread");
    driver.Restart();
    camera.Shoot(driver);
}

void ShowComputerPlayers(const Camera& camera) {
    AdminDriver driver = StartAdministrator(camera);
    driver.OpenTool({T("BOTVERWALTUNG", "BOT ADMIN"), "SIMULATION"});
    camera.Shoot(driver);
    driver.Click(100, 500);
    driver.Type("?");
    driver.ClickText(T("SPEICHERN", "SAVE"));
    camera.Shoot(driver, "rename");
    driver.ClickText(T("ABBRECHEN", "CANCEL"));
    // What the form refuses, and the same line once the language has changed under it.
    driver.Fill({445, 139}, "many");
    driver.ClickText(T("SPEICHERN", "SAVE"));
    camera.Shoot(driver, "refused");
    const bool german = Localization::IsGerman();
    // Turns the language while the refusal is on the screen, without sending the form again. The
    // camera keeps its own language for the file name, so "refused-turned.de.png" shows the
    // English text.
    Localization::SetCurrent(german ? GameLanguage::English : GameLanguage::German);
    camera.Shoot(driver, "refused-turned");
    // The current language is shared by the whole program. Without this, T would no longer agree
    // with the camera for whatever runs next.
    Localization::SetCurrent(german ? GameLanguage::German : GameLanguage::English);
}

void ShowStoryEditors(const Camera& camera) {
    AdminDriver driver = StartAdministrator(camera);
    // The second label picks the text in the language being shot.
    driver.OpenTool({T("GESCHICHTE", "THE STORY"), T("DEUTSCH", "ENGLISH"), T("SPEICHERN", "SAVE")});
    camera.Shoot(driver, "prologue");
    driver.OpenTool({T("CHARAKTERE", "CHARACTERS"), T("DEUTSCH", "ENGLISH"), T("DATEIPFAD LADEN", "LOAD FILE PATH")});
    camera.Shoot(driver, "character");
    // Another picture than the character's own: the whole sheet of the enemies' portraits.
    driver.Click(990, 523);
    // Puts the caret behind the path, since the key presses below delete backwards from there.
    driver.Press(platform::Key::End);
    // One press for each of the 27 characters of the old file name, so the folder before it stays.
    // This relies on the field ending in exactly that name.
    for (size_t count = std::string_view("commander-male-concepts.png").size(); count > 0; --count)
        driver.Press(platform::Key::Backspace);
    driver.Type("enemy-male-concepts.png");
    driver.ClickText(T("DATEIPFAD LADEN", "LOAD FILE PATH"));
    camera.Shoot(driver, "own-image");
    // A path where no picture is, said in the game's words.
    driver.Fill({900, 523}, "missing.png");
    driver.ClickText(T("DATEIPFAD LADEN", "LOAD FILE PATH"));
    camera.Shoot(driver, "image-refused");
    // The deletion is asked for on an entry made just now, not on the character edited above.
    driver.ClickText(T("NEU", "NEW"));
    driver.ClickText(T("LÖSCHEN", "DELETE"));
    camera.Shoot(driver, "delete");
}

// The short names, not those of the functions, end up in the file names. Their order here is free,
// because Area::AllScenes sorts by name.
const Area LiveOperations("liveops", {{"menu", ShowMenu},
                                      {"announcement", ShowAnnouncements},
                                      {"bugs", ShowBugReports},
                                      {"messaging", ShowMessaging},
                                      {"accounts", ShowAccounts},
                                      {"credits", ShowCredits},
                                      {"bots", ShowComputerPlayers},
                                      {"story", ShowStoryEditors}});

} // namespace
} // namespace zentara::gallery
