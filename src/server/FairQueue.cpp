#include "server/FairQueue.h"

#include <algorithm>

namespace zentara::server {

void FairQueue::Push(const std::string& client, Job job) {
    if (waiting_.size() >= forgetAtSize_)
        ForgetIdleClients();
    std::deque<Job>& jobs = waiting_[client];
    if (jobs.empty())
        turns_.push_back(client);
    jobs.push_back(std::move(job));
}

bool FairQueue::TryPush(const std::string& client, Job job, size_t mostWaiting) {
    const auto found = waiting_.find(client);
    if (found != waiting_.end() && found->second.size() >= mostWaiting)
        return false;
    Push(client, std::move(job));
    return true;
}

FairQueue::Job FairQueue::Pop() {
    std::string client = std::move(turns_.front());
    turns_.pop_front();
    std::deque<Job>& jobs = waiting_.find(client)->second;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    if (!jobs.empty())
        turns_.push_back(std::move(client));
    return job;
}

void FairQueue::ForgetIdleClients() {
    std::erase_if(waiting_, [](const auto& entry) { return entry.second.empty(); });
    // When most wait, looking again soon would cost more than the places do.
    forgetAtSize_ = std::max(forgetAtSize_, 2 * waiting_.size());
}

} // namespace zentara::server
