#pragma once

#include "core/Task.h"
#include "protocol/SignIn.h"

#include <optional>
#include <string>

namespace zentara::core {
class JsonObject;
}

namespace zentara::net {

class DeviceSecrets;
class RemoteFunctions;

struct Credentials {
    std::string userName;
    std::string password;
};

/// Who is signed in, and the ways to change that. Every new session is cached, and remote calls run under it.
/// Failures are protocol::RemoteCallError, some with a code of protocol::SignInErrors.
class Authentication {
public:
    Authentication(RemoteFunctions& remote, const DeviceSecrets& device, std::string ownerKey);

    bool IsSignedIn() const { return !player_.PlayerId.empty(); }
    bool HasCachedSession() const;
    /// Empty while nobody is signed in.
    const protocol::PlayerInfo& Player() const { return player_; }

    /// Restores the cached session if there is one, else makes a new player. A session found invalid is forgotten.
    Task<> SignInAnonymouslyAsync();
    Task<> SignUpAsync(Credentials credentials);
    Task<> SignInAsync(Credentials credentials);
    Task<> SignInWithPlayerAccountAsync(std::string accessToken);
    /// Keeps the cached session.
    void SignOut();

    Task<> AddCredentialsAsync(Credentials credentials);
    Task<> LinkPlayerAccountAsync(std::string accessToken);
    Task<> SetPlayerNameAsync(std::string playerName);

    /// A publicly readable key of the player's cloud store; none if it is not set.
    Task<std::optional<std::string>> LoadPublicKeyAsync(std::string key);

private:
    Task<> RestoreSession(std::string token);
    Task<> StartSession(std::string function, core::JsonObject arguments);
    Task<> UpdatePlayer(std::string function, core::JsonObject arguments);

    RemoteFunctions& remote_;
    const DeviceSecrets& device_;
    std::string ownerKey_;
    protocol::PlayerInfo player_;
};

} // namespace zentara::net
