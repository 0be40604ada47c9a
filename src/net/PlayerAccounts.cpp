/*
 * Signs a player in through the browser: it asks the server for a request, opens that request's
 * page, then polls by the request's id until the status is no longer pending. Success gives the
 * access token, any other end an error in both languages.
 */
#include "net/PlayerAccounts.h"

#include "core/Scheduler.h"
#include "net/RemoteFunctions.h"
#include "protocol/SignIn.h"

namespace zentara::net {
namespace {

using protocol::BrowserSignInResult;
using protocol::BrowserSignInStatus;
using protocol::Modules::Authentication;

/// A gap in the connection is no reason to give up on a player who is typing a password.
Task<BrowserSignInResult> Poll(RemoteFunctions& remote, std::string requestId) {
    try {
        co_return co_await remote.CallModule<BrowserSignInResult>(Authentication, "PollBrowserSignIn",
                                                                  Arguments().With("requestId", requestId));
    } catch (const protocol::RemoteCallError& error) {
        // Only a missing connection is swallowed, and the default result then counts as one more
        // unanswered poll. Every other failure ends the sign-in.
        if (error.Reason() != protocol::FailureReason::NoInternetConnection)
            throw;
    }
    co_return BrowserSignInResult();
}

} // namespace

PlayerAccounts::PlayerAccounts(RemoteFunctions& remote, core::Scheduler& scheduler, LinkOpener openLink)
    : remote_(remote), scheduler_(scheduler), openLink_(std::move(openLink)) {}

Task<std::string> PlayerAccounts::SignInAsync() {
    const auto request =
        co_await remote_.CallModule<protocol::BrowserSignInRequest>(Authentication, "StartBrowserSignIn");
    // The server URL carries no slash at its end, so one is added here.
    openLink_(remote_.ServerUrl() + "/" + request.PagePath);

    // The loop relies on a default result being pending; otherwise it would end before the first
    // poll.
    BrowserSignInResult result;
    while (result.Status == BrowserSignInStatus::Pending) {
        co_await scheduler_.Delay(PollIntervalSeconds);
        result = co_await Poll(remote_, request.RequestId);
    }
    if (result.Status != BrowserSignInStatus::Succeeded)
        throw core::LocalizedError({"Die Anmeldung wurde abgebrochen.", "The sign-in was cancelled."});
    co_return result.AccessToken;
}

} // namespace zentara::net
