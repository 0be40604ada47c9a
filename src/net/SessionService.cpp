/*
 * Dials a session for each way in and hands it over once the server has admitted the player.
 * Matchmaking also remembers its session, weakly, so that a later search or a cancel can end one
 * still waiting.
 */
#include "net/SessionService.h"

#include "net/RelayConnection.h"
#include "net/RemoteFunctions.h"

namespace zentara::net {

using protocol::SessionRequestKind;

Task<std::shared_ptr<Session>> SessionService::CreateAsync() {
    return AwaitAdmission(Dial({SessionRequestKind::Create}));
}

Task<std::shared_ptr<Session>> SessionService::JoinByCodeAsync(std::string code) {
    return AwaitAdmission(Dial({SessionRequestKind::Join, std::move(code)}));
}

Task<std::shared_ptr<Session>> SessionService::MatchmakeAsync(std::string queue) {
    CancelMatchmaking();
    const std::shared_ptr<Session> session = Dial({SessionRequestKind::Matchmake, std::move(queue)});
    search_ = session;
    return AwaitAdmission(session);
}

void SessionService::CancelMatchmaking() {
    const std::shared_ptr<Session> session = std::exchange(search_, {}).lock();
    // An admitted session is a match already found, which belongs to the caller and is left
    // running.
    if (!session || session->IsAdmitted())
        return;
    // Leaving, not just hanging up, tells at once an opponent whom the server has found this very moment.
    leaves_.Spawn(session->LeaveAsync());
    session->admitted_.Reject(std::make_exception_ptr(SearchCancelled()));
}

std::shared_ptr<Session> SessionService::Dial(protocol::SessionRequest request) {
    RelayConnection::Address address{remote_.ServerUrl() + std::string(protocol::RelayPath), remote_.SessionToken()};
    return std::make_shared<Session>(
        std::make_unique<RelayConnection>(transport_, clock_, random_, std::move(address), std::move(request)));
}

// The coroutine's own pointer keeps the session alive during the wait, since its polling holds it
// weakly.
Task<std::shared_ptr<Session>> SessionService::AwaitAdmission(std::shared_ptr<Session> session) {
    co_await session->Start(scheduler_);
    co_return std::move(session);
}

} // namespace zentara::net
