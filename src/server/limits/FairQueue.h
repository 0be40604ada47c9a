#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace zentara::server {

/// Jobs kept per client and handed out in rounds: in each round every client with jobs waiting gets one, and a
/// client's own jobs come in the order they were pushed. A client that comes with nothing waiting joins the round
/// under way at its end, unless it has had its job of that round, and then the next one (which begins at once when
/// the round under way has no turns left, so that whoever comes after it does not pass it). So a client's job waits for
/// at most one job of each other client that has work waiting, whether those work through a backlog or come again and
/// again with one job at a time, however many such clients there are. Not safe between threads by itself.
class FairQueue {
public:
    using Job = std::function<void()>;

    /// For work that must not be refused, such as the rest of a call that has begun.
    void Push(const std::string& client, Job job);
    /// False, and nothing queued, when `mostWaiting` jobs of the client wait already.
    [[nodiscard]] bool TryPush(const std::string& client, Job job, size_t mostWaiting);

    bool IsEmpty() const { return size_ == 0; }
    /// The jobs of all clients that wait.
    size_t Size() const { return size_; }
    /// The jobs of the client that wait, not counting those handed out.
    size_t WaitingOf(const std::string& client) const;
    /// The job whose turn it is. Only when not empty.
    Job Pop();

private:
    struct Client {
        std::deque<Job> jobs;
        /// The round in which it was last handed a job; 0 for never.
        uint64_t lastRound = 0;
    };

    /// The clients that had their turn in the round under way and still have jobs waiting take the next, in order.
    void BeginNextRound();
    /// Forgets the clients with nothing waiting that have not been served in the round under way, once there are
    /// many: one that comes back is treated as if it had been kept.
    void ForgetIdleClients();

    /// A client keeps its place here for a while after its last job, so that one who posts again and again, as the
    /// relay does, costs no allocation each time.
    std::unordered_map<std::string, Client> clients_;
    size_t forgetAtSize_ = 1024;
    /// The clients whose turn in the round under way is still to come, the next first, each once.
    std::deque<std::string> thisRound_;
    /// The clients with jobs waiting that have had their turn in this round, in the order of their turns next round.
    std::deque<std::string> nextRound_;
    /// The round under way, counted from 1.
    uint64_t round_ = 1;
    size_t size_ = 0;
};

} // namespace zentara::server
