#pragma once

namespace zentara::server {

class Answer;
class Call;
class Context;

/// Periodic: finalises every month that has ended since the last run, and the year with its December.
void FinalizeFinishedMonths(Context& context);

Answer AdminFinalizeMonthlyRanking(Call& call);

} // namespace zentara::server
