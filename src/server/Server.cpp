#include "server/Server.h"

#include "core/Files.h"
#include "core/Log.h"
#include "protocol/Secrets.h"
#include "server/Dispatcher.h"
#include "server/matches/Relay.h"
#include "server/signin/Logins.h"
#include "server/storage/Migrations.h"
#include "server/storage/StorageHealth.h"

namespace zentara::server {
namespace {

constexpr int TickCheckMilliseconds = 250;

std::string PrepareDatabaseFile(const std::string& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error)
        throw core::FileError(fmt::format("Cannot create {}: {}", dataFolder, error.message()));
    return DatabaseFileIn(dataFolder);
}

ListenOptions WithCaps(ListenOptions listen, const ServerLimits& limits) {
    listen.connectionsPerAddress = limits.connectionsPerAddress;
    listen.connections = limits.connections;
    return listen;
}

void PrepareSchema(Database& database, const std::string& dataFolder) {
    try {
        Migrate(database);
    } catch (...) {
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
    explicit Running(const ServerOptions& options)
        : limits_(options.builtIn ? ServerLimits::ForOnePlayer() : options.limits),
          database_(PrepareDatabaseFile(options.dataFolder)),
          http_(WithCaps(options.listen, limits_), std::bind_front(&Dispatcher::Handle, &dispatcher_)),
          dispatcher_(database_, memory_, options.now, std::bind_front(&HttpServer::Post, &http_)),
          relay_(database_, memory_, options.now), address_{http_.Url(), options.builtIn ? protocol::NewSecret() : ""} {
        PrepareSchema(database_, options.dataFolder);
        database_.LimitSize(limits_.databaseBytes);
        memory_.Get<SignInSettings>() = {options.passwordCost, address_.ownerKey};
        memory_.Get<ServerLimits>() = limits_;
        if (!http_.ListensOnLoopback() && options.listen.tlsCertificateFile.empty())
            Log::Warning("[SERVER] Without TLS, games on other machines can connect only through an HTTPS proxy.");

        dispatcher_.TickIfDue();
        http_.Repeat(TickCheckMilliseconds, [this] { dispatcher_.TickIfDue(); });
        relay_.ReopenRooms();
        http_.ServeWebSockets(protocol::RelayPath, relay_);
        http_.Repeat(TickCheckMilliseconds, [this] { relay_.TickIfDue(); });
        thread_ = std::thread([this] { http_.Run(); });
    }

    ~Running() {
        http_.Stop();
        thread_.join();
    }

    const protocol::ServerAddress& Address() const { return address_; }

private:
    ServerLimits limits_;
    Database database_;
    HttpServer http_;
    // These three may hold connections, so they end before the HTTP server does.
    ServerMemory memory_;
    Dispatcher dispatcher_;
    Relay relay_;
    protocol::ServerAddress address_;
    std::thread thread_;
};

Server::Server(const ServerOptions& options) : running_(std::make_unique<Running>(options)) {}

Server::~Server() = default;

const protocol::ServerAddress& Server::Address() const {
    return running_->Address();
}

std::string DatabaseFileIn(const std::string& dataFolder) {
    return core::Path(dataFolder) / "zentara.sqlite3";
}

std::string GrantAdministrator(const std::string& dataFolder, const std::string& nameOrId) {
    if (!core::FileExists(DatabaseFileIn(dataFolder)))
        throw core::FileError(fmt::format("There is no server database in {}.", dataFolder));
    Database database(DatabaseFileIn(dataFolder));
    Migrate(database);

    Transaction transaction(database);
    const std::optional<Player> player = FindPlayerByIdOrName(database, nameOrId);
    if (!player || player->isBot)
        throw std::runtime_error(fmt::format("No player has the name or id \"{}\".", nameOrId));
    MakeSuperAdministrator(database, player->id);
    transaction.Commit();
    return player->id;
}

} // namespace zentara::server
