#pragma once

#include "core/Task.h"

#include <functional>
#include <string>

namespace zentara::core {
class Scheduler;
}

namespace zentara::net {

class RemoteFunctions;

/// Shows a web page in the player's browser.
using LinkOpener = std::function<void(const std::string& url)>;

/// The sign-in to a player account, which happens in the browser so that the game never sees its password.
class PlayerAccounts {
public:
    static constexpr double PollIntervalSeconds = 1;

    PlayerAccounts(RemoteFunctions& remote, core::Scheduler& scheduler, LinkOpener openLink);

    /// Opens the server's page and waits for the player. Gives an access token that is good for one use.
    /// Drop the task to stop waiting.
    Task<std::string> SignInAsync();

private:
    RemoteFunctions& remote_;
    core::Scheduler& scheduler_;
    LinkOpener openLink_;
};

} // namespace zentara::net
