#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace zentara::server {

class Database;

/// Copies the log back into the database file on a thread and connection of its own, so that its disk flush
/// never holds up a commit.
class Checkpoints {
public:
    explicit Checkpoints(const std::string& file);
    /// Makes a last checkpoint if one was asked for.
    ~Checkpoints();

    /// From any thread; asking again before it has run asks once.
    void Request();

private:
    void Work();

    std::unique_ptr<Database> database_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace zentara::server
