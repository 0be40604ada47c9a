#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zentara::server {

/// A few threads for work that would stall the serving and writing threads.
class WorkerPool {
public:
    WorkerPool(int threadCount, size_t maxWaiting);
    /// Waits for running jobs and drops the waiting ones.
    ~WorkerPool();

    /// False when too many jobs are waiting already. An exception that escapes a job is logged.
    [[nodiscard]] bool TryAdd(std::function<void()> job);

private:
    void Work();

    size_t maxWaiting_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace zentara::server
