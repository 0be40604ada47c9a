#include "server/WorkerPool.h"

#include "core/Log.h"

namespace zentara::server {

WorkerPool::WorkerPool(int threadCount, size_t maxWaiting) : maxWaiting_(maxWaiting) {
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

bool WorkerPool::TryAdd(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    if (waiting_.size() >= maxWaiting_)
        return false;
    waiting_.push_back(std::move(job));
    changed_.notify_one();
    return true;
}

void WorkerPool::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;
        const std::function<void()> job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        try {
            job();
        } catch (...) {
            Log::Unhandled("server job", std::current_exception());
        }
    }
}

} // namespace zentara::server
