/*
 * Lets a player sign in on a web page while the game waits. Starting files a request under a
 * ticket, the page completes or cancels it, and the game's polls read the outcome. A success
 * becomes a short-lived grant, whose token RedeemAccessToken trades for the login. Requests and
 * grants live in the server's memory, and ForgetExpiredBrowserSignIns has to run now and then to
 * end the ones past their time.
 */
#include "server/signin/BrowserSignIn.h"

#include "protocol/Secrets.h"
#include "protocol/SignIn.h"
#include "server/signin/SignInPage.h"

namespace zentara::server {
namespace {

using protocol::BrowserSignInStatus;

/// A little longer than the game waits.
constexpr double RequestLifeSeconds = 5.5 * 60;
// Runs from the poll that issues the token, not from the moment the page succeeded.
constexpr double AccessTokenLifeSeconds = 60;

// The account is filled in by Succeed, so it means nothing while the status is Pending or
// Cancelled.
struct Request {
    std::string startedBy;
    UtcTime expiresAt;
    BrowserSignInStatus status = BrowserSignInStatus::Pending;
    Login account;
};

struct Grant {
    Login account;
    UtcTime expiresAt;
};

struct BrowserSignIns {
    std::map<std::string, Request> requestsByTicket;
    std::map<std::string, Grant> grantsByTokenHash;
};

// Serves the page's calls, which know the ticket. A finished request is refused like a missing
// one, so a request can leave Pending once.
Request& RequirePendingRequest(Call& call) {
    auto& requests = call.Memory<BrowserSignIns>().requestsByTicket;
    const auto found = requests.find(call.Text("ticket"));
    if (found == requests.end() || found->second.status != BrowserSignInStatus::Pending) {
        Refuse(InCallersLanguage(call, "Diese Anmeldung ist abgelaufen. Bitte starte sie im Spiel neu.",
                                 "This sign-in has expired. Please start it again in the game."));
    }
    return found->second;
}

// Looks the request up again, because it may have been cancelled or removed while the password was
// being hashed.
Answer Succeed(Call& call, const Login& account) {
    Request& request = RequirePendingRequest(call);
    request.status = BrowserSignInStatus::Succeeded;
    request.account = account;
    return Answer::Null();
}

std::string IssueAccessToken(Context& context, const Login& account) {
    std::string token = protocol::NewSecret();
    context.Memory<BrowserSignIns>().grantsByTokenHash[protocol::Sha256Hex(token)] = {
        account, context.now.AddSeconds(AccessTokenLifeSeconds)};
    return token;
}

} // namespace

Answer StartBrowserSignIn(Call& call) {
    auto& requests = call.Memory<BrowserSignIns>().requestsByTicket;
    // One request per caller: starting again makes the page of the earlier one useless.
    std::erase_if(requests, [&](const auto& entry) { return entry.second.startedBy == call.caller.id; });

    const std::string requestId = protocol::NewSecret();
    const std::string ticket = protocol::Sha256Hex(requestId);
    requests[ticket] = {call.caller.id, call.now.AddSeconds(RequestLifeSeconds)};
    // The ticket follows a #, and browsers do not send that part of an address when they fetch a
    // page.
    return protocol::BrowserSignInRequest{requestId, std::string(SignInPagePath.substr(1)) + "#" + ticket};
}

Answer CompleteBrowserSignIn(Call& call) {
    // Refuses early, before a password hash is spent on a dead request.
    RequirePendingRequest(call);
    if (call.Flag("create"))
        return CreateLogin(call, LoginKind::PlayerAccount, protocol::SignInErrors::Conflict, Succeed);
    return VerifyLogin(call, LoginKind::PlayerAccount, Succeed);
}

Answer CancelBrowserSignIn(Call& call) {
    RequirePendingRequest(call).status = BrowserSignInStatus::Cancelled;
    return Answer::Null();
}

Answer PollBrowserSignIn(Call& call) {
    auto& requests = call.Memory<BrowserSignIns>().requestsByTicket;
    const auto found = requests.find(protocol::Sha256Hex(call.Text("requestId")));
    if (found == requests.end())
        Refuse("This sign-in has expired.");

    protocol::BrowserSignInResult result{found->second.status};
    if (result.Status == BrowserSignInStatus::Succeeded)
        result.AccessToken = IssueAccessToken(call, found->second.account);
    // A finished request is reported once. Its account has been copied into the grant above, and
    // the next poll with this id is refused.
    if (result.Status != BrowserSignInStatus::Pending)
        requests.erase(found);
    return result;
}

Login RedeemAccessToken(Context& context, std::string_view accessToken) {
    // Taking the grant out before the checks uses the token up even if they fail.
    const auto grant = context.Memory<BrowserSignIns>().grantsByTokenHash.extract(protocol::Sha256Hex(accessToken));
    if (grant) {
        const Login& granted = grant.mapped().account;
        const std::optional<Login> account = FindLogin(context.db, granted.kind, granted.userName);
        // The login is read anew. Another hash under the same name means another password or
        // another account, and the fresh row also carries the player attached since.
        if (account && account->passwordHash == granted.passwordHash)
            return *account;
    }
    RefuseAccess("The access token is not valid.");
}

void ForgetExpiredBrowserSignIns(Context& context) {
    const auto hasExpired = [&](const auto& entry) { return entry.second.expiresAt <= context.now; };
    auto& signIns = context.Memory<BrowserSignIns>();
    std::erase_if(signIns.requestsByTicket, hasExpired);
    std::erase_if(signIns.grantsByTokenHash, hasExpired);
}

} // namespace zentara::server
