#pragma once

#include "protocol/BugReport.h"
#include "ui/Navigation.h"
#include "ui/Question.h"
#include "ui/RequestSlot.h"
#include "ui/ScrollArea.h"

#include <vector>

namespace zentara::core {
class Clock;
class Preferences;
} // namespace zentara::core
namespace zentara::services {
class IPlayerProfileService;
class ZentaraBugReportService;
} // namespace zentara::services

namespace zentara::liveops {

/// The players' bug reports, to read, mark and delete. The device remembers which ones each administrator has read.
class BugReportAdministration final : public ui::Screen {
public:
    static constexpr double PollSeconds = 60;

    BugReportAdministration(ui::Navigation& navigation, services::ZentaraBugReportService& service,
                            const services::IPlayerProfileService& profile, core::Preferences& preferences,
                            const core::Clock& clock);

    void Open();
    /// Keeps the number of unread reports current.
    void PollIfDue();
    /// After a switch of account: the next one may have no right to see them.
    void ForgetReports();
    int UnreadCount() const { return unreadCount_; }

    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    using Report = protocol::ZentaraBugReport;

    void TurnListByWheel(const ui::Input& input);
    void LoadAdminBugReports();
    void Request(Task<std::vector<Report>> request, core::TextPair working = {});
    void ApplyAdminBugReports(std::vector<Report> reports);
    void AskToDelete(const std::string& id);
    void Select(const std::string& id);
    const Report* Find(const std::string& id) const;

    std::string AdminBugReportReadKey(const std::string& id) const;
    void UpdateUnreadAdminBugReports();

    void DrawRow(ui::Gui& gui, const Report& report, float top) const;
    void DrawReport(ui::Gui& gui, const Report& report);

    ui::Navigation& navigation_;
    services::ZentaraBugReportService& service_;
    const services::IPlayerProfileService& profile_;
    core::Preferences& preferences_;
    const core::Clock& clock_;

    std::vector<Report> reports_;
    std::string selectedId_;
    std::string idToDelete_;
    int unreadCount_ = 0;
    double nextPollAt_ = 0;
    ui::ScrollArea list_;
    std::vector<ui::ScrollArea> textBoxes_;
    ui::Question deleteQuestion_;
    ui::RequestSlot request_;
};

} // namespace zentara::liveops
