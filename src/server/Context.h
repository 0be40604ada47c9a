#pragma once

#include "core/Random.h"
#include "core/UtcTime.h"
#include "server/storage/Database.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace zentara::server {

/// What the areas of one server keep between calls without storing it: one object of each type asked for.
class ServerMemory {
public:
    template <class State>
    State& Get() {
        std::shared_ptr<void>& slot = states_[typeid(State)];
        if (!slot)
            slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

    /// Makes `state` the one of its type here too, for what the server's threads share; it must guard itself.
    template <class State>
    void Share(std::shared_ptr<State> state) {
        states_[typeid(State)] = std::move(state);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

/// One transaction: a call, or a piece of periodic work.
class Context {
public:
    using Job = std::function<void()>;
    using Write = std::function<void(Database&)>;

    /// A context that `reads` may not write; its memory is that of its thread.
    Context(Database& database, UtcTime time, ServerMemory& memory, bool reads = false)
        : db(database), now(time), memory_(memory), reads_(reads) {}

    Database& db;
    const UtcTime now;
    /// Of a call or relay request: the network it came from (HttpRequest::clientAddress). Else empty.
    std::string clientAddress;

    /// For bookkeeping that need not be part of the call, such as when a player was last seen: done at once when the
    /// context may write, else after it, in a transaction of its own on the writing thread, before the answer goes.
    void WriteSoon(Write write) {
        if (reads_)
            writes_.push_back(std::move(write));
        else
            write(db);
    }
    std::vector<Write> TakeWrites() { return std::move(writes_); }

    /// The server's one `State`. Unlike the database it is neither rolled back nor kept over a restart.
    template <class State>
    State& Memory() {
        return memory_.Get<State>();
    }

    /// Neither is fit for a secret.
    std::string NewId() { return Memory<core::IdSource>().NewId(); }
    core::Random& Random() { return Memory<SeededRandom>().source; }

    /// Runs `job` on a worker thread if this transaction commits. It must not touch the database or the memory.
    void AfterCommit(Job job) { jobs_.push_back(std::move(job)); }
    std::vector<Job> TakeJobs() { return std::move(jobs_); }

private:
    struct SeededRandom {
        core::SeededRandom source = core::SeededRandom::FromEntropy();
    };

    ServerMemory& memory_;
    bool reads_;
    std::vector<Job> jobs_;
    std::vector<Write> writes_;
};

} // namespace zentara::server
