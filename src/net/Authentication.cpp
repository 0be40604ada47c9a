/*
 * Signs players in and out through remote calls and keeps the current player. StartSession opens a
 * new session and RestoreSession takes up a cached one; both give the token to the remote
 * functions, under which later calls run. UpdatePlayer changes the account of whoever is signed in
 * and takes over the player that the server returns. New sessions and account changes go through
 * CallInPlayersLanguage, which marks a refusal with the language it was asked in.
 */
#include "net/Authentication.h"

#include "core/Localization.h"
#include "net/DeviceSecrets.h"
#include "net/RemoteFunctions.h"
#include "protocol/Secrets.h"

#include <map>
#include <typeinfo>

namespace zentara::net {
namespace {

Arguments ArgumentsOf(const Credentials& credentials) {
    return Arguments().With("userName", credentials.userName).With("password", credentials.password);
}

/// A sign-in may be refused with a reason for the player, which the server then gives in the player's language.
Arguments& InPlayersLanguage(Arguments& arguments) {
    return arguments.With("german", Localization::IsGerman());
}

/// Whether the failure is the server's refusal in its own words, rather than the game's words or a finer failure.
bool IsInServersWords(const protocol::RemoteCallError& error) {
    // Compares the exact type, so a derived error such as UntrustedServerError does not match and
    // keeps its own type when it is thrown on.
    return typeid(error) == typeid(protocol::RemoteCallError) && error.Message().onlyIn;
}

/// A call whose refusal the server words in the player's language.
template <class Result>
Task<Result> CallInPlayersLanguage(RemoteFunctions& remote, std::string function, Arguments arguments) {
    // Noted before the wait, since the player may switch the language while the call is running.
    const GameLanguage asked = Localization::Current();
    InPlayersLanguage(arguments);
    Task<Result> call = remote.CallModule<Result>(protocol::Modules::Authentication, function, arguments);
    try {
        co_return co_await call;
    } catch (const protocol::RemoteCallError& error) {
        if (!IsInServersWords(error))
            throw;
        // The server's words of a refusal are in the language that the call asked for, and stay in it.
        throw protocol::RemoteCallError(error.Reason(), core::TextPair::Untranslated(error.Message().english, asked),
                                        error.Code(), error.what());
    }
}

} // namespace

Authentication::Authentication(RemoteFunctions& remote, const DeviceSecrets& device, std::string ownerKey)
    : remote_(remote), device_(device), ownerKey_(std::move(ownerKey)) {}

bool Authentication::HasCachedSession() const {
    return device_.CachedSession().has_value();
}

Task<> Authentication::SignInAnonymouslyAsync() {
    // RestoreSession takes the token by value, so its coroutine still owns a copy after this
    // function has returned.
    if (const std::optional<std::string> token = device_.CachedSession())
        return RestoreSession(*token);
    return StartSession("SignInAnonymously", Arguments());
}

Task<> Authentication::SignUpAsync(Credentials credentials) {
    return StartSession("SignUp", ArgumentsOf(credentials));
}

Task<> Authentication::SignInAsync(Credentials credentials) {
    return StartSession("SignIn", ArgumentsOf(credentials));
}

Task<> Authentication::SignInWithPlayerAccountAsync(std::string accessToken) {
    return StartSession("SignInWithPlayerAccount", Arguments().With("accessToken", accessToken));
}

void Authentication::SignOut() {
    // Only the player and the token in memory are dropped. With the session still cached, a later
    // SignInAnonymouslyAsync restores the same player instead of making a new one.
    player_ = {};
    remote_.SetSessionToken("");
}

Task<> Authentication::AddCredentialsAsync(Credentials credentials) {
    return UpdatePlayer("AddCredentials", ArgumentsOf(credentials));
}

Task<> Authentication::LinkPlayerAccountAsync(std::string accessToken) {
    return UpdatePlayer("LinkPlayerAccount", Arguments().With("accessToken", accessToken));
}

Task<> Authentication::SetPlayerNameAsync(std::string playerName) {
    return UpdatePlayer("SetPlayerName", Arguments().With("playerName", playerName));
}

Task<std::optional<std::string>> Authentication::LoadPublicKeyAsync(std::string key) {
    using Items = std::map<std::string, std::string>;
    const std::vector<std::string> keys(1, key);
    const Items items =
        co_await remote_.CallModule<Items>(protocol::Modules::CloudStore, "LoadPublic", Arguments().With("keys", keys));
    // The key was taken by value, so it is still valid here after the wait.
    if (const auto item = items.find(key); item != items.end())
        co_return item->second;
    co_return std::nullopt;
}

Task<> Authentication::RestoreSession(std::string token) {
    // Must come before the call, which asks for the player of this very session.
    remote_.SetSessionToken(token);
    try {
        player_ = co_await remote_.CallModule<protocol::PlayerInfo>(protocol::Modules::Authentication, "GetPlayerInfo",
                                                                    Arguments().With("ownerKey", ownerKey_));
    } catch (const protocol::RemoteCallError& error) {
        // Without this, later calls would still run under a token whose player could not be
        // loaded.
        SignOut();
        // Only this code drops the cached session. After any other failure, such as a lost
        // connection, it stays for the next try.
        if (error.Code() == protocol::SignInErrors::InvalidSessionToken)
            device_.ForgetSession();
        throw;
    }
}

Task<> Authentication::StartSession(std::string function, Arguments arguments) {
    arguments.With("ownerKey", ownerKey_);
    // Until the answer has passed the check below, nothing here is changed, so a failed sign-in
    // leaves the previous player and token in place.
    const auto session =
        co_await CallInPlayersLanguage<protocol::SignInResponse>(remote_, std::move(function), std::move(arguments));
    // The token goes into a header and a file, so it must be one.
    if (!protocol::IsSecret(session.SessionToken) || session.Player.PlayerId.empty())
        throw protocol::RemoteCallError(
            protocol::FailureReason::Unknown,
            core::TextPair{"Die Antwort des Servers enthält keine Sitzung.", "The server answered without a session."});
    player_ = session.Player;
    remote_.SetSessionToken(session.SessionToken);
    device_.CacheSession(session.SessionToken);
}

Task<> Authentication::UpdatePlayer(std::string function, Arguments arguments) {
    // Remembers who asked, because the player may sign out or change during the wait.
    const std::string askedAs = player_.PlayerId;
    const auto player =
        co_await CallInPlayersLanguage<protocol::PlayerInfo>(remote_, std::move(function), std::move(arguments));
    // An answer for someone else is dropped. If player A asks for a new name and signs out
    // meanwhile, the id is now empty and A does not reappear as signed in.
    if (player_.PlayerId == askedAs)
        player_ = player;
}

} // namespace zentara::net
