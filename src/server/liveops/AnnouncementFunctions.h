#pragma once

namespace zentara::server {

class Answer;
class Call;

Answer GetActiveAnnouncements(Call& call);
Answer ConfirmAnnouncement(Call& call);

// Each answers every stored announcement, the newest first.
Answer GetAdminAnnouncements(Call& call);
Answer SaveAdminAnnouncement(Call& call);
Answer DeleteAdminAnnouncement(Call& call);

} // namespace zentara::server
