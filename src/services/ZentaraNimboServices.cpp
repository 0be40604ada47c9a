#include "services/ZentaraNimboServices.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "core/Text.h"
#include "net/Authentication.h"
#include "net/DeviceSecrets.h"
#include "net/PlayerAccounts.h"
#include "protocol/RemoteCall.h"
#include "protocol/Secrets.h"

#include <algorithm>

namespace zentara::services {
namespace {

using protocol::RemoteCallError;

// Every device account is derived from these: changing one orphans them all.
constexpr std::string_view PackageIdentifier = "org.zentara.game";
constexpr std::string_view UserNamePrefix = "device_";
constexpr size_t UserNameDigits = 13;
constexpr size_t PasswordDigits = 26;

bool DeviceAccountAlreadyExists(const RemoteCallError& error) {
    return error.Code() == protocol::SignInErrors::AccountAlreadyLinked ||
           error.Code() == protocol::SignInErrors::Conflict;
}

bool DeviceAuthenticationProviderUnavailable(const RemoteCallError& error) {
    return core::ContainsIgnoreCase(error.what(), "PERMISSION_DENIED") ||
           core::ContainsIgnoreCase(error.what(), "provider is not available");
}

} // namespace

ZentaraNimboServices::ZentaraNimboServices(net::Authentication& authentication, net::PlayerAccounts& playerAccounts,
                                           const net::DeviceSecrets& device, std::string devicePasswordPiece,
                                           core::Scheduler& scheduler, const core::Clock& clock)
    : authentication_(authentication), playerAccounts_(playerAccounts), device_(device),
      devicePasswordPiece_(std::move(devicePasswordPiece)), scheduler_(scheduler), clock_(clock) {}

Task<> ZentaraNimboServices::EnsureInitializedAsync() {
    return initializationTask_.Run([this] { return InitializeAsync(); });
}

Task<> ZentaraNimboServices::SignInWithNimboPlayerAccountAsync() {
    co_await EnsureInitializedAsync();
    const std::string accessToken = co_await RequestNimboPlayerAccountTokenAsync();
    authentication_.SignOut();
    co_await RestoreSessionIfFailedAsync(authentication_.SignInWithPlayerAccountAsync(accessToken));
}

Task<> ZentaraNimboServices::LinkCurrentPlayerWithNimboAsync() {
    co_await EnsureInitializedAsync();
    const std::string playerId = authentication_.Player().PlayerId;
    const std::string accessToken = co_await RequestNimboPlayerAccountTokenAsync();
    co_await authentication_.LinkPlayerAccountAsync(accessToken);
    if (authentication_.Player().PlayerId != playerId)
        throw std::runtime_error("Linking changed the authenticated player.");
}

bool ZentaraNimboServices::IsNimboPlayerAccountLinked() const {
    const auto& identities = authentication_.Player().Identities;
    return std::any_of(identities.begin(), identities.end(), [](const protocol::PlayerIdentity& identity) {
        return identity.TypeId == protocol::PlayerAccountIdentityType;
    });
}

Task<> ZentaraNimboServices::InitializeAsync() {
    if (!authentication_.IsSignedIn())
        co_await SignInForThisDeviceAsync();
    Log::Info("[NIMBO] Services initialized and player authenticated.");
    if (onInitialized)
        onInitialized();
}

Task<> ZentaraNimboServices::SignInForThisDeviceAsync() {
    const net::Credentials credentials = DeviceCredentials();
    if (authentication_.HasCachedSession())
        co_await RestoreCachedSessionAsync();

    if (!authentication_.IsSignedIn())
        co_await SignUpOrInAsync(credentials);
    else if (authentication_.Player().UserName.empty())
        co_await AttachDeviceAccountAsync(credentials);
}

net::Credentials ZentaraNimboServices::DeviceCredentials() const {
    const std::string digest =
        protocol::Sha256Hex(fmt::format("{}|{}|{}", PackageIdentifier, device_.DeviceId(), device_.Profile()));
    return {std::string(UserNamePrefix) + digest.substr(0, UserNameDigits),
            devicePasswordPiece_ + digest.substr(UserNameDigits, PasswordDigits)};
}

Task<> ZentaraNimboServices::RestoreCachedSessionAsync() {
    try {
        co_await authentication_.SignInAnonymouslyAsync();
    } catch (const RemoteCallError& error) {
        if (error.Code() != protocol::SignInErrors::InvalidSessionToken)
            throw;
    }
}

Task<> ZentaraNimboServices::AttachDeviceAccountAsync(net::Credentials credentials) {
    try {
        co_await authentication_.AddCredentialsAsync(credentials);
        co_return;
    } catch (const RemoteCallError& error) {
        if (!DeviceAccountAlreadyExists(error)) {
            if (!DeviceAuthenticationProviderUnavailable(error))
                throw;
            Log::Warning("[NIMBO] Device-account linking unavailable. Enable Username & Password authentication "
                         "before reinstalling the client.");
            co_return;
        }
    }
    authentication_.SignOut();
    co_await RestoreSessionIfFailedAsync(authentication_.SignInAsync(credentials));
}

Task<> ZentaraNimboServices::SignUpOrInAsync(net::Credentials credentials) {
    try {
        co_await authentication_.SignUpAsync(credentials);
        co_return;
    } catch (const RemoteCallError& error) {
        if (DeviceAuthenticationProviderUnavailable(error)) {
            std::throw_with_nested(std::runtime_error(
                "Device-account recovery requires Username & Password authentication to be enabled in NIMBO."));
        }
        if (!DeviceAccountAlreadyExists(error))
            throw;
    }
    co_await authentication_.SignInAsync(credentials);
}

Task<> ZentaraNimboServices::RestoreSessionIfFailedAsync(Task<> signIn) {
    std::exception_ptr failure;
    try {
        co_await signIn;
        co_return;
    } catch (const RemoteCallError&) {
        failure = std::current_exception();
    }
    try {
        co_await authentication_.SignInAnonymouslyAsync();
    } catch (const RemoteCallError& error) {
        Log::Warning("[NIMBO] Device session restore failed: {}", error.what());
        initializationTask_.Reset(); // nobody is signed in now; let the next call try again
    }
    std::rethrow_exception(failure);
}

Task<std::string> ZentaraNimboServices::RequestNimboPlayerAccountTokenAsync() {
    const double deadline = clock_.UnscaledTime() + BrowserSignInTimeoutSeconds;
    const Task<std::string> signIn = playerAccounts_.SignInAsync();
    while (!signIn.IsDone()) {
        if (clock_.UnscaledTime() >= deadline)
            throw std::runtime_error("Nimbo Player Accounts sign-in timed out.");
        co_await scheduler_.NextFrame();
    }
    co_return signIn.Result();
}

} // namespace zentara::services
