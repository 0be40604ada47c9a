#pragma once

namespace zentara::server {

class Answer;
class Call;

Answer GetBotAdministration(Call& call);
Answer UpdateBotConfiguration(Call& call);
/// Also renames, when given a "displayName".
Answer SetBotActive(Call& call);
Answer RunBotSimulation(Call& call);

} // namespace zentara::server
