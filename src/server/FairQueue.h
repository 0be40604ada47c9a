#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace zentara::server {

/// Jobs kept per client and handed out in rounds: in each round every client with jobs waiting gets one, and a
/// client's own jobs come in the order they were pushed. So however many jobs one client has queued, another's next
/// job waits for at most one job of each client that has any waiting. A client that had nothing waiting and has not
/// had its job of the round yet goes before those that are working through a backlog: one that asks now and then is
/// served next, even while many clients flood. Not safe between threads by itself.
class FairQueue {
public:
    using Job = std::function<void()>;
    /// Where a client that had nothing waiting goes among others like it in its round.
    enum class Newcomers {
        /// Behind them: they come in the order they came.
        InOrder,
        /// Before them, for long jobs: in a burst of many clients, whose first round would take long, the last to
        /// come is not the last served. Each still gets one job a round.
        First,
    };

    explicit FairQueue(Newcomers newcomers = Newcomers::InOrder) : newcomers_(newcomers) {}

    /// For work that must not be refused, such as the rest of a call that has begun.
    void Push(const std::string& client, Job job);
    /// False, and nothing queued, when `mostWaiting` jobs of the client wait already.
    [[nodiscard]] bool TryPush(const std::string& client, Job job, size_t mostWaiting);

    bool IsEmpty() const { return turns_.empty(); }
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
    struct Turn {
        std::string client;
        uint64_t round;
    };

    /// Forgets the clients with nothing waiting, once there are many.
    void ForgetIdleClients();

    Newcomers newcomers_;
    /// A client keeps its place here for a while after its last job, so that one who posts again and again, as the
    /// relay does, costs no allocation each time.
    std::unordered_map<std::string, Client> clients_;
    size_t forgetAtSize_ = 1024;
    /// The clients with jobs waiting, each once, the next in turn first: those of the current round, then those of
    /// the next.
    std::deque<Turn> turns_;
    /// The round of the job handed out last.
    uint64_t round_ = 1;
    /// How many turns at the front belong to clients that came with nothing waiting during the current round.
    size_t freshTurns_ = 0;
    size_t size_ = 0;
};

} // namespace zentara::server
