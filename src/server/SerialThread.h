#pragma once

#include "server/limits/FairQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zentara::server {

/// One thread that does what it is handed and some periodic work in between. What one client hands in is done in
/// the order handed; clients take turns in rounds (FairQueue), as on the worker pools, so that none waits behind the
/// backlog of another.
/// Whatever only it touches needs no lock.
class SerialThread {
public:
    using Job = std::function<void()>;

    /// `repeated` runs about every `interval`, first right after the start.
    SerialThread(std::string name, std::chrono::milliseconds interval, Job repeated);
    ~SerialThread();

    void Start();
    /// Finishes the job at hand and those handed ahead, and ends the thread. The other jobs still waiting, and any
    /// handed in later, are dropped with this object.
    void Stop();

    /// From any thread. An exception that escapes a job is logged. Without a client, jobs are done in the order
    /// handed, as those of one client.
    void Post(Job job) { Post({}, std::move(job)); }
    void Post(const std::string& client, Job job);
    /// False, and nothing is done, when `mostWaiting` jobs of the client wait already.
    [[nodiscard]] bool TryPost(const std::string& client, Job job, size_t mostWaiting);
    /// From any thread: done before every job that waits, after those handed in the same way earlier, and before the
    /// thread stops. For short work whose amount is bounded elsewhere, which later jobs must find done.
    void PostAhead(Job job);
    bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
    /// Whether jobs wait behind the one at hand.
    bool HasWaitingJobs();
    /// The jobs of the client that wait, not counting the one at hand.
    size_t WaitingOf(const std::string& client);

private:
    void Work();
    void RunLogged(const Job& job) const;

    std::string name_;
    std::chrono::milliseconds interval_;
    Job repeated_;
    std::mutex mutex_;
    std::condition_variable changed_;
    FairQueue jobs_;
    std::deque<Job> ahead_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace zentara::server
