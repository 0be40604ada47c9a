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

private:
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

/// One transaction on the serving thread: a call, or a piece of periodic work.
class Context {
public:
    using Job = std::function<void()>;

    Context(Database& database, UtcTime time, ServerMemory& memory) : db(database), now(time), memory_(memory) {}

    Database& db;
    const UtcTime now;
    /// Of a call or relay request: the network it came from (HttpRequest::clientAddress). Else empty.
    std::string clientAddress;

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
    std::vector<Job> jobs_;
};

} // namespace zentara::server
