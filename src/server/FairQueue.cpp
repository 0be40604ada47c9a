#include "server/FairQueue.h"

#include <algorithm>

namespace zentara::server {

void FairQueue::Push(const std::string& client, Job job) {
    if (clients_.size() >= forgetAtSize_)
        ForgetIdleClients();
    Client& waiting = clients_[client];
    if (waiting.jobs.empty()) {
        if (waiting.lastRound < round_) {
            const size_t at = newcomers_ == Newcomers::First ? 0 : freshTurns_;
            turns_.insert(turns_.begin() + static_cast<std::ptrdiff_t>(at), Turn{client, round_});
            ++freshTurns_;
        } else {
            // It has had its job of this round.
            turns_.push_back({client, round_ + 1});
        }
    }
    waiting.jobs.push_back(std::move(job));
    ++size_;
}

bool FairQueue::TryPush(const std::string& client, Job job, size_t mostWaiting) {
    if (WaitingOf(client) >= mostWaiting)
        return false;
    Push(client, std::move(job));
    return true;
}

size_t FairQueue::WaitingOf(const std::string& client) const {
    const auto found = clients_.find(client);
    return found == clients_.end() ? 0 : found->second.jobs.size();
}

FairQueue::Job FairQueue::Pop() {
    Turn turn = std::move(turns_.front());
    turns_.pop_front();
    if (freshTurns_ > 0)
        --freshTurns_;
    round_ = turn.round;
    Client& waiting = clients_.find(turn.client)->second;
    waiting.lastRound = turn.round;
    Job job = std::move(waiting.jobs.front());
    waiting.jobs.pop_front();
    --size_;
    if (!waiting.jobs.empty())
        turns_.push_back({std::move(turn.client), turn.round + 1});
    return job;
}

void FairQueue::ForgetIdleClients() {
    // One forgotten comes back as if it had not been served in this round: at most one job more for it.
    std::erase_if(clients_, [](const auto& entry) { return entry.second.jobs.empty(); });
    // When most wait, looking again soon would cost more than the places do.
    forgetAtSize_ = std::max(forgetAtSize_, 2 * clients_.size());
}

} // namespace zentara::server
