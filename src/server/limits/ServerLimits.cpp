/*
 * Reads limits given as NAME=VALUE text into a ServerLimits, and writes them out again as a list.
 * One table ties each name to a pointer to the member, its range and its meaning; SetLimit
 * searches the table and DescribeLimits walks it, so one new row makes a limit both settable and
 * listed. The type of the member decides how its text is parsed and printed. Bad input throws
 * std::invalid_argument before the member is written. ForOnePlayer builds a set of limits for a
 * server with a single player, starting from the defaults.
 */
#include "server/limits/ServerLimits.h"

#include "core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <variant>

namespace zentara::server {
namespace {

using Member = std::variant<Rate ServerLimits::*, int ServerLimits::*, double ServerLimits::*, int64_t ServerLimits::*>;

// One row of the table below. The range is compared for whole numbers alone: on a row whose member
// is a Rate or a double, least and most would have no effect.
struct Setting {
    std::string_view name;
    // Which alternative the variant holds selects the branch in SetLimit and ValueOf; a member of
    // a further type needs a place in the variant and must suit those branches.
    Member member;
    std::string_view meaning;
    /// The range of a whole number, where it is narrower than what the member holds.
    int64_t least = 0;
    // Left at this default, the bound of the member's own type still holds: for an int member,
    // WholeNumber refuses 3000000000 before this is compared.
    int64_t most = std::numeric_limits<int64_t>::max();
};

/// A head needs room for a request line and a session token; the parser takes no field above 64 KiB, and what
/// waits unread of a request beyond its head must stay well below that too.
constexpr int64_t LeastHeadBytes = 1024;
// Also the most for the target, which is a part of the head.
constexpr int64_t MostHeadBytes = 32 * 1024;
/// Below this, one large relay frame and a few calls would not fit together.
constexpr int64_t LeastClientMemoryBytes = 1 << 20;
/// A relay connection must be read while one message of the largest waits; far beyond a few such, a flood would wait
/// in the server and not in its sender's socket.
constexpr int64_t LeastRelayWaitingBytes = 64 << 10;
// In bytes the range runs from 65536 to 67108864, both ends included.
constexpr int64_t MostRelayWaitingBytes = 64 << 20;
/// The largest relay message, of a little over 2 MiB, must fit beside one being written, or a reader that keeps up
/// would be closed for it.
constexpr int64_t LeastRelayUnreadBytes = 4 << 20;
// Holds for each kind by itself: with all five kinds at the top there would be 320 threads.
constexpr int64_t MostThreadsOfAKind = 64;

/// Settings that had another name, which is still read.
constexpr std::pair<std::string_view, std::string_view> FormerNames[] = {
    {"waiting-reads-per-address", "waiting-reads-and-session-checks-per-address"},
    {"sessions-created-per-account", "sessions-and-searches-per-account"},
    {"sessions-created-per-address", "sessions-and-searches-per-address"},
    {"unread-output-seconds", "relay-unread-output-seconds"},
};

// Names must be unique, because the search takes the first match, and each current name in
// FormerNames needs a row here, or its former name would be refused too. A row that gives one
// number after its meaning sets the least and leaves the most open; a row that gives none accepts
// 0 as well. The order of the rows is the order of the printed list.
constexpr Setting Settings[] = {
    {"accounts-per-address", &ServerLimits::accountsPerAddress, "new accounts per client address"},
    {"sign-ins-per-address", &ServerLimits::signInsPerAddress,
     "password sign-ins per client address, also those of the sign-in page"},
    {"free-sign-in-failures", &ServerLimits::freeSignInFailures,
     "failures of one user name from one address before attempts must wait"},
    {"connections-per-address", &ServerLimits::connectionsPerAddress, "open connections of one address"},
    {"connections", &ServerLimits::connections,
     "open connections in all, and so the jobs waiting in all for the reading threads and each kind of worker"},
    {"connections-opened-per-address", &ServerLimits::connectionsOpenedPerAddress,
     "new connections per client address, closed unread past it"},
    {"handshakes-per-address", &ServerLimits::handshakesPerAddress, "TLS handshakes under way of one address", 1},
    {"handshakes", &ServerLimits::handshakes, "TLS handshakes under way in all", 1},
    {"handshake-turn-seconds", &ServerLimits::handshakeTurnSeconds,
     "seconds for which a TLS handshake keeps its place among those under way"},
    {"waiting-writes-per-address", &ServerLimits::waitingWritesPerAddress,
     "calls that write of one address waiting for the writing thread", 1},
    {"waiting-slow-work-per-address", &ServerLimits::waitingSlowWorkPerAddress,
     "password hashes and checks and webhooks of one address waiting for the workers", 1},
    {"waiting-reads-and-session-checks-per-address", &ServerLimits::waitingReadsPerAddress,
     "calls that read and relay session checks of one address waiting for the reading threads", 1},
    {"relay-waiting-bytes-per-connection", &ServerLimits::relayWaitingBytesPerConnection,
     "bytes of a relay connection's messages waiting for the relay, past which it is not read", LeastRelayWaitingBytes,
     MostRelayWaitingBytes},
    {"relay-unread-output-bytes-per-connection", &ServerLimits::relayUnreadOutputBytesPerConnection,
     "bytes of output waiting unread for one relay connection, past which it is closed", LeastRelayUnreadBytes},
    {"waiting-background-jobs", &ServerLimits::waitingBackgroundJobs,
     "background jobs that belong to no client waiting for the background threads, past which they are dropped", 1},
    {"accepting-threads", &ServerLimits::acceptingThreads, "threads that take new connections", 1, MostThreadsOfAKind},
    {"reading-threads", &ServerLimits::readingThreads, "threads for calls that read and relay session checks", 1,
     MostThreadsOfAKind},
    {"password-hashing-threads", &ServerLimits::passwordHashingThreads, "threads for new password hashes", 1,
     MostThreadsOfAKind},
    {"password-checking-threads", &ServerLimits::passwordCheckingThreads, "threads for password checks", 1,
     MostThreadsOfAKind},
    {"background-threads", &ServerLimits::backgroundThreads, "threads for webhooks and background jobs", 1,
     MostThreadsOfAKind},
    {"head-bytes", &ServerLimits::headBytes, "bytes of a request's head, its request line and fields", LeastHeadBytes,
     MostHeadBytes},
    {"target-bytes", &ServerLimits::targetBytes, "bytes of a request's target", 1, MostHeadBytes},
    {"client-memory-bytes", &ServerLimits::clientMemoryBytes,
     "bytes held for all clients together, output unread and bodies being read", LeastClientMemoryBytes},
    {"relay-unread-output-seconds", &ServerLimits::relayUnreadOutputSeconds,
     "seconds in which a relay connection takes nothing of what waits for it"},
    {"answer-bytes-per-second-per-address", &ServerLimits::answerBytesPerSecondPerAddress,
     "bytes of answers sent to one address a second, 0 for no limit"},
    {"answer-burst-bytes-per-address", &ServerLimits::answerBurstBytesPerAddress,
     "bytes of answers that one quiet address may be sent at once beyond its rate"},
    {"shortest-computer-match-seconds", &ServerLimits::shortestComputerMatchSeconds,
     "time from registering a match against a computer player to a result that counts"},
    {"new-accounts-of-one-address-hours", &ServerLimits::newAccountsOfOneAddressHours,
     "hours in which two accounts made from one address play each other unranked"},
    {"sessions-per-account", &ServerLimits::sessionsPerAccount,
     "relay sessions open at once per account, hosted or joined"},
    {"sessions-and-searches-per-account", &ServerLimits::sessionsCreatedPerAccount,
     "relay sessions made or joined, and quick-match searches begun, per account"},
    {"sessions-and-searches-per-address", &ServerLimits::sessionsCreatedPerAddress,
     "relay sessions made or joined, and quick-match searches begun, per address"},
    {"relay-request-seconds", &ServerLimits::relayRequestSeconds,
     "seconds in which a relay connection must ask for a session"},
    {"left-match-wait-seconds", &ServerLimits::leftMatchWaitSeconds,
     "first wait before searching again after leaving a found quick match before it began, doubling each time"},
    {"longest-left-match-wait-seconds", &ServerLimits::longestLeftMatchWaitSeconds,
     "longest wait before searching again after leaving found quick matches"},
    {"failed-joins-per-account", &ServerLimits::failedJoinsPerAccount, "wrong join codes per account"},
    {"failed-joins-per-address", &ServerLimits::failedJoinsPerAddress, "wrong join codes per address"},
    {"unused-anonymous-account-days", &ServerLimits::unusedAnonymousAccountDays,
     "age at which an anonymous account used only in its first hour is removed"},
    {"session-token-days", &ServerLimits::sessionTokenDays, "days without use that end a session token"},
    {"database-bytes", &ServerLimits::databaseBytes, "size of the database file, 0 for no limit"},
    {"bug-reports-per-account", &ServerLimits::bugReportsPerAccount, "bug reports sent per account"},
    {"bug-reports-per-address", &ServerLimits::bugReportsPerAddress, "bug reports sent per address"},
    {"open-bug-reports-per-account", &ServerLimits::openBugReportsPerAccount,
     "bug reports of one account that are not resolved"},
    {"bug-report-bytes", &ServerLimits::bugReportBytes, "bytes of the bug reports kept, as the administrator's list"},
    {"alliances-founded-per-account", &ServerLimits::alliancesFoundedPerAccount, "alliances founded per account"},
    {"alliances-founded-per-address", &ServerLimits::alliancesFoundedPerAddress, "alliances founded per address"},
    {"chat-messages-per-address", &ServerLimits::chatMessagesPerAddress, "chat messages sent per address"},
    {"world-chat-messages-per-sender", &ServerLimits::worldChatMessagesPerSender,
     "newest world chat messages kept of each sender", 1},
    {"world-chat-messages", &ServerLimits::worldChatMessages, "newest world chat messages kept in all", 1},
    {"alliance-chat-messages-per-sender", &ServerLimits::allianceChatMessagesPerSender,
     "newest messages kept of each sender in each alliance's chat", 1},
    {"alliance-chat-messages", &ServerLimits::allianceChatMessages,
     "newest messages kept of each alliance's chat in all", 1},
    {"private-chat-messages-per-recipient", &ServerLimits::privateChatMessagesPerRecipient,
     "newest private messages kept of each sender to each recipient", 1},
};

// Lets 0 through, whatever its name says; where 0 will not do, as for a burst or a row with a
// least of 1, the caller checks that itself. The setting's name serves the message only.
double PositiveNumber(std::string_view text, std::string_view setting) {
    const std::optional<double> number = core::ParseDouble(text);
    if (!number || *number < 0)
        throw std::invalid_argument(fmt::format("--limit {} expects a number of at least 0.", setting));
    return *number;
}

/// A whole number that the member can hold; anything larger would wrap round.
template <class Whole>
Whole WholeNumber(std::string_view text, std::string_view setting) {
    // Going through a double loses nothing here, as the bound below keeps to numbers that a double
    // holds exactly.
    const double number = PositiveNumber(text, setting);
    // Beyond 2^53 a double no longer holds every whole number, and rounds up past the maximum of 64 bits.
    const double largest = std::min(static_cast<double>(std::numeric_limits<Whole>::max()), 0x1p53);
    // For an int the bound is 2147483647, for 64 bits it is 9007199254740992. So 2.5 fails the
    // first test and 2147483648 for an int fails the second. Both must come before the cast, since
    // converting a double that the target type cannot hold is undefined behaviour.
    if (number != std::floor(number) || number > largest) {
        throw std::invalid_argument(
            fmt::format("--limit {} expects a whole number from 0 to {}.", setting, static_cast<Whole>(largest)));
    }
    return static_cast<Whole>(number);
}

// Translates once and does not look up the result again, so a name that changes a second time
// needs its older rows in FormerNames pointed at the newest name.
std::string_view CurrentName(std::string_view name) {
    for (const auto& [former, current] : FormerNames) {
        if (name == former)
            return current;
    }
    // An unknown name passes through unchanged, for SetLimit to report. The view then still refers
    // to the caller's text and must not outlive it.
    return name;
}

// Writes a value in the form that SetLimit reads, so a Rate comes out as its burst, a slash and
// its seconds per token.
std::string ValueOf(const ServerLimits& limits, const Member& member) {
    return std::visit(
        [&](auto pointer) -> std::string {
            // The lambda is compiled once for each type of member, and if constexpr drops the
            // branch that would not compile for it: an int has no burst.
            const auto& value = limits.*pointer;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Rate>)
                return fmt::format("{}/{}", value.burst, value.secondsPerToken);
            else
                return fmt::format("{}", value);
        },
        member);
}

} // namespace

// Loosens what guards clients against each other, since here one player is behind every request.
// Members that are not set below keep their defaults, among them the numbers of threads and the
// total of connections.
ServerLimits ServerLimits::ForOnePlayer() {
    // With 0 seconds per token, RateLimiter fills the bucket to its burst at every look, so these
    // rates never refuse.
    constexpr Rate Plenty{1'000'000, 0};
    // This is 67108864 bytes, or 64 MiB.
    constexpr int64_t OnePlayersBugReportBytes = 64 * 1024 * 1024;
    ServerLimits limits;
    limits.accountsPerAddress = limits.signInsPerAddress = Plenty;
    limits.sessionsCreatedPerAccount = limits.sessionsCreatedPerAddress = Plenty;
    limits.failedJoinsPerAccount = limits.failedJoinsPerAddress = Plenty;
    limits.freeSignInFailures = 1'000'000;
    // The one address may use up the whole total. The number is copied, so raising the total with
    // SetLimit afterwards leaves this one behind unless it is set as well.
    limits.connectionsPerAddress = limits.connections;
    limits.connectionsOpenedPerAddress = Plenty;
    // With the share equal to the total, the check per address in HandshakeTurns can no longer
    // hold anything back; only the total does.
    limits.handshakesPerAddress = limits.handshakes;
    limits.waitingWritesPerAddress = limits.waitingSlowWorkPerAddress = limits.waitingReadsPerAddress = 1'000'000;
    limits.sessionsPerAccount = 1'000'000;
    // Both go to 0 together, so that neither the first wait nor the longest is left at its
    // default.
    limits.leftMatchWaitSeconds = limits.longestLeftMatchWaitSeconds = 0;
    limits.bugReportsPerAccount = limits.bugReportsPerAddress = Plenty;
    limits.alliancesFoundedPerAccount = limits.alliancesFoundedPerAddress = Plenty;
    // What chat keeps stays as it is: it takes nothing that a feed shows.
    limits.chatMessagesPerAddress = Plenty;
    // The store stays bounded, by its size alone, far above what one player writes: they may leave every report open.
    limits.bugReportBytes = OnePlayersBugReportBytes;
    limits.openBugReportsPerAccount = 1'000'000;
    limits.shortestComputerMatchSeconds = 0;
    limits.newAccountsOfOneAddressHours = 0;
    // A whole day, 86400 seconds.
    limits.relayRequestSeconds = 24 * 3600;
    // Its player's game may stand still a while, in a debugger or while its window is dragged.
    limits.relayUnreadOutputSeconds = 24 * 3600;
    // Its one player shares the upload with nobody.
    limits.answerBytesPerSecondPerAddress = 0;
    // Its player may come back after any time, with the session of back then.
    limits.sessionTokenDays = limits.unusedAnonymousAccountDays = 100 * 365;
    return limits;
}

// Changes one limit per call, so of two calls for the same name the later wins. The assignment is
// the last step of each branch, and a setting that throws leaves the limits as they were.
void SetLimit(ServerLimits& limits, std::string_view setting) {
    // For "handshakes=8" this is 10, which gives the name "handshakes" and the value "8". Without
    // an equals sign it is npos, and the whole text is taken as the name.
    const size_t equals = setting.find('=');
    const std::string_view name = CurrentName(setting.substr(0, equals));
    // The match is exact: case counts, and spaces around the name are not trimmed.
    const auto found = std::find_if(std::begin(Settings), std::end(Settings),
                                    [&](const Setting& candidate) { return candidate.name == name; });
    // Must stand before the value is cut out: npos + 1 wraps to 0, and the whole text would then
    // pass for the value. The name in the message is the current one, even if a former one was
    // given.
    if (equals == setting.npos || found == std::end(Settings))
        throw std::invalid_argument(fmt::format("--limit expects NAME=VALUE, and there is no limit \"{}\".", name));
    const std::string_view value = setting.substr(equals + 1);
    std::visit(
        [&](auto pointer) {
            // A reference into the caller's limits, so assigning to it sets the limit.
            auto& target = limits.*pointer;
            using Value = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Value, Rate>) {
                // The second number is the seconds for one token, not for the whole burst: "10/60"
                // allows ten at once and after that one more every 60 seconds.
                const size_t slash = value.find('/');
                if (slash == value.npos)
                    throw std::invalid_argument(fmt::format("--limit {} expects BURST/SECONDS, such as 10/60.", name));
                const double burst = PositiveNumber(value.substr(0, slash), name);
                // Less than one at once would refuse every request for ever.
                if (burst < 1)
                    throw std::invalid_argument(fmt::format("--limit {} expects a BURST of at least 1.", name));
                // The seconds are parsed before anything is assigned, so a bad second half does
                // not leave a new burst behind. 0 is accepted and makes the rate refill at once.
                target = {burst, PositiveNumber(value.substr(slash + 1), name)};
            } else if constexpr (std::is_integral_v<Value>) {
                // Serves int and int64_t members alike; the type of the member sets the upper
                // bound that is tried first.
                const Value number = WholeNumber<Value>(value, name);
                // The row's own range comes second: "handshakes=0" is a valid whole number but
                // below its least of 1, and with a total of 0 HandshakeTurns would never begin
                // one. "reading-threads=65" fails at the other end.
                if (number < found->least || number > found->most) {
                    throw std::invalid_argument(fmt::format("--limit {} expects a whole number from {} to {}.", name,
                                                            found->least, found->most));
                }
                target = number;
            } else {
                // Fractions are welcome here, and 0 is the only bound.
                target = PositiveNumber(value, name);
            }
        },
        found->member);
}

// Shows the values of the limits passed in, so it must be called after the last SetLimit to list
// what is in force. Former names do not appear, though SetLimit still reads them.
std::string DescribeLimits(const ServerLimits& limits) {
    std::string lines;
    for (const Setting& setting : Settings)
        lines += fmt::format("{}={}  ({})\n", setting.name, ValueOf(limits, setting.member), setting.meaning);
    return lines;
}

} // namespace zentara::server
