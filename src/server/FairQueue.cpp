#include "server/FairQueue.h"

namespace zentara::server {

void FairQueue::Push(const std::string& client, Job job) {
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
    const auto found = waiting_.find(client);
    Job job = std::move(found->second.front());
    found->second.pop_front();
    // A client whose jobs are all handed out takes no place, so that the map holds only those who wait.
    if (found->second.empty())
        waiting_.erase(found);
    else
        turns_.push_back(std::move(client));
    return job;
}

} // namespace zentara::server
