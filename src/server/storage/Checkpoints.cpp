#include "server/storage/Checkpoints.h"

#include "core/Log.h"
#include "server/storage/Database.h"

#include <chrono>

namespace zentara::server {

constexpr std::chrono::seconds OversizedLogRetry{1};

Checkpoints::Checkpoints(const std::string& file)
    : database_(std::make_unique<Database>(file)), thread_([this] { Work(); }) {}

Checkpoints::~Checkpoints() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void Checkpoints::Request() {
    {
        const std::lock_guard lock(mutex_);
        requested_ = true;
    }
    changed_.notify_one();
}

void Checkpoints::Work() {
    std::unique_lock lock(mutex_);
    bool logAtSize = true;
    for (;;) {
        const auto due = [this] { return requested_ || stopping_; };
        // A log left oversized after a flood is looked at again without a commit asking, as none may follow.
        if (logAtSize)
            changed_.wait(lock, due);
        else
            changed_.wait_for(lock, OversizedLogRetry, due);
        if (stopping_ && !requested_)
            return;
        requested_ = false;
        lock.unlock();
        try {
            logAtSize = database_->Checkpoint();
        } catch (...) {
            Log::Unhandled("checkpoint", std::current_exception());
        }
        lock.lock();
    }
}

} // namespace zentara::server
