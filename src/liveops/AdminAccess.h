#pragma once

#include "core/Task.h"

namespace zentara::services {
class IPlayerProfileService;
}

namespace zentara::liveops {

/// Whether the administration menu is offered. That guards nothing: the server checks every request.
class AdminAccess {
public:
    AdminAccess(services::IPlayerProfileService& profile, bool hideAdminMenuInBuild)
        : profile_(profile), hideAdminMenuInBuild_(hideAdminMenuInBuild) {}

    bool AdminMenuVisible() const { return !hideAdminMenuInBuild_ || adminMenuAuthorized_; }

    /// At start-up. Never fails: without an answer the menu stays hidden.
    Task<> RefreshAdminMenuAccess();
    /// After a switch of account.
    void SetAuthorized(bool authorized) { adminMenuAuthorized_ = authorized; }

private:
    services::IPlayerProfileService& profile_;
    bool hideAdminMenuInBuild_;
    bool adminMenuAuthorized_ = false;
};

} // namespace zentara::liveops
