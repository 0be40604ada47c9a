#include "server/storage/Checkpoints.h"
#include "server/Server.h"
#include "server/storage/Database.h"
#include "support/core/LogCapture.h"
#include "support/core/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace zentara::server {
namespace {

/// Looks again and again, for longer than any turn of the checkpoints takes on a loaded machine.
bool Eventually(const std::function<bool()>& holds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// Another connection's checkpoint that holds the log until the test lets go: it waits, inside, for a reader of an
/// older view to end, and gives up when let go.
class CheckpointUnderWay {
public:
    explicit CheckpointUnderWay(const std::string& file) {
        if (sqlite3_open_v2(file.c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("Cannot open the database.");
        // A connection learns that the file keeps a log when it first reads it; until then a checkpoint does nothing.
        sqlite3_exec(connection_, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
        sqlite3_busy_handler(connection_, &CheckpointUnderWay::Waiting, this);
        thread_ = std::thread([this] {
            sqlite3_wal_checkpoint_v2(connection_, "main", SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
            const std::lock_guard lock(mutex_);
            ended_ = true;
            changed_.notify_all();
        });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_ || ended_; });
        if (!waiting_)
            throw std::runtime_error("The other checkpoint did not wait for the reader.");
    }
    ~CheckpointUnderWay() {
        LetGo();
        sqlite3_close(connection_);
    }

    void LetGo() {
        {
            const std::lock_guard lock(mutex_);
            lettingGo_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

private:
    static int Waiting(void* self, int) {
        auto& underWay = *static_cast<CheckpointUnderWay*>(self);
        std::unique_lock lock(underWay.mutex_);
        underWay.waiting_ = true;
        underWay.changed_.notify_all();
        underWay.changed_.wait(lock, [&] { return underWay.lettingGo_; });
        return 0;
    }

    sqlite3* connection_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool waiting_ = false;
    bool lettingGo_ = false;
    bool ended_ = false;
    std::thread thread_;
};

/// A database whose writer leaves every checkpoint to the checkpoints under test, and a reader that can keep an
/// older view of it.
class CheckpointsTest : public testing::Test {
protected:
    CheckpointsTest() { writer.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text BLOB)"); }

    void Write(int rows) {
        Transaction transaction(writer);
        for (int row = 0; row < rows; ++row)
            writer.Execute("INSERT INTO notes (text) VALUES (zeroblob(100000))");
        transaction.Commit();
    }

    uintmax_t FileBytes() const { return std::filesystem::file_size(file); }
    uintmax_t LogBytes() const { return std::filesystem::file_size(file + "-wal"); }

    const support::LogCapture log;
    support::TempFolder folder;
    const std::string file = DatabaseFileIn(folder.Path());
    Database writer{file, {.checkpointDue = [] {}}};
    Database reader{file, {.readOnly = true}};
};

TEST_F(CheckpointsTest, ACheckpointThatMeetsAnotherIsTriedAgainAtTheNextTurnAndLogsNothing) {
    Checkpoints checkpoints(file);
    Write(1);
    std::optional<Transaction> reading(std::in_place, reader, Transaction::Kind::Reads);
    reader.Number("SELECT count(*) FROM notes");
    // Pages that the reader's view keeps in the log, and so the other checkpoint too.
    Write(10);
    const uintmax_t fileBytes = FileBytes();
    {
        CheckpointUnderWay other(file);
        checkpoints.Request();
        // Put off twice: at the request, and at the next turn without one.
        EXPECT_TRUE(Eventually([&] { return checkpoints.PutOffCount() >= 2; }));
    }
    reading.reset();
    // The next turn finds the log free and copies it back, with no commit asking.
    EXPECT_TRUE(Eventually([&] { return FileBytes() > fileBytes; }));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(CheckpointsTest, OnlyALogThatStaysPastItsBoundIsLoggedAsAWarningWithItsSize) {
    constexpr int OversizedRows = 100;
    Checkpoints checkpoints(file);
    Write(1);
    std::optional<Transaction> reading(std::in_place, reader, Transaction::Kind::Reads);
    reader.Number("SELECT count(*) FROM notes");
    // About 10 MB that the reader's view keeps in the log.
    Write(OversizedRows);
    checkpoints.Request();
    EXPECT_TRUE(Eventually([&] { return log.Contains("The database's log has stayed at"); })) << log.Text();
    const std::string warning = log.Text();
    EXPECT_NE(warning.find(fmt::format("stayed at {:.1f} MiB", static_cast<double>(LogBytes()) / (1 << 20))),
              std::string::npos)
        << warning;
    // Once the reader is done, the next turn copies the log back and cuts it, and there is nothing more to say.
    reading.reset();
    EXPECT_TRUE(Eventually([&] { return LogBytes() < static_cast<uintmax_t>(writer.OversizedLogBytes()); }));
    const uint64_t putOff = checkpoints.PutOffCount();
    checkpoints.Request();
    EXPECT_TRUE(Eventually([&] { return FileBytes() > OversizedRows * 100'000; }));
    EXPECT_EQ(checkpoints.PutOffCount(), putOff);
    EXPECT_EQ(log.Text(), warning);
}

} // namespace
} // namespace zentara::server
