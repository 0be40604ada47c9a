/*
 * Calls for announcing a player who comes online, and for administrators to manage such messages.
 */
#pragma once

namespace zentara::server {

class Answer;
class Call;

Answer ReportPlayerOnline(Call& call);

Answer GetAdminMessagingConfiguration(Call& call);
Answer UpdateAdminMessagingConfiguration(Call& call);
Answer TestAdminMessaging(Call& call);
Answer SendAdminMessagingSystemMessage(Call& call);

} // namespace zentara::server
