#pragma once

#include "server/signin/Logins.h"

// The game starts a request and opens the page with its ticket; the page completes or cancels it; the game, polling
// with the request id, collects an access token. The ticket is the hash of the request id, so the address in the
// browser's history cannot be used to poll.
namespace zentara::server {

Answer StartBrowserSignIn(Call& call);
Answer CompleteBrowserSignIn(Call& call);
Answer CancelBrowserSignIn(Call& call);
Answer PollBrowserSignIn(Call& call);

/// Uses the token up and gives its player account. Refuses one that is unknown, used or too old.
Login RedeemAccessToken(Context& context, std::string_view accessToken);

void ForgetExpiredBrowserSignIns(Context& context);

} // namespace zentara::server
