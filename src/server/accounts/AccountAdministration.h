#pragma once

#include "server/Call.h"

// What moderators and super administrators do to other players' accounts.
namespace zentara::server {

Answer GetAdminPlayerAccountStatus(Call& call);
Answer SetAdminPlayerBan(Call& call);
Answer SetAdminPlayerModerator(Call& call);
Answer SetAdminPlayerReward(Call& call);
Answer DeleteAdminPlayerAccount(Call& call);
Answer FindAdminPlayer(Call& call);
Answer GetAdminPlayerAccounts(Call& call);

} // namespace zentara::server
