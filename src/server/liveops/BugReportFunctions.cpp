#include "server/liveops/BugReportFunctions.h"

#include "core/Text.h"
#include "protocol/BugReport.h"
#include "server/Call.h"
#include "server/TextChecks.h"

#include <fmt/format.h>

namespace zentara::server {
namespace {

using protocol::ZentaraBugReport;
namespace Rules = protocol::BugReportRules;
namespace Statuses = protocol::ZentaraBugReportStatuses;

constexpr int MaxDeviceDetailLength = 200;

/// Reads rows of `bug_reports`.
std::vector<ZentaraBugReport> ReadReports(Query row) {
    std::vector<ZentaraBugReport> reports;
    while (row.Next()) {
        reports.push_back({.Id = row.Text(1),
                           .ReferenceNumber = fmt::format("BR-{:06}", row.Int64(0)),
                           .PlayerId = row.Text(2),
                           .PlayerName = row.Text(3),
                           .SenderEmail = row.Text(4),
                           .Category = row.Text(5),
                           .Subject = row.Text(6),
                           .Description = row.Text(7),
                           .ReproductionSteps = row.Text(8),
                           .ExpectedResult = row.Text(9),
                           .ActualResult = row.Text(10),
                           .GameVersion = row.Text(11),
                           .Platform = row.Text(12),
                           .DeviceModel = row.Text(13),
                           .Status = row.Text(14),
                           .CreatedAtUtc = row.Time(15),
                           .UpdatedAtUtc = row.Time(16)});
    }
    return reports;
}

void Check(const ZentaraBugReport& report) {
    CheckNotBlank("name", report.PlayerName);
    CheckNotBlank("subject", report.Subject);
    CheckNotBlank("description", report.Description);
    if (!Rules::IsValidEmail(core::Trim(report.SenderEmail)))
        RefuseArgument("The email address is not valid.");
    CheckOneOf("category", report.Category, Rules::Categories);

    CheckLength("name", report.PlayerName, Rules::MaxPlayerNameLength);
    CheckLength("email address", report.SenderEmail, Rules::MaxEmailLength);
    CheckLength("subject", report.Subject, Rules::MaxSubjectLength);
    CheckLength("description", report.Description, Rules::MaxDescriptionLength);
    CheckLength("list of steps", report.ReproductionSteps, Rules::MaxStepsLength);
    CheckLength("expected result", report.ExpectedResult, Rules::MaxResultLength);
    CheckLength("actual result", report.ActualResult, Rules::MaxResultLength);
    CheckLength("game version", report.GameVersion, MaxDeviceDetailLength);
    CheckLength("platform", report.Platform, MaxDeviceDetailLength);
    CheckLength("device model", report.DeviceModel, MaxDeviceDetailLength);
}

} // namespace

Answer SubmitBugReport(Call& call) {
    const auto report = call.Record<ZentaraBugReport>("report");
    Check(report);

    const std::string id = call.NewId();
    call.db.Execute("INSERT INTO bug_reports VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", id,
                    call.caller.id, report.PlayerName, report.SenderEmail, report.Category, report.Subject,
                    report.Description, report.ReproductionSteps, report.ExpectedResult, report.ActualResult,
                    report.GameVersion, report.Platform, report.DeviceModel, Statuses::New, call.now, call.now);
    return ReadReports(call.db.Select("SELECT * FROM bug_reports WHERE id = ?", id)).at(0);
}

Answer GetAdminBugReports(Call& call) {
    return ReadReports(call.db.Select("SELECT * FROM bug_reports ORDER BY number DESC"));
}

Answer SetAdminBugReportStatus(Call& call) {
    const std::string status = call.Text("status");
    CheckOneOf("status", status, Statuses::All);
    const int changed = call.db.Execute("UPDATE bug_reports SET status = ?, updated_at = ? WHERE id = ?", status,
                                        call.now, call.Text("reportId"));
    if (changed == 0)
        Refuse("The bug report no longer exists.");
    return GetAdminBugReports(call);
}

Answer DeleteAdminBugReport(Call& call) {
    call.db.Execute("DELETE FROM bug_reports WHERE id = ?", call.Text("reportId"));
    return GetAdminBugReports(call);
}

} // namespace zentara::server
