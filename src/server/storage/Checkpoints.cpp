#include "server/storage/Checkpoints.h"

#include "core/Log.h"
#include "server/storage/Database.h"

namespace zentara::server {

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
    for (;;) {
        changed_.wait(lock, [this] { return requested_ || stopping_; });
        if (!requested_)
            return;
        requested_ = false;
        lock.unlock();
        try {
            database_->Checkpoint();
        } catch (...) {
            Log::Unhandled("checkpoint", std::current_exception());
        }
        lock.lock();
    }
}

} // namespace zentara::server
