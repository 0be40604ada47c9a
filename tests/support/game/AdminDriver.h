#pragma once

#include "protocol/Announcement.h"
#include "protocol/BugReport.h"
#include "support/game/GameDriver.h"

namespace zentara::support {

/// A game whose user finds their way through the administration screens and fills in their forms.
class AdminDriver : public GameDriver {
public:
    static constexpr Vec2 ReportBugButton{326, 689};

    explicit AdminDriver(GameDriverOptions options = {.name = "Root",
                                                      .account = GameDriverOptions::Account::Administrator});

    /// From wherever Escape leads back to the main menu: ADMIN, and then the entries of these captions.
    void OpenTool(std::initializer_list<std::string_view> captions = {});
    /// Replaces the text of the field at that point.
    void Fill(Vec2 field, std::string_view text);
    void Paste(std::string_view text);
    /// Lets the announcement and bug report polls come round.
    void AwaitPolls();
    int CallsOf(std::string_view function);

    // Fixtures, through the game's own clients.

    /// It is live for a day, starting now. Answers it as stored.
    protocol::ZentaraAnnouncement Publish(protocol::ZentaraAnnouncement announcement);
    void SubmitBugReport(const std::string& subject);
    /// Stores reports of this driver's player until the server keeps no more.
    void FillBugReportStore();

    /// Runs frames until the task of one of the game's clients is done.
    template <class Value>
    Value Await(Task<Value> task) {
        AdvanceUntil([&] { return task.IsDone(); });
        return task.Result();
    }
};

} // namespace zentara::support
