#include "liveops/AdminAccess.h"

#include "core/Text.h"
#include "services/IPlayerProfileService.h"

namespace zentara::liveops {

Task<> AdminAccess::RefreshAdminMenuAccess() {
    adminMenuAuthorized_ = false;
    const std::string playerId = profile_.PlayerId();
    if (!hideAdminMenuInBuild_ || core::IsBlank(playerId))
        co_return;
    try {
        const auto status = co_await profile_.GetAdminAccountStatusAsync(playerId);
        if (profile_.PlayerId() == playerId)
            adminMenuAuthorized_ = status && status->IsSuperAdministrator;
    } catch (const std::exception&) {
        // A refusal is what an ordinary player is meant to get.
    }
}

} // namespace zentara::liveops
