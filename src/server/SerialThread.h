#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zentara::server {

/// One thread that does what it is handed, in the order handed, and some periodic work in between.
/// Whatever only it touches needs no lock.
class SerialThread {
public:
    using Job = std::function<void()>;

    /// `repeated` runs about every `interval`, first right after the start.
    SerialThread(std::string name, std::chrono::milliseconds interval, Job repeated);
    ~SerialThread();

    void Start();
    /// Finishes the job at hand and ends the thread. The jobs still waiting, and any handed in later, are dropped
    /// with this object.
    void Stop();

    /// From any thread. An exception that escapes a job is logged.
    void Post(Job job);
    bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
    /// Whether jobs wait behind the one at hand.
    bool HasWaitingJobs();

private:
    void Work();
    void RunLogged(const Job& job) const;

    std::string name_;
    std::chrono::milliseconds interval_;
    Job repeated_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace zentara::server
