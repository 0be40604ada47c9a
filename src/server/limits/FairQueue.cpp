#include "server/limits/FairQueue.h"

#include <algorithm>

namespace zentara::server {

void FairQueue::Push(const std::string& client, Job job) {
    if (clients_.size() >= forgetAtSize_)
        ForgetIdleClients();
    Client& waiting = clients_[client];
    if (waiting.jobs.empty()) {
        // Served in the round under way, whose turns are all taken: the next round begins now, so that it is not
        // passed by the clients that come after it.
        if (waiting.lastRound == round_ && thisRound_.empty())
            BeginNextRound();
        (waiting.lastRound < round_ ? thisRound_ : nextRound_).push_back(client);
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
    if (thisRound_.empty())
        BeginNextRound();
    std::string client = std::move(thisRound_.front());
    thisRound_.pop_front();
    Client& waiting = clients_.find(client)->second;
    waiting.lastRound = round_;
    Job job = std::move(waiting.jobs.front());
    waiting.jobs.pop_front();
    --size_;
    if (!waiting.jobs.empty())
        nextRound_.push_back(std::move(client));
    return job;
}

void FairQueue::BeginNextRound() {
    std::swap(thisRound_, nextRound_);
    ++round_;
}

void FairQueue::ForgetIdleClients() {
    std::erase_if(clients_,
                  [this](const auto& entry) { return entry.second.jobs.empty() && entry.second.lastRound < round_; });
    // When most wait, looking again soon would cost more than the places do.
    forgetAtSize_ = std::max(forgetAtSize_, 2 * clients_.size());
}

} // namespace zentara::server
