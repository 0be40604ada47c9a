#pragma once

#include "core/UtcTime.h"
#include "protocol/SignIn.h"
#include "server/WorkerPool.h"
#include "server/http/HttpServer.h"
#include "server/limits/ServerLimits.h"
#include "server/signin/Passwords.h"

#include <functional>
#include <memory>
#include <string>

namespace zentara::server {

struct ServerOptions {
    std::string dataFolder;
    ListenOptions listen;
    /// For the server inside the game's process: whoever signs in through Server::Address is super administrator,
    /// and the limits are those of ServerLimits::ForOnePlayer.
    bool builtIn = false;
    ServerLimits limits;
    /// Called from the server's threads, so it must be thread-safe.
    std::function<UtcTime()> now = UtcTime::SystemNow;
    PasswordCost passwordCost;
    /// How many threads read requests and answer the calls that only read. Writes, the relay and the log's
    /// checkpoints have a thread each besides.
    int servingThreads = 2;
};

/// A running server. It has its own threads and shares nothing with the one that made it.
class Server {
public:
    /// Listens once this returns. Throws if the database or the port cannot be opened.
    explicit Server(const ServerOptions& options);
    /// Finishes the call in progress and closes every connection.
    ~Server();

    const protocol::ServerAddress& Address() const;
    /// What its connections hold for their clients.
    const MemoryBudget& ClientMemory() const;
    /// Whether what the relay has decided still waits to be stored, for a reader of the database behind its back.
    bool IsStoring() const;
    WaitingCalls WaitingCallsOf(const std::string& address) const;
    /// Work that only reads, done on the reading threads in the address's turn as its calls are; false when as many
    /// of the address's wait as its calls may. So a tool or a test can take those threads as a long read would.
    [[nodiscard]] bool TryRead(const std::string& address, std::function<void()> job);

private:
    class Running;
    std::unique_ptr<Running> running_;
};

std::string DatabaseFileIn(const std::string& dataFolder);

/// Makes a player super administrator and answers their id. Works whether or not a server is running on the folder.
/// Throws if there is no database or no such player.
std::string GrantAdministrator(const std::string& dataFolder, const std::string& nameOrId);

/// For a process that does nothing but serve: large blocks, such as bodies and output that waits for a client, are
/// mapped on their own and go back to the system as soon as they are freed. Left to itself, the allocator raises that
/// threshold once such blocks are freed, and then keeps in its heaps whatever a flood of them made it take. Called
/// before the first thread starts. The game's own server does without: it holds little for its one player, and the
/// game's pictures would be mapped and unmapped anew each time.
void ReturnLargeBlocksAtOnce();

} // namespace zentara::server
