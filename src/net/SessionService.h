#pragma once

#include "core/Task.h"
#include "net/Session.h"

namespace zentara::core {
class Clock;
class Random;
} // namespace zentara::core

namespace zentara::net {

class HttpTransport;
class RemoteFunctions;

class SearchCancelled : public std::runtime_error {
public:
    SearchCancelled() : std::runtime_error("The search was cancelled.") {}
};

/// The ways into a session, for whoever is signed in. They fail with SessionError.
/// Nothing that happens in a session is reported before its task is done, so subscribe right after the wait.
class SessionService {
public:
    /// `random` spreads the waits of seats that the relay shed together.
    SessionService(HttpTransport& transport, const RemoteFunctions& remote, core::Scheduler& scheduler,
                   const core::Clock& clock, core::Random& random)
        : transport_(transport), remote_(remote), scheduler_(scheduler), clock_(clock), random_(random) {}

    /// A private session, with the caller as host.
    Task<std::shared_ptr<Session>> CreateAsync();
    Task<std::shared_ptr<Session>> JoinByCodeAsync(std::string code);
    /// Waits for as long as it takes. Of the two who meet, the one who waited is the host.
    Task<std::shared_ptr<Session>> MatchmakeAsync(std::string queue = std::string(protocol::QuickMatchQueue));

    /// A running search fails with SearchCancelled, inside this call.
    void CancelMatchmaking();

private:
    std::shared_ptr<Session> Dial(protocol::SessionRequest request);
    Task<std::shared_ptr<Session>> AwaitAdmission(std::shared_ptr<Session> session);

    HttpTransport& transport_;
    const RemoteFunctions& remote_;
    core::Scheduler& scheduler_;
    const core::Clock& clock_;
    core::Random& random_;
    std::weak_ptr<Session> search_;
    core::TaskScope leaves_;
};

} // namespace zentara::net
