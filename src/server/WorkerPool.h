#pragma once

#include "server/limits/FairQueue.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zentara::server {

/// What of one client waits for a thread of the server, not counting what is at hand.
struct WaitingCalls {
    /// For the reading threads: calls that read and session checks.
    size_t reads = 0;
    /// For the writing thread: calls and the rest of calls after their slow work.
    size_t writes = 0;
    /// For the workers of slow work, such as password checks.
    size_t slowWork = 0;
};

/// A few threads for work that would stall the serving and writing threads. The clients take turns in rounds
/// (FairQueue), one that comes with nothing waiting at the end of the round under way, so that a client's job waits
/// for at most one job of each other client that has work waiting, however many those have handed in or however often
/// they come back; what one client hands in is begun in the order handed.
class WorkerPool {
public:
    using Job = FairQueue::Job;

    /// At most `mostWaitingInAll` jobs wait, whoever handed them in.
    WorkerPool(int threadCount, size_t mostWaitingInAll);
    /// Waits for running jobs and drops the waiting ones.
    ~WorkerPool();

    /// False, and nothing is done, when `mostWaiting` jobs of the client wait already, or the most of all. An exception
    /// that escapes a job is logged.
    [[nodiscard]] bool TryAdd(const std::string& client, Job job, size_t mostWaiting);
    /// The jobs of the client that wait for a thread.
    size_t WaitingOf(const std::string& client);

private:
    void Work();

    size_t mostWaitingInAll_;
    std::mutex mutex_;
    std::condition_variable changed_;
    FairQueue waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace zentara::server
