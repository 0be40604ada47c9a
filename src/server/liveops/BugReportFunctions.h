#pragma once

namespace zentara::server {

class Answer;
class Call;

Answer SubmitBugReport(Call& call);

// Each answers every stored report, the newest first.
Answer GetAdminBugReports(Call& call);
Answer SetAdminBugReportStatus(Call& call);
Answer DeleteAdminBugReport(Call& call);

} // namespace zentara::server
