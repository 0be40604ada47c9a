#pragma once

#include "core/Record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::protocol {

/// Where a game finds its server.
struct ServerAddress {
    std::string url;
    /// Only of the server inside the game's own process: whoever signs in with it is super administrator there.
    std::string ownerKey;

    bool IsBuiltIn() const { return !ownerKey.empty(); }
};

/// Values of RemoteCallError::Code.
namespace SignInErrors {
inline constexpr int32_t Conflict = 58;
inline constexpr int32_t AccountAlreadyLinked = 10003;
inline constexpr int32_t InvalidSessionToken = 10010;
} // namespace SignInErrors

inline constexpr std::string_view PlayerAccountIdentityType = "nimbo";

/// The one public key of a player's cloud store.
inline constexpr std::string_view DisplayNameKey = "displayName";

struct PlayerIdentity {
    std::string TypeId;
};
ZENTARA_RECORD(PlayerIdentity, TypeId)

struct PlayerInfo {
    std::string PlayerId;
    /// Empty for a player who can only be reached through a cached session.
    std::string UserName;
    std::string PlayerName;
    std::vector<PlayerIdentity> Identities;
};
ZENTARA_RECORD(PlayerInfo, PlayerId, UserName, PlayerName, Identities)

struct SignInResponse {
    std::string SessionToken;
    PlayerInfo Player;
};
ZENTARA_RECORD(SignInResponse, SessionToken, Player)

struct BrowserSignInRequest {
    /// Known to the game alone, which polls with it.
    std::string RequestId;
    /// The page to open, relative to the server's address.
    std::string PagePath;
};
ZENTARA_RECORD(BrowserSignInRequest, RequestId, PagePath)

enum class BrowserSignInStatus : int32_t { Pending = 0, Succeeded = 1, Cancelled = 2 };

struct BrowserSignInResult {
    BrowserSignInStatus Status = BrowserSignInStatus::Pending;
    std::string AccessToken;
};
ZENTARA_RECORD(BrowserSignInResult, Status, AccessToken)

} // namespace zentara::protocol
