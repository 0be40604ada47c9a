/*
 * Passes bug reports to the server and fetches or changes the stored ones. A submitted report is
 * first reduced to the sender's fields by `Payload`, then sent through the base's `Call`, which
 * awaits the service start. The administrators' changes answer a fresh list, so no second fetch
 * has to follow them.
 */
#include "services/ZentaraBugReportService.h"

namespace zentara::services {
namespace {

using net::Arguments;
using protocol::ZentaraBugReport;
using Reports = ZentaraBugReportService::Reports;

/// Only what a sender fills in.
core::RawJson Payload(const ZentaraBugReport& report) {
    // A field that is not listed here does not reach the server, so a new one for senders has to
    // be added to this chain as well as to the type.
    return {core::JsonObject()
                .With("PlayerName", report.PlayerName)
                .With("SenderEmail", report.SenderEmail)
                .With("Category", report.Category)
                .With("Subject", report.Subject)
                .With("Description", report.Description)
                .With("ReproductionSteps", report.ReproductionSteps)
                .With("ExpectedResult", report.ExpectedResult)
                .With("ActualResult", report.ActualResult)
                .With("GameVersion", report.GameVersion)
                .With("Platform", report.Platform)
                .With("DeviceModel", report.DeviceModel)
                .Text()};
}

} // namespace

// The payload text is built before the remote call begins, so later changes to `report` do not
// affect what is sent. Use the answer from then on, not the argument.
Task<ZentaraBugReport> ZentaraBugReportService::SubmitAsync(const ZentaraBugReport& report) {
    return Call<ZentaraBugReport>("SubmitBugReport", Arguments().With("report", Payload(report)));
}

Task<Reports> ZentaraBugReportService::GetAdminAsync() {
    return Call<Reports>("GetAdminBugReports");
}

// The status is passed on as given, without a check on this side.
Task<Reports> ZentaraBugReportService::SetStatusAdminAsync(const std::string& reportId, std::string_view status) {
    return Call<Reports>("SetAdminBugReportStatus", Arguments().With("reportId", reportId).With("status", status));
}

Task<Reports> ZentaraBugReportService::DeleteAdminAsync(const std::string& reportId) {
    return Call<Reports>("DeleteAdminBugReport", Arguments().With("reportId", reportId));
}

} // namespace zentara::services
