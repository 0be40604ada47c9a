/*
 * Makes and checks logins, and limits how often one address may try. CreateLogin and VerifyLogin
 * run in three steps: checks within the call, the slow hash as separate work without access to the
 * call, then a continuation with a resumed call. Since the database may change during the hash,
 * the continuation repeats the lookups before it hands the login to the caller's next step. Beside
 * this, the code remembers from which addresses accounts were lately made and played, so that
 * ShareAnAddressWhileNew can compare two players.
 */
#include "server/signin/Logins.h"

#include "core/Text.h"
#include "server/limits/RateLimiter.h"
#include "server/limits/SignInFailures.h"

#include <algorithm>
#include <cmath>

namespace zentara::server {
namespace {

using protocol::FailureReason;
using protocol::RemoteCallError;

// Counted in bytes, which equal characters here because the allowed alphabet is plain ASCII. The
// refusal texts below spell out these four limits, so change them together.
constexpr size_t MinUserNameLength = 3;
constexpr size_t MaxUserNameLength = 40;
constexpr int MinPasswordLength = 8;
constexpr int MaxPasswordLength = 128;

// With 24 hours, an age of 86399 seconds is recent and one of 86400 is not. With 0 hours nothing
// in the past is recent.
bool IsRecent(Context& context, UtcTime time) {
    return context.now.SecondsSince(time) < context.Memory<ServerLimits>().newAccountsOfOneAddressHours * 3600;
}

/// The addresses of the account in the last hours, and whether it is new.
std::pair<std::vector<std::string>, bool> RecentAddressesOf(Context& context, const std::string& playerId) {
    // The result holds copies, so it stays valid after the lock is released and the entry is
    // forgotten.
    RecentAccounts& recentAccounts = context.Memory<RecentAccounts>();
    const std::lock_guard lock(recentAccounts.guard);
    const auto& accounts = recentAccounts.byPlayer;
    const auto found = accounts.find(playerId);
    std::pair<std::vector<std::string>, bool> recent{{}, false};
    if (found == accounts.end())
        return recent;
    const RecentAccount& account = found->second;
    // An entry that NotePlayingFrom created has no madeFrom, and such an account does not count as
    // new.
    recent.second = !account.madeFrom.empty() && IsRecent(context, account.madeAt);
    if (recent.second)
        recent.first.push_back(account.madeFrom);
    if (!account.playedFrom.empty() && IsRecent(context, account.playedAt))
        recent.first.push_back(account.playedFrom);
    return recent;
}

// Counting, waiting and forgetting must all use this same key, or a successful sign-in would leave
// its failures standing.
SignInFailures::Key FailuresKey(const Call& call, const Login& login) {
    return {static_cast<int32_t>(login.kind), login.userName, call.clientAddress};
}

/// An attempt counts when it begins, or many guesses could run side by side before the first has failed.
void CountAttempt(Call& call, const Login& login) {
    SignInFailures& failures = call.Memory<SignInFailures>();
    const SignInFailures::Key key = FailuresKey(call, login);
    const double wait = failures.WaitSeconds(key, call.now, call.Memory<ServerLimits>().freeSignInFailures);
    // Throws before counting, so an attempt made during the wait does not add to the failures.
    if (wait > 0) {
        throw Throttled(FailureReason::TooManyRequests,
                        InCallersLanguage(call, "Zu viele Fehlversuche. Bitte warte einen Moment.",
                                          "Too many failed sign-ins. Please wait a moment."),
                        wait);
    }
    failures.Count(key, call.now);
}

/// Each address may make so many accounts, and try so many passwords, before it must wait.
void ThrottleAddress(Call& call, RateLimiter RateLimiters::*limiter, Rate ServerLimits::*rate, std::string_view german,
                     std::string_view english) {
    // The limiter and the rate are picked by member pointers. They belong together in pairs, such
    // as signInsByAddress with signInsPerAddress.
    Throttle(call.Memory<RateLimiters>().*limiter, call.clientAddress, call.Memory<ServerLimits>().*rate, call.now,
             FailureReason::TooManyRequests, InCallersLanguage(call, german, english));
}

// Used for an unknown name and for a wrong password alike, so the text does not tell which of the
// two it was.
[[noreturn]] void RefuseWrongCredentials(const Call& call) {
    RefuseAccess(InCallersLanguage(call, "Benutzername oder Passwort ist falsch.", "Wrong user name or password."));
}

// Applied when a login is made, not when it is checked: tightening these rules does not lock out
// existing logins.
void RequireValidCredentials(const Call& call, std::string_view userName, std::string_view password) {
    constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_@";
    if (userName.size() < MinUserNameLength || userName.size() > MaxUserNameLength ||
        userName.find_first_not_of(Alphabet) != userName.npos) {
        RefuseArgument(InCallersLanguage(call, "Ein Benutzername hat 3–40 Zeichen aus A–Z, 0–9, . - _ und @.",
                                         "A user name has 3–40 characters of A–Z, 0–9, . - _ and @."));
    }
    // Counts UTF-16 units, not bytes: eight times ä is 16 bytes but length 8, while an emoji
    // outside the basic plane counts as 2.
    const int passwordLength = core::Utf16Length(password);
    if (passwordLength < MinPasswordLength || passwordLength > MaxPasswordLength)
        RefuseArgument(InCallersLanguage(call, "Ein Passwort hat 8–128 Zeichen.", "A password has 8–128 characters."));
}

// Names are taken per kind, so the same name may exist once as Direct and once as PlayerAccount.
// The code lets each caller choose how the game sees the refusal.
void RequireFreeUserName(Call& call, LoginKind kind, std::string_view userName, int32_t takenCode) {
    if (FindLogin(call.db, kind, userName)) {
        throw RemoteCallError(
            FailureReason::ScriptError,
            InCallersLanguage(call, "Dieser Benutzername ist vergeben.", "This user name is already taken."),
            takenCode);
    }
}

} // namespace

std::optional<Login> FindLogin(Database& db, LoginKind kind, std::string_view userName) {
    Query row = db.Select("SELECT user_name, password_hash, player_id FROM logins WHERE kind = ? AND user_name = ?",
                          kind, userName);
    if (!row.Next())
        return std::nullopt;
    // The columns must stay in the order of Login's fields, since they are filled by position.
    return Login{kind, row.Text(0), row.Text(1), row.Text(2)};
}

std::string UserNameOf(Database& db, LoginKind kind, std::string_view playerId) {
    Query row = db.Select("SELECT user_name FROM logins WHERE player_id = ? AND kind = ?", playerId, kind);
    return row.Next() ? row.Text(0) : "";
}

// Replaces whatever player the row had, so callers first make sure that there is none. The Login
// passed in is not changed and keeps its old playerId.
void AttachLogin(Database& db, const Login& login, std::string_view playerId) {
    db.Execute("UPDATE logins SET player_id = ? WHERE kind = ? AND user_name = ?", playerId, login.kind,
               login.userName);
}

Answer CreateLogin(Call& call, LoginKind kind, int32_t takenCode, LoginContinuation then) {
    const std::string userName = call.Text("userName");
    const std::string password = call.Text("password");
    RequireValidCredentials(call, userName, password);
    RequireFreeUserName(call, kind, userName, takenCode);
    // Comes last, so that a malformed or taken name does not use up the address's allowance.
    LimitNewAccounts(call);

    // Read here because the work below gets no call to read the server's memory with. The lambdas
    // capture by value, as they outlive this function.
    const PasswordCost cost = call.Memory<SignInSettings>().passwordCost;
    return Answer::After(Work::Computing, [=]() -> Continuation {
        const Login login{kind, userName, HashPassword(password, cost)};
        return [=](Call& resumed) {
            // Another call may have taken the name while the hash was computed.
            RequireFreeUserName(resumed, kind, userName, takenCode);
            resumed.db.Execute("INSERT INTO logins (kind, user_name, password_hash) VALUES (?, ?, ?)", kind, userName,
                               login.passwordHash);
            // The login handed on has an empty playerId. SignUp's next step therefore creates a
            // player for it, and AddCredentials attaches it to the caller.
            return then(resumed, login);
        };
    });
}

Answer VerifyLogin(Call& call, LoginKind kind, LoginContinuation then) {
    // Comes before the lookup, so that tries with unknown names count against the address too.
    ThrottleAddress(call, &RateLimiters::signInsByAddress, &ServerLimits::signInsPerAddress,
                    "Zu viele Anmeldeversuche aus deinem Netz. Bitte warte einen Moment.",
                    "Too many sign-ins from your network. Please wait a moment.");
    const std::string password = call.Text("password");
    const std::optional<Login> checked = FindLogin(call.db, kind, call.Text("userName"));
    if (!checked)
        RefuseWrongCredentials(call);
    // Counted before the hash starts. If the password proves right, the continuation clears the
    // count again.
    CountAttempt(call, *checked);

    return Answer::After(Work::Checking, [=]() -> Continuation {
        const bool matches = PasswordMatches(password, checked->passwordHash);
        return [=](Call& resumed) {
            // The account may have been deleted, and its name taken anew, while the hash was computed.
            const std::optional<Login> login = FindLogin(resumed.db, kind, checked->userName);
            // The password was compared with the hash read at the start, so the result says
            // nothing about a row that now holds another one.
            if (!matches || !login || login->passwordHash != checked->passwordHash)
                RefuseWrongCredentials(resumed);
            // Done before the next step, so the failures are cleared even if that step refuses the
            // call for its own reasons.
            resumed.Memory<SignInFailures>().Forget(FailuresKey(resumed, *login));
            return then(resumed, *login);
        };
    });
}

// CreateLogin and SignInAnonymously share this allowance. A player created later for an existing
// login does not count again, as the login already did.
void LimitNewAccounts(Call& call) {
    ThrottleAddress(call, &RateLimiters::accountsByAddress, &ServerLimits::accountsPerAddress,
                    "Zu viele neue Konten aus deinem Netz. Bitte versuche es später noch einmal.",
                    "Too many new accounts from your network. Please try again later.");
}

void ForgetOldSignInFailures(Context& context) {
    context.Memory<SignInFailures>().ForgetOld(context.now);
    // Once a minute: it holds every account that played of late.
    RecentAccounts& recent = context.Memory<RecentAccounts>();
    const std::lock_guard lock(recent.guard);
    // The absolute value keeps the cleaning going when the clock is set back: after a jump of an
    // hour the difference is -3600, which would otherwise hold it off until the clock caught up.
    if (std::abs(context.now.SecondsSince(recent.forgottenAt)) >= 60) {
        recent.forgottenAt = context.now;
        std::erase_if(recent.byPlayer, [&](const auto& entry) {
            return !IsRecent(context, entry.second.madeAt) && !IsRecent(context, entry.second.playedAt);
        });
    }
}

// Does nothing when the limit is 0 hours or the address is unknown. Noting empty addresses would
// gain nothing, as RecentAddressesOf skips them.
void NoteNewAccount(Context& context, const std::string& playerId) {
    if (!context.clientAddress.empty() && context.Memory<ServerLimits>().newAccountsOfOneAddressHours > 0) {
        RecentAccounts& recent = context.Memory<RecentAccounts>();
        const std::lock_guard lock(recent.guard);
        RecentAccount& account = recent.byPlayer[playerId];
        account.madeFrom = context.clientAddress;
        account.madeAt = context.now;
    }
}

// Keeps the last address alone and leaves madeFrom as it is. An account made at A that played from
// B and then C is known at A and C.
void NotePlayingFrom(Context& context, const std::string& playerId) {
    if (!context.clientAddress.empty() && context.Memory<ServerLimits>().newAccountsOfOneAddressHours > 0) {
        RecentAccounts& recent = context.Memory<RecentAccounts>();
        const std::lock_guard lock(recent.guard);
        RecentAccount& account = recent.byPlayer[playerId];
        account.playedFrom = context.clientAddress;
        account.playedAt = context.now;
    }
}

// Takes the lock once per player, inside RecentAddressesOf, and must not hold it around those
// calls. If one account was made at A an hour ago and an old one lately played from A, the answer
// is true with a limit of 24 hours. For two old accounts it is false, even at the same address.
bool ShareAnAddressWhileNew(Context& context, const std::string& playerId, const std::string& otherId) {
    const auto one = RecentAddressesOf(context, playerId);
    const auto other = RecentAddressesOf(context, otherId);
    if (!one.second && !other.second)
        return false;
    return std::ranges::any_of(one.first, [&](const std::string& address) {
        return std::ranges::find(other.first, address) != other.first.end();
    });
}

// Has is asked first, so a call without the flag gets English.
std::string InCallersLanguage(const Call& call, std::string_view german, std::string_view english) {
    return std::string(call.Has("german") && call.Flag("german") ? german : english);
}

} // namespace zentara::server
