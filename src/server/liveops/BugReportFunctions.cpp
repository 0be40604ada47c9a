#include "server/liveops/BugReportFunctions.h"

#include "core/Text.h"
#include "protocol/BugReport.h"
#include "server/Call.h"
#include "server/TextChecks.h"
#include "server/limits/RateLimiter.h"

#include <fmt/format.h>

#include <algorithm>

namespace zentara::server {
namespace {

using protocol::FailureReason;
using protocol::ZentaraBugReport;
namespace Rules = protocol::BugReportRules;
namespace Statuses = protocol::ZentaraBugReportStatuses;

using Lines = protocol::PlayerTextRules::Lines;

/// A text that the sender fills in, as the server checks it.
struct Field {
    std::string_view what;
    std::string ZentaraBugReport::*member;
    int maxLength;
    Lines lines;
    bool required = false;
};

constexpr Field Fields[] = {
    {"name", &ZentaraBugReport::PlayerName, Rules::MaxPlayerNameLength, Lines::One, true},
    {"email address", &ZentaraBugReport::SenderEmail, Rules::MaxEmailLength, Lines::One},
    {"subject", &ZentaraBugReport::Subject, Rules::MaxSubjectLength, Lines::One, true},
    {"description", &ZentaraBugReport::Description, Rules::MaxDescriptionLength, Lines::Several, true},
    {"list of steps", &ZentaraBugReport::ReproductionSteps, Rules::MaxStepsLength, Lines::Several},
    {"expected result", &ZentaraBugReport::ExpectedResult, Rules::MaxResultLength, Lines::Several},
    {"actual result", &ZentaraBugReport::ActualResult, Rules::MaxResultLength, Lines::Several},
    {"game version", &ZentaraBugReport::GameVersion, Rules::MaxDeviceDetailLength, Lines::One},
    {"platform", &ZentaraBugReport::Platform, Rules::MaxDeviceDetailLength, Lines::One},
    {"device model", &ZentaraBugReport::DeviceModel, Rules::MaxDeviceDetailLength, Lines::One},
};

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
    for (const Field& field : Fields) {
        if (field.required && !Rules::IsFilledIn(report.*field.member))
            RefuseArgument(fmt::format("The {} is required.", field.what));
    }
    if (!Rules::IsValidEmail(core::Trim(report.SenderEmail)))
        RefuseArgument("The email address is not valid.");
    CheckOneOf("category", report.Category, Rules::Categories);
    for (const Field& field : Fields) {
        CheckLength(field.what, report.*field.member, field.maxLength);
        CheckPlayerText(field.what, report.*field.member, field.lines);
    }
}

/// What the administrator's list adds to a report's texts: the names of its members, its quotes and commas, and what
/// the server sets (identifiers, reference number, status and times). A report of empty texts lists in about 420 bytes.
constexpr int64_t ListedBytesPerReport = 512;

/// The texts' bytes in UTF-8, as SQLite counts a text cast to a blob.
int64_t BytesOf(const ZentaraBugReport& report) {
    int64_t bytes = ListedBytesPerReport + static_cast<int64_t>(report.Category.size());
    for (const Field& field : Fields)
        bytes += static_cast<int64_t>((report.*field.member).size());
    return bytes;
}

/// The same as BytesOf, of every stored report. It reads the texts once, about the budget's worth.
int64_t StoredBytes(Call& call) {
    return call.db.Number(
        "SELECT coalesce(sum(length(CAST(player_name AS BLOB)) + length(CAST(sender_email AS BLOB))"
        " + length(CAST(category AS BLOB)) + length(CAST(subject AS BLOB)) + length(CAST(description AS BLOB))"
        " + length(CAST(steps AS BLOB)) + length(CAST(expected_result AS BLOB))"
        " + length(CAST(actual_result AS BLOB)) + length(CAST(game_version AS BLOB))"
        " + length(CAST(platform AS BLOB)) + length(CAST(device_model AS BLOB)) + ?), 0) FROM bug_reports",
        ListedBytesPerReport);
}

// Every report stays until an administrator deletes it, so the store is bounded by what it takes in: a sender's open
// reports, and the bytes of all reports, refuse a new one at their limit rather than make room.

void RequireRoomForSender(Call& call) {
    const ServerLimits& limits = call.Memory<ServerLimits>();
    const int64_t open = call.db.Number("SELECT count(*) FROM bug_reports WHERE player_id = ? AND status != ?",
                                        call.caller.id, Statuses::Resolved);
    if (open >= limits.openBugReportsPerAccount) {
        throw protocol::RemoteCallError(
            FailureReason::ScriptError,
            fmt::format("You have {} bug reports that are not resolved yet, as many as the server keeps of one player."
                        " Please wait until they are.",
                        open),
            protocol::BugReportErrors::TooManyOpen);
    }
}

void RequireRoomInStore(Call& call, const ZentaraBugReport& report) {
    if (StoredBytes(call) + BytesOf(report) > call.Memory<ServerLimits>().bugReportBytes) {
        throw protocol::RemoteCallError(FailureReason::ScriptError,
                                        "The server holds as many bug reports as it keeps. Please try again later.",
                                        protocol::BugReportErrors::StoreFull);
    }
}

/// Looked at before the store is measured, so that the rates bound how often that is.
void RequireSenderMaySend(Call& call) {
    const double wait = BugReportRates(call.Memory<RateLimiters>(), call.Memory<ServerLimits>())
                            .WaitFor(call.caller.id, call.clientAddress, call.now);
    if (wait > 0) {
        throw Throttled(FailureReason::TooManyRequests,
                        "You are sending bug reports too often. Please try again later.", wait);
    }
}

/// Taken last, so that a report refused for another reason costs nothing, and from both limiters or neither.
void CountSender(Call& call) {
    BugReportRates(call.Memory<RateLimiters>(), call.Memory<ServerLimits>())
        .Take(call.caller.id, call.clientAddress, call.now);
}

} // namespace

Answer SubmitBugReport(Call& call) {
    const auto report = call.Record<ZentaraBugReport>("report");
    Check(report);
    RequireRoomForSender(call);
    RequireSenderMaySend(call);
    RequireRoomInStore(call, report);
    CountSender(call);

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
