/*
 * Drives the administration screens with the clicks and keys a user would use, and prepares
 * announcements and bug reports for them. The fixtures go through the game's own service clients,
 * except the bulk filling, which writes straight to the server's database.
 */
#include "support/game/AdminDriver.h"

#include "liveops/BugReportAdministration.h"
#include "platform/Clipboard.h"
#include "server/limits/ServerLimits.h"
#include "server/storage/Database.h"

#include <algorithm>

namespace zentara::support {

using platform::Key;

AdminDriver::AdminDriver(GameDriverOptions options) : GameDriver(std::move(options)) {}

void AdminDriver::OpenTool(std::initializer_list<std::string_view> captions) {
    constexpr int DeepestNesting = 5;
    // Escape is pressed only until the menu shows, five times at most, so a game already at the
    // menu gets no key press.
    for (int step = 0; step < DeepestNesting && CurrentScreen() != ui::ScreenMode::Menu; ++step)
        Press(Key::Escape);
    ClickText("ADMIN");
    for (const std::string_view caption : captions)
        ClickText(caption);
}

void AdminDriver::Fill(Vec2 field, std::string_view text) {
    Click(field);
    // Selecting everything first makes the paste replace the old text. An empty text has nothing
    // to paste, so the selection is deleted instead.
    Press(Key::A, {Key::LeftCtrl});
    if (text.empty())
        Press(Key::Backspace);
    else
        Paste(text);
}

void AdminDriver::Paste(std::string_view text) {
    GetPlatform().GetClipboard().SetText(text);
    Press(Key::V, {Key::LeftCtrl});
}

void AdminDriver::AwaitPolls() {
    // One frame as long as the poll interval makes the polls due; the two after it give the game a
    // chance to take in the results.
    Frame(liveops::BugReportAdministration::PollSeconds);
    Frames(2);
}

int AdminDriver::CallsOf(std::string_view function) {
    return static_cast<int>(std::count(Transport().functions.begin(), Transport().functions.end(), function));
}

protocol::ZentaraAnnouncement AdminDriver::Publish(protocol::ZentaraAnnouncement announcement) {
    announcement.Active = true;
    announcement.StartsAtUtc = Server().Now();
    announcement.EndsAtUtc = Server().Now().AddDays(1);
    // The save answers with a list, and the first entry is taken as the stored announcement; an
    // empty list throws.
    return Await(Game().GetServices().announcements.SaveAdminAsync(announcement)).at(0);
}

void AdminDriver::SubmitBugReport(const std::string& subject) {
    const protocol::ZentaraBugReport report{.PlayerName = "Ann",
                                            .SenderEmail = "ann@example.org",
                                            .Category = "Gameplay",
                                            .Subject = subject,
                                            .Description = "It happens in every second match.",
                                            .ReproductionSteps =
                                                "1. Start a match.\n2. Move a tank.\n3. Wait.\n4. Look.",
                                            .ExpectedResult = "The tank stays.",
                                            .GameVersion = "1.0.0",
                                            .Platform = "Linux",
                                            .DeviceModel = "x86_64"};
    Await(Game().GetServices().bugReports.SubmitAsync(report));
}

void AdminDriver::FillBugReportStore() {
    // Fewer, larger reports than players send fill the budget quicker; their descriptions alone take all of it.
    constexpr int64_t FillerBytes = 1024 * 1024;
    // The extra report covers the rounding down and takes the total past the budget: with 10 MiB
    // it makes 11 reports of 1 MiB.
    const int64_t fillers = server::ServerLimits::ForOnePlayer().bugReportBytes / FillerBytes + 1;
    // Hex writes two characters per byte, so a blob of 524288 bytes becomes a description of
    // 1048576. The placeholders are bound in order: the number of rows, the player's id and the
    // blob size.
    Server().Store().Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
        " INSERT INTO bug_reports SELECT NULL, 'filler-' || i, ?, 'Root', 'root@example.org', 'Other', 'Old',"
        " hex(zeroblob(?)), '', '', '', '1.0.0', 'Linux', 'PC', 'New', 0, 0 FROM n",
        fillers, Game().GetServices().authentication.Player().PlayerId, FillerBytes / 2);
}

} // namespace zentara::support
