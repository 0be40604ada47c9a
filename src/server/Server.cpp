/*
 * Assembles the running server from its parts: the database, the HTTP server, the dispatcher for
 * calls and the relay for web sockets. Server only forwards to Running, whose constructor opens
 * and migrates the database, fills the memory the threads share, sets up the dispatcher and the
 * relay, and only then starts the thread that serves. Requests go from the HTTP server to the
 * dispatcher, and the relay hands its records to the dispatcher to be stored. The order of
 * Running's members matters, as it decides what exists when a part is built and what is still
 * there when it ends. Granting an administrator works on the database file directly, without a
 * Running.
 */
#include "server/Server.h"

#include "core/Files.h"
#include "core/Log.h"
#include "protocol/Secrets.h"
#include "server/Dispatcher.h"
#include "server/community/WorldChatCache.h"
#include "server/limits/DoublingWait.h"
#include "server/matches/RelayThread.h"
#include "server/matches/RoomBoard.h"
#include "server/rankings/RankIndex.h"
#include "server/signin/Logins.h"
#include "server/storage/Checkpoints.h"
#include "server/storage/Migrations.h"
#include "server/storage/StorageHealth.h"

#include <malloc.h>

namespace zentara::server {
namespace {

std::string PrepareDatabaseFile(const std::string& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    // A folder that exists already is no error, so only a real failure ends up here.
    if (error)
        throw core::FileError(fmt::format("Cannot create {}: {}", dataFolder, error.message()));
    return DatabaseFileIn(dataFolder);
}

ListenOptions WithCaps(ListenOptions listen, const ServerLimits& limits) {
    listen.connectionsPerAddress = limits.connectionsPerAddress;
    listen.connections = limits.connections;
    listen.connectionsOpenedPerAddress = limits.connectionsOpenedPerAddress;
    listen.handshakesPerAddress = limits.handshakesPerAddress;
    listen.handshakes = limits.handshakes;
    // Seconds become milliseconds, capped at 1e9 so that the conversion fits an int, which ends at
    // 2,147,483,647: 5 seconds give 5000, and 3,000,000 seconds give 1e9 instead of overflowing.
    listen.handshakeTurnMilliseconds = static_cast<int>(std::min(limits.handshakeTurnSeconds * 1000, 1e9));
    listen.head = {static_cast<size_t>(limits.headBytes), static_cast<size_t>(limits.targetBytes)};
    listen.clientMemoryBytes = static_cast<size_t>(limits.clientMemoryBytes);
    listen.unreadOutputMilliseconds = static_cast<int>(std::min(limits.relayUnreadOutputSeconds * 1000, 1e9));
    listen.webSocketWaitingBytes = static_cast<size_t>(limits.relayWaitingBytesPerConnection);
    listen.webSocketUnreadBytes = static_cast<size_t>(limits.relayUnreadOutputBytesPerConnection);
    listen.acceptingThreads = limits.acceptingThreads;
    listen.answerBytesPerSecondPerAddress = limits.answerBytesPerSecondPerAddress;
    listen.answerBurstBytesPerAddress = limits.answerBurstBytesPerAddress;
    return listen;
}

void PrepareSchema(Database& database, const std::string& dataFolder) {
    try {
        Migrate(database);
    } catch (...) {
        // Only storage failures get the advice below; anything else, such as a schema version that
        // Migrate refuses, keeps its own message unless it counts as one.
        if (!IsStorageFailure(std::current_exception()))
            throw;
        throw std::runtime_error(fmt::format("Cannot prepare the database in {}: the disk is full, failing or not"
                                             " writable. Free some space or fix the folder's rights, then start again.",
                                             dataFolder));
    }
}

} // namespace

class Server::Running {
public:
    // The initializers run in the order the members are declared. The HTTP server's callback uses
    // dispatcher_, which is still empty at this point; that works because serving starts only at
    // the end of the body.
    explicit Running(const ServerOptions& options)
        : limits_(options.builtIn ? ServerLimits::ForOnePlayer() : options.limits),
          file_(PrepareDatabaseFile(options.dataFolder)), checkpoints_(file_),
          database_(OpenPrepared(file_, options.dataFolder, WritingConnection())),
          http_(WithCaps(options.listen, limits_),
                [this](HttpRequest request, Responder respond) {
                    dispatcher_->Handle(std::move(request), std::move(respond));
                }),
          address_{http_.Url(), options.builtIn ? protocol::NewSecret() : ""} {
        database_->LimitSize(limits_.databaseBytes);
        // Has to come before ranks_ is used through this memory and before the dispatcher is built
        // on it.
        ShareBetweenThreads(memory_);
        memory_.Get<SignInSettings>() = {options.passwordCost, address_.ownerKey};
        // Read before the first call, which would otherwise wait for it.
        ranks_->CatchUp(*database_);
        if (!http_.ListensOnLoopback() && options.listen.tlsCertificateFile.empty())
            Log::Warning("[SERVER] Without TLS, games on other machines can connect only through an HTTPS proxy.");

        const auto share = std::bind_front(&Running::ShareBetweenThreads, this);
        // Both the dispatcher and the relay receive this function, so that they can put the same
        // shared objects into further memories of their own.
        dispatcher_.emplace(*database_, memory_, options.now, file_, share);
        relay_.emplace(file_, options.now, board_, share,
                       [this](UtcTime at, Relay::Record record, Dispatcher::Outcome outcome) {
                           dispatcher_->Store(at, std::move(record), std::move(outcome));
                       });
        http_.ServeWebSockets(protocol::RelayPath, *relay_,
                              [this](HttpRequest request, HttpServer::UpgradeVerdict verdict) {
                                  dispatcher_->CheckSession(std::move(request), std::move(verdict));
                              });
        // Last, since from here on requests can arrive and reach the dispatcher and the relay.
        thread_ = std::thread([this, threads = options.servingThreads] { http_.Run(threads); });
    }

    ~Running() {
        // Serving has to end before the join, which waits for Run to return. After that the
        // members go in reverse order: the relay before the dispatcher it stores through, and both
        // before the memory and the database.
        http_.Stop();
        thread_.join();
    }

    const protocol::ServerAddress& Address() const { return address_; }
    const MemoryBudget& ClientMemory() const { return http_.ClientMemory(); }
    bool IsStoring() const { return dispatcher_->IsStoring(); }
    WaitingCalls WaitingCallsOf(const std::string& address) { return dispatcher_->WaitingOf(address); }
    bool TryRead(const std::string& address, std::function<void()> job) {
        return dispatcher_->TryRead(address, std::move(job));
    }

private:
    static std::unique_ptr<Database> OpenPrepared(const std::string& file, const std::string& dataFolder,
                                                  ConnectionOptions options) {
        auto database = std::make_unique<Database>(file, std::move(options));
        PrepareSchema(*database, dataFolder);
        return database;
    }

    ConnectionOptions WritingConnection() {
        // The callback keeps this and uses checkpoints_, which is therefore declared before
        // database_: built earlier and destroyed later.
        return {.checkpointDue = [this] { checkpoints_.Request(); }};
    }

    /// What the writing thread, the relay and the reading connections hold in common.
    void ShareBetweenThreads(ServerMemory& memory) const {
        // The limits are copied into each memory, while the objects below are shared by pointer,
        // so a change to one of those is seen by all.
        memory.Get<ServerLimits>() = limits_;
        memory.Share(health_);
        memory.Share(board_);
        memory.Share(ranks_);
        memory.Share(worldChat_);
        memory.Share(recentAccounts_);
        memory.Share(leavingWaits_);
    }

    // Comes first because the initializer of http_ reads it; likewise file_ has to precede
    // checkpoints_ and database_.
    const ServerLimits limits_;
    std::string file_;
    Checkpoints checkpoints_;
    std::unique_ptr<Database> database_;
    std::shared_ptr<StorageHealth> health_ = std::make_shared<StorageHealth>();
    std::shared_ptr<RoomBoard> board_ = std::make_shared<RoomBoard>();
    std::shared_ptr<RankIndex> ranks_ = std::make_shared<RankIndex>();
    std::shared_ptr<WorldChatCache> worldChat_ = std::make_shared<WorldChatCache>();
    std::shared_ptr<RecentAccounts> recentAccounts_ = std::make_shared<RecentAccounts>();
    std::shared_ptr<LeavingWaits> leavingWaits_ = std::make_shared<LeavingWaits>();
    HttpServer http_;
    // These may hold connections, so they end before the HTTP server does.
    ServerMemory memory_;
    protocol::ServerAddress address_;
    std::optional<Dispatcher> dispatcher_;
    std::optional<RelayThread> relay_;
    std::thread thread_;
};

Server::Server(const ServerOptions& options) : running_(std::make_unique<Running>(options)) {}

// Defined here, where Running is complete, as the unique_ptr needs that to delete it.
Server::~Server() = default;

const protocol::ServerAddress& Server::Address() const {
    return running_->Address();
}

const MemoryBudget& Server::ClientMemory() const {
    return running_->ClientMemory();
}

bool Server::IsStoring() const {
    return running_->IsStoring();
}

WaitingCalls Server::WaitingCallsOf(const std::string& address) const {
    return running_->WaitingCallsOf(address);
}

bool Server::TryRead(const std::string& address, std::function<void()> job) {
    return running_->TryRead(address, std::move(job));
}

std::string DatabaseFileIn(const std::string& dataFolder) {
    return core::Path(dataFolder) / "zentara.sqlite3";
}

std::string GrantAdministrator(const std::string& dataFolder, const std::string& nameOrId) {
    // Checked first, so that a mistyped folder is reported as such and not as an unknown player.
    if (!core::FileExists(DatabaseFileIn(dataFolder)))
        throw core::FileError(fmt::format("There is no server database in {}.", dataFolder));
    Database database(DatabaseFileIn(dataFolder));
    // The database may come from an older server, and the search below expects the current tables.
    Migrate(database);

    Transaction transaction(database);
    const std::optional<Player> player = FindPlayerByIdOrName(database, nameOrId);
    // A bot is reported just like a name nobody has, and the exception leaves before the commit.
    if (!player || player->isBot)
        throw std::runtime_error(fmt::format("No player has the name or id \"{}\".", nameOrId));
    MakeSuperAdministrator(database, player->id);
    transaction.Commit();
    return player->id;
}

void ReturnLargeBlocksAtOnce() {
    // The allocator's own first threshold, kept from moving.
    constexpr int LargeBlockBytes = 128 * 1024;
    // In glibc, setting the threshold also turns off its automatic growth, which would otherwise
    // follow the size of freed blocks. Requests from 131,072 bytes up then normally keep getting a
    // mapping of their own, which goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

} // namespace zentara::server
