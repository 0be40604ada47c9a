/*
 * Runs jobs on a fixed set of threads that share one queue and one stop flag, both guarded by
 * mutex_. TryAdd queues a job and wakes one thread, and Work takes it out and runs it.
 */
#include "server/WorkerPool.h"

#include "core/Log.h"

namespace zentara::server {

WorkerPool::WorkerPool(int threadCount, size_t mostWaitingInAll) : mostWaitingInAll_(mostWaitingInAll) {
    for (int i = 0; i < threadCount; ++i)
        threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

bool WorkerPool::TryAdd(const std::string& client, Job job, size_t mostWaiting) {
    {
        const std::lock_guard lock(mutex_);
        if (waiting_.Size() >= mostWaitingInAll_ || !waiting_.TryPush(client, std::move(job), mostWaiting))
            return false;
    }
    changed_.notify_one();
    return true;
}

size_t WorkerPool::WaitingOf(const std::string& client) {
    const std::lock_guard lock(mutex_);
    return waiting_.WaitingOf(client);
}

void WorkerPool::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !waiting_.IsEmpty(); });
        // Tested before the queue is read, which is how the destructor drops the jobs that still
        // wait.
        if (stopping_)
            return;
        const Job job = waiting_.Pop();
        // The job runs without the lock, or no other thread could take or add work meanwhile.
        lock.unlock();
        try {
            job();
        } catch (...) {
            Log::Unhandled("server job", std::current_exception());
        }
    }
}

} // namespace zentara::server
