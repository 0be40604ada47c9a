/*
 * Builds the clients of one player on one shared transport and clears their state when the account
 * changes.
 */
#include "services/Services.h"

namespace zentara::services {

// Members are built in the order the header declares them, whatever this list says. `remote` must
// therefore stay declared ahead of `authentication`, and `nimbo` ahead of `profile`.
Services::Services(const ServicesOptions& options, net::HttpTransport& transport, core::Scheduler& scheduler,
                   const core::Clock& clock, core::Random& random)
    : device(options.device, options.server), remote(transport, options.server.url),
      authentication(remote, device, options.server.ownerKey), playerAccounts(remote, scheduler, options.openLink),
      sessions(transport, remote, scheduler, clock, random),
      nimbo(authentication, playerAccounts, device, options.devicePasswordPiece, scheduler, clock),
      profile(nimbo, authentication, remote, clock) {}

// Resets the objects in place instead of replacing them, because `ranking` was built with
// `profile`.
void Services::ForgetPlayer() {
    profile.Reset();
    alliances.Reset();
}

} // namespace zentara::services
