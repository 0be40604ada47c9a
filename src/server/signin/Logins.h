#pragma once

#include "server/Call.h"
#include "server/signin/Passwords.h"

#include <mutex>
#include <string>
#include <unordered_map>

// User names with passwords: how they are made, checked and defended against guessing.
namespace zentara::server {

/// The addresses that an account was made from and last played from, in the last hours.
struct RecentAccount {
    std::string madeFrom;
    UtcTime madeAt;
    std::string playedFrom;
    UtcTime playedAt;
};

/// Stays small: each address may make only so many accounts, and the rest are those that played of late. The relay
/// notes where an account plays from, and the writing thread asks: one for both, under its lock.
struct RecentAccounts {
    std::mutex mutex;
    std::unordered_map<std::string, RecentAccount> byPlayer;
    UtcTime forgottenAt;
};

/// Kept in the server's memory, and set when it starts.
struct SignInSettings {
    PasswordCost passwordCost;
    /// Empty but for the built-in server.
    std::string ownerKey;
};

/// Stored as these numbers. Each kind has its own user names, and a player has at most one login of each.
enum class LoginKind : int32_t {
    /// Sent by the game itself, which derives it from the device.
    Direct = 0,
    /// Typed by the player in the browser.
    PlayerAccount = 1,
};

struct Login {
    LoginKind kind = LoginKind::Direct;
    std::string userName;
    std::string passwordHash;
    /// Empty for a player account that has not been used yet.
    std::string playerId;
};

std::optional<Login> FindLogin(Database& db, LoginKind kind, std::string_view userName);
/// Empty if the player has no login of that kind.
std::string UserNameOf(Database& db, LoginKind kind, std::string_view playerId);
void AttachLogin(Database& db, const Login& login, std::string_view playerId);

using LoginContinuation = std::function<Answer(Call&, const Login&)>;

/// Stores a login, as yet without a player, from the arguments "userName" and "password", and goes on with it.
/// A name that is taken is refused with `takenCode`.
Answer CreateLogin(Call& call, LoginKind kind, int32_t takenCode, LoginContinuation then);

/// Goes on if those two arguments match a login. Repeated failures make the user name wait.
Answer VerifyLogin(Call& call, LoginKind kind, LoginContinuation then);

/// Refuses a new account when the caller's address has made too many of late.
void LimitNewAccounts(Call& call);

/// Periodic: forgets old failures, and the addresses of accounts that are neither new nor playing.
void ForgetOldSignInFailures(Context& context);

/// Remember, for a while, from which address an account was made, and from which it last went to play.
void NoteNewAccount(Context& context, const std::string& playerId);
void NotePlayingFrom(Context& context, const std::string& playerId);
/// Whether one of the two accounts is new and both were lately at one address: one person may hold both, and their
/// matches must not move the rankings.
bool ShareAnAddressWhileNew(Context& context, const std::string& playerId, const std::string& otherId);

/// A text for the player: in German if the call has the flag "german", as the sign-in page's calls may.
std::string InCallersLanguage(const Call& call, std::string_view german, std::string_view english);

} // namespace zentara::server
