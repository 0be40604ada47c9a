#pragma once

#include "core/Task.h"
#include "services/SingleFlight.h"

#include <functional>
#include <string>

namespace zentara::core {
class Clock;
class Scheduler;
} // namespace zentara::core

namespace zentara::net {
class Authentication;
class DeviceSecrets;
class PlayerAccounts;
struct Credentials;
} // namespace zentara::net

namespace zentara::services {

/// Signs the player in with an account bound to this device, once per run, and offers the two actions with a
/// player account from the browser. Every client awaits EnsureInitializedAsync before its first call.
class ZentaraNimboServices {
public:
    static constexpr double BrowserSignInTimeoutSeconds = 5 * 60;

    ZentaraNimboServices(net::Authentication& authentication, net::PlayerAccounts& playerAccounts,
                         const net::DeviceSecrets& device, std::string devicePasswordPiece, core::Scheduler& scheduler,
                         const core::Clock& clock);

    Task<> EnsureInitializedAsync();

    /// Becomes the player of the account chosen in the browser; follow it with Services::ForgetPlayer.
    /// After a failure the previous session is back as far as possible.
    Task<> SignInWithNimboPlayerAccountAsync();

    /// Ties the account chosen in the browser to the signed-in player.
    Task<> LinkCurrentPlayerWithNimboAsync();
    bool IsNimboPlayerAccountLinked() const;

    /// After each start that signed a player in, whoever asked for it.
    std::function<void()> onInitialized;

private:
    Task<> InitializeAsync();
    Task<> SignInForThisDeviceAsync();
    net::Credentials DeviceCredentials() const;
    Task<> RestoreCachedSessionAsync();
    Task<> AttachDeviceAccountAsync(net::Credentials credentials);
    Task<> SignUpOrInAsync(net::Credentials credentials);
    Task<> RestoreSessionIfFailedAsync(Task<> signIn);
    Task<std::string> RequestNimboPlayerAccountTokenAsync();

    net::Authentication& authentication_;
    net::PlayerAccounts& playerAccounts_;
    const net::DeviceSecrets& device_;
    std::string devicePasswordPiece_;
    core::Scheduler& scheduler_;
    const core::Clock& clock_;
    SingleFlight<> initializationTask_;
};

} // namespace zentara::services
