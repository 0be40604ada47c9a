/*
 * Runs jobs one at a time on a thread of its own, between runs of a periodic job. Other threads
 * put jobs into one of two queues under the mutex and wake the worker, which empties the queue of
 * jobs handed ahead before it takes the next turn from the fair one. Start comes first, and Stop,
 * which the destructor calls too, waits for the worker to end.
 */
#include "server/SerialThread.h"

#include "core/Log.h"

namespace zentara::server {

SerialThread::SerialThread(std::string name, std::chrono::milliseconds interval, Job repeated)
    : name_(std::move(name)), interval_(interval), repeated_(std::move(repeated)) {}

SerialThread::~SerialThread() {
    Stop();
}

void SerialThread::Start() {
    thread_ = std::thread([this] { Work(); });
}

void SerialThread::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    // False when the thread was never started or has been joined already, so a second Stop does no
    // harm.
    if (thread_.joinable())
        thread_.join();
}

void SerialThread::Post(const std::string& client, Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.Push(client, std::move(job));
    }
    changed_.notify_one();
}

bool SerialThread::TryPost(const std::string& client, Job job, size_t mostWaiting) {
    {
        const std::lock_guard lock(mutex_);
        if (!jobs_.TryPush(client, std::move(job), mostWaiting))
            return false;
    }
    changed_.notify_one();
    return true;
}

void SerialThread::PostAhead(Job job) {
    {
        const std::lock_guard lock(mutex_);
        ahead_.push_back(std::move(job));
    }
    changed_.notify_one();
}

bool SerialThread::HasWaitingJobs() {
    const std::lock_guard lock(mutex_);
    return !ahead_.empty() || !jobs_.IsEmpty();
}

size_t SerialThread::WaitingOf(const std::string& client) {
    const std::lock_guard lock(mutex_);
    return jobs_.WaitingOf(client);
}

void SerialThread::Work() {
    auto repeatAt = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    for (;;) {
        // Checked before each job, so a long backlog cannot keep the periodic work from its turn.
        if (std::chrono::steady_clock::now() >= repeatAt) {
            lock.unlock();
            RunLogged(repeated_);
            repeatAt = std::chrono::steady_clock::now() + interval_;
            lock.lock();
        }
        // What was handed ahead has been promised to whoever handed it, and is short: it is done before the end.
        if (stopping_ && ahead_.empty())
            return;
        if (ahead_.empty() && jobs_.IsEmpty()) {
            // Wakes for a job, for the stop or when the periodic work is due; the loop then
            // decides afresh which it was.
            changed_.wait_until(lock, repeatAt, [this] { return stopping_ || !ahead_.empty() || !jobs_.IsEmpty(); });
            continue;
        }
        Job job;
        if (!ahead_.empty()) {
            job = std::move(ahead_.front());
            ahead_.pop_front();
        } else {
            job = jobs_.Pop();
        }
        // Jobs run without the lock, so they can post further jobs themselves and do not hold up
        // other threads that post.
        lock.unlock();
        RunLogged(job);
        lock.lock();
    }
}

void SerialThread::RunLogged(const Job& job) const {
    try {
        job();
    } catch (...) {
        Log::Unhandled(name_.c_str(), std::current_exception());
    }
}

} // namespace zentara::server
