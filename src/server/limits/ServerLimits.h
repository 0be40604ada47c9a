#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentara::server {

/// A rate: so many at once, then one more every so many seconds.
struct Rate {
    double burst = 1;
    double secondsPerToken = 1;
};

/// What one client may take of the server. Every member can be set with `--limit NAME=VALUE`.
struct ServerLimits {
    /// New accounts (anonymous, user name or first use of a player account) per client address.
    Rate accountsPerAddress{10, 60};
    /// Sign-ins with a password per client address, right or wrong, also those of the sign-in page.
    Rate signInsPerAddress{30, 2};
    /// Failed sign-ins of one user name from one address before each attempt must wait.
    int freeSignInFailures = 5;

    /// Open connections of one address, and of all; the total stays below the process's file limit. A connection has
    /// one call under way at most, so the total also bounds the jobs waiting in all for the reading threads and for
    /// each kind of worker.
    int connectionsPerAddress = 256;
    int connections = 20'000;
    /// New connections per address: a game keeps its connections open and opens a few a minute, so only a flood meets
    /// this. One past it is closed before anything of it is read, and before any TLS work.
    Rate connectionsOpenedPerAddress{256, 0.05};
    /// TLS handshakes under way of one address, and of all; the others wait, the addresses taking turns.
    int handshakesPerAddress = 4;
    int handshakes = 64;
    /// Seconds for which a handshake keeps its place; one whose client takes longer goes on without it, so that
    /// clients that stop halfway hold no place for long.
    double handshakeTurnSeconds = 1;
    /// Calls that write of one address waiting for the writing thread; more are refused until some are done. Each
    /// connection has one call under way at most, so this holds where the connections of an address are raised.
    int waitingWritesPerAddress = 256;
    /// Slow work of one address's calls (password hashes and checks, webhooks) waiting for the workers of its kind;
    /// a call whose slow work finds so many waiting is refused.
    int waitingSlowWorkPerAddress = 256;
    /// Calls that read, and relay session checks, of one address waiting for the reading threads; more are refused.
    /// The addresses take turns on those threads whatever this is: it bounds what a flood holds there.
    int waitingReadsPerAddress = 64;
    /// Bytes of one relay connection's messages that may wait for the relay's thread; past it the connection is not
    /// read until the relay has caught up, so that a flood waits in its sender's socket.
    int64_t relayWaitingBytesPerConnection = 256 << 10;
    /// Bytes of output that may wait unread for one relay connection; past it the connection is closed, whatever
    /// `relayUnreadOutputSeconds` says, so that a client that reads slower than its session sends holds no more.
    int64_t relayUnreadOutputBytesPerConnection = int64_t{8} << 20;
    /// Background jobs that calls and the periodic work start, which belong to no client, waiting for the background
    /// threads; one more is dropped with a line in the log.
    int waitingBackgroundJobs = 256;

    /// Threads that take new connections off the listen queue, each at a door of its own to the one listening socket.
    /// One alone turns away fewer connections a second than two threads of one client can open; a few keep up on a busy
    /// machine, and wait without cost.
    int acceptingThreads = 4;
    /// Threads besides the serving and accepting ones: for the calls that only read and the relay's session checks, for
    /// new password hashes, for password checks, and for webhooks and background jobs.
    int readingThreads = 4;
    int passwordHashingThreads = 2;
    /// Password checks come in bursts, as when many players return at once; with four, a sign-in that comes in the
    /// first round of one waits for a check of at most a quarter of the addresses in it.
    int passwordCheckingThreads = 4;
    int backgroundThreads = 2;
    /// Of a request's head (request line and fields), and of its target alone.
    int headBytes = 8 * 1024;
    int targetBytes = 8 * 1024;
    /// What the server holds for all its clients together: output waiting to be read, bodies being read.
    int64_t clientMemoryBytes = int64_t{256} << 20;
    /// Seconds in which a relay connection takes nothing of what waits for it, after which it is closed.
    double relayUnreadOutputSeconds = 10;
    /// Bytes of answers sent to one address a second, and what an address that was quiet may be sent at once beyond
    /// that; past them its answers wait, and its connections are not read meanwhile. 0 for no limit. A player's game
    /// draws about 0.8 MB when its player opens the alliance panel, looks at an alliance, joins and leaves it, with 307
    /// alliances at their longest texts.
    int64_t answerBytesPerSecondPerAddress = int64_t{8} << 20;
    int64_t answerBurstBytesPerAddress = int64_t{8} << 20;

    /// A result against a computer player counts only this long after the match was registered.
    double shortestComputerMatchSeconds = 60;
    /// Two accounts made from one address within so many hours of now play each other unranked.
    double newAccountsOfOneAddressHours = 24;

    /// Relay sessions open at once per account, hosted or joined; a new one ends the oldest.
    int sessionsPerAccount = 4;
    /// Relay sessions created or joined, and quick-match searches begun, per account and per address.
    Rate sessionsCreatedPerAccount{20, 10};
    Rate sessionsCreatedPerAddress{30, 10};
    /// Seconds from a relay connection's opening to its session request, after which it is closed.
    double relayRequestSeconds = 5;
    /// The wait before an account and an address that left a quick match found for them before it began may search
    /// again: this much the first time, twice the last one each time after, at most the longest; a match played ends
    /// it.
    double leftMatchWaitSeconds = 5;
    double longestLeftMatchWaitSeconds = 300;
    /// Join codes that match no session, per account and per address.
    Rate failedJoinsPerAccount{5, 12};
    Rate failedJoinsPerAddress{10, 12};

    /// An anonymous account seen only in its first hour is removed after so many days.
    double unusedAnonymousAccountDays = 7;
    /// A session token ends after so many days without use.
    double sessionTokenDays = 30;

    /// Of the database file; 0 for as much as the disk holds.
    int64_t databaseBytes = 0;

    /// Bug reports sent per account and per address.
    Rate bugReportsPerAccount{5, 720};
    Rate bugReportsPerAddress{20, 180};
    /// Bug reports of one account that are not resolved yet.
    int openBugReportsPerAccount = 10;
    /// Bytes of the bug reports kept, until an administrator deletes some: their texts and a share for each report, so
    /// that the administrator's list of them stays about this size. A report takes about 1.5 kB, at most about 33 kB.
    int64_t bugReportBytes = 4 * 1024 * 1024;

    /// Alliances founded per account and per address.
    Rate alliancesFoundedPerAccount{2, 1800};
    Rate alliancesFoundedPerAddress{5, 720};
    /// Chat messages sent per address, beside the pause of each account between its messages.
    Rate chatMessagesPerAddress{20, 1};
    /// Chat kept: the newest messages of each sender in world chat and in each alliance's chat, of each sender to each
    /// recipient, and of world chat in all. A feed shows a channel's newest 100 without those of the reader's blocked
    /// senders, at most 100; so it never reaches back past a sender's newest 100 in a channel, nor past world chat's
    /// newest 100 + 100 * 100, and the defaults take nothing that a feed shows.
    int worldChatMessagesPerSender = 100;
    int worldChatMessages = 10'100;
    int allianceChatMessagesPerSender = 100;
    /// Of each alliance's chat in all, which former members' messages would grow without it: as world chat's.
    int allianceChatMessages = 10'100;
    int privateChatMessagesPerRecipient = 100;

    /// For the server inside the game, whose one player must never meet a limit.
    static ServerLimits ForOnePlayer();
};

/// Sets one member from "NAME=VALUE"; a rate is "BURST/SECONDS". Throws std::invalid_argument for anything else.
void SetLimit(ServerLimits& limits, std::string_view setting);
/// One line per setting: its name, its value and what it limits.
std::string DescribeLimits(const ServerLimits& limits);

} // namespace zentara::server
