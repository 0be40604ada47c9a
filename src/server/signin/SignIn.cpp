/*
 * Answers the game's sign-in calls: new players, sessions, linked logins and the player's name.
 * The ways in differ in how they obtain a login, but those that have one meet in
 * StartSessionOfLogin, which creates the player if needed and opens the session. Linking ends in
 * AttachToCaller instead, which gives the login to the player already signed in and opens no
 * session. SignUp, SignIn and AddCredentials pass these functions on as the step to take once the
 * password has been hashed.
 */
#include "server/signin/SignIn.h"

#include "protocol/PlayerRules.h"
#include "protocol/Secrets.h"
#include "protocol/SignIn.h"
#include "server/signin/BrowserSignIn.h"
#include "server/signin/Logins.h"
#include "server/signin/SessionTokens.h"

namespace zentara::server {
namespace {

using protocol::SignInErrors::AccountAlreadyLinked;
using protocol::SignInErrors::Conflict;

[[noreturn]] void RefuseAsLinked(const std::string& message) {
    throw protocol::RemoteCallError(protocol::FailureReason::ScriptError, message, AccountAlreadyLinked);
}

// Expects an existing player: at(0) throws when the query finds no row.
protocol::PlayerInfo InfoOf(Database& db, const std::string& playerId) {
    protocol::PlayerInfo info;
    info.PlayerId = playerId;
    info.PlayerName = db.Texts("SELECT sign_in_name FROM players WHERE id = ?", playerId).at(0);
    info.UserName = UserNameOf(db, LoginKind::Direct, playerId);

    const std::string accountName = UserNameOf(db, LoginKind::PlayerAccount, playerId);
    if (!accountName.empty())
        info.Identities.push_back({std::string(protocol::PlayerAccountIdentityType)});
    // The game would leave a player without any user name for its device account at the next start.
    if (info.UserName.empty())
        info.UserName = accountName;
    return info;
}

// An empty owner key switches this off. It runs at each start of a session and in GetPlayerInfo,
// so a player who is already signed in can be promoted too.
void PromoteIfOwner(Call& call, const std::string& playerId) {
    const std::string& ownerKey = call.Memory<SignInSettings>().ownerKey;
    if (ownerKey.empty() || !call.Has("ownerKey"))
        return;
    // Comparing digests tells a stopwatch nothing about the key.
    if (protocol::Sha256Hex(call.Text("ownerKey")) == protocol::Sha256Hex(ownerKey))
        MakeSuperAdministrator(call.db, playerId);
}

Answer StartSession(Call& call, const std::string& playerId, TokenSource source = TokenSource::Other) {
    PromoteIfOwner(call, playerId);
    return protocol::SignInResponse{IssueSessionToken(call, playerId, source), InfoOf(call.db, playerId)};
}

/// A login that has no player yet gets a new one.
Answer StartSessionOfLogin(Call& call, const Login& login) {
    // A Direct login replaces the device's earlier session, while one through the browser leaves
    // other sessions alone.
    const TokenSource source = login.kind == LoginKind::Direct ? TokenSource::DeviceLogin : TokenSource::Other;
    if (!login.playerId.empty())
        return StartSession(call, login.playerId, source);
    const std::string playerId = CreatePlayer(call, PlayerKind::Human);
    NoteNewAccount(call, playerId);
    // Must come before the session starts, because InfoOf reads the user name through this link.
    // The login itself still has an empty playerId, hence the separate variable.
    AttachLogin(call.db, login, playerId);
    return StartSession(call, playerId, source);
}

// Keeps both sides unique: a login belongs to one player, and a player has one login of each kind.
// The second check looks at this login's kind alone, so a player with a Direct login can still
// link a PlayerAccount.
Answer AttachToCaller(Call& call, const Login& login) {
    if (!login.playerId.empty())
        RefuseAsLinked("This account is already linked to a player.");
    if (!UserNameOf(call.db, login.kind, call.caller.id).empty())
        RefuseAsLinked("This player is already linked to an account.");
    AttachLogin(call.db, login, call.caller.id);
    return InfoOf(call.db, call.caller.id);
}

} // namespace

Answer SignInAnonymously(Call& call) {
    // Needed here because no login is made; for the other new players CreateLogin has already
    // counted the address.
    LimitNewAccounts(call);
    const std::string playerId = CreatePlayer(call, PlayerKind::Human);
    NoteNewAccount(call, playerId);
    return StartSession(call, playerId);
}

Answer SignUp(Call& call) {
    return CreateLogin(call, LoginKind::Direct, Conflict, StartSessionOfLogin);
}

Answer SignIn(Call& call) {
    return VerifyLogin(call, LoginKind::Direct, StartSessionOfLogin);
}

// The first sign-in with a player account finds no player on the login and creates one. The token
// is used up even if a later step refuses.
Answer SignInWithPlayerAccount(Call& call) {
    return StartSessionOfLogin(call, RedeemAccessToken(call, call.Text("accessToken")));
}

Answer GetPlayerInfo(Call& call) {
    PromoteIfOwner(call, call.caller.id);
    return InfoOf(call.db, call.caller.id);
}

// A taken name is answered with AccountAlreadyLinked here, where SignUp answers Conflict.
Answer AddCredentials(Call& call) {
    return CreateLogin(call, LoginKind::Direct, AccountAlreadyLinked, AttachToCaller);
}

Answer LinkPlayerAccount(Call& call) {
    return AttachToCaller(call, RedeemAccessToken(call, call.Text("accessToken")));
}

Answer SetPlayerName(Call& call) {
    const std::string name = call.Text("playerName");
    if (!protocol::PlayerDisplayNameRules::IsValid(name))
        RefuseArgument("Invalid player name.");
    call.db.Execute("UPDATE players SET sign_in_name = ? WHERE id = ?", name, call.caller.id);
    return InfoOf(call.db, call.caller.id);
}

} // namespace zentara::server
