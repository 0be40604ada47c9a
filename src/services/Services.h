#pragma once

#include "net/Authentication.h"
#include "net/DeviceSecrets.h"
#include "net/PlayerAccounts.h"
#include "net/RemoteFunctions.h"
#include "net/SessionService.h"
#include "services/AllianceDataSource.h"
#include "services/ZentaraAnnouncementService.h"
#include "services/ZentaraBotAdministrationService.h"
#include "services/ZentaraBugReportService.h"
#include "services/ZentaraChatService.h"
#include "services/ZentaraMatchResultBackend.h"
#include "services/ZentaraMessagingService.h"
#include "services/ZentaraNimboServices.h"
#include "services/ZentaraPlayerProfileService.h"
#include "services/ZentaraRankingService.h"

namespace zentara::services {

struct ServicesOptions {
    protocol::ServerAddress server;
    net::DeviceSettings device;
    net::LinkOpener openLink;
    /// The start of every device password. Changing it orphans the device accounts made so far.
    std::string devicePasswordPiece = "Zt7!";
};

/// Every client of one player, wired together. The game owns it and hands each screen the clients it needs.
/// Nothing is sent before the first operation.
struct Services {
    Services(const ServicesOptions& options, net::HttpTransport& transport, core::Scheduler& scheduler,
             const core::Clock& clock, core::Random& random);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// After a switch of account: drops what the clients hold of the previous player. References to them stay good.
    void ForgetPlayer();

    net::DeviceSecrets device;
    net::RemoteFunctions remote;
    net::Authentication authentication;
    net::PlayerAccounts playerAccounts;
    net::SessionService sessions;

    ZentaraNimboServices nimbo;
    ZentaraPlayerProfileService profile;
    ZentaraRankingService ranking{profile, remote};
    AllianceDataSource alliances{remote};
    ZentaraChatService chat{nimbo, remote};
    ZentaraAnnouncementService announcements{nimbo, remote};
    ZentaraMessagingService messaging{nimbo, remote};
    ZentaraBugReportService bugReports{nimbo, remote};
    ZentaraBotAdministrationService botAdministration{nimbo, remote};
    ZentaraMatchResultBackend matchResultBackend{nimbo, remote};
};

} // namespace zentara::services
