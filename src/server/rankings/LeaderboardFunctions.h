#pragma once

namespace zentara::server {

class Answer;
class Call;

Answer GetPlayerScore(Call& call);
Answer GetScores(Call& call);
/// The caller's entry with up to "rangeLimit" neighbours on either side.
Answer GetPlayerRange(Call& call);

} // namespace zentara::server
