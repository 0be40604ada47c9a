#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace zentara::server {

/// Jobs kept per client and handed out in turns: each client with jobs waiting gets one, then the next does, and a
/// client's own jobs come in the order they were pushed. So however many jobs one client has queued, another's next
/// job waits for at most one job of each client that has any waiting. Not safe between threads by itself.
class FairQueue {
public:
    using Job = std::function<void()>;

    /// For work that must not be refused, such as the rest of a call that has begun.
    void Push(const std::string& client, Job job);
    /// False, and nothing queued, when `mostWaiting` jobs of the client wait already.
    [[nodiscard]] bool TryPush(const std::string& client, Job job, size_t mostWaiting);

    bool IsEmpty() const { return turns_.empty(); }
    /// The job whose turn it is. Only when not empty.
    Job Pop();

private:
    /// Forgets the clients with nothing waiting, once there are many.
    void ForgetIdleClients();

    /// A client keeps its place here for a while after its last job, so that one who posts again and again, as the
    /// relay does, costs no allocation each time.
    std::unordered_map<std::string, std::deque<Job>> waiting_;
    size_t forgetAtSize_ = 1024;
    /// The clients with jobs waiting, each once, the next in turn first.
    std::deque<std::string> turns_;
};

} // namespace zentara::server
