/*
 * Several connections to one SQLite database file are tried against each other: what a reader sees
 * while a writer is at work, who copies the log back, and how long a second writer waits. The
 * fixture opens a writer and a read-only reader on the same temporary file, and tests open further
 * connections where they need them. The writer comes first, as it creates the file that the reader
 * opens.
 */
#include "server/Server.h"
#include "server/storage/Database.h"
#include "server/storage/StorageHealth.h"
#include "support/core/TempFolder.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace zentara::server {
namespace {

class ConnectionsTest : public testing::Test {
protected:
    ConnectionsTest() { writer.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)"); }

    support::TempFolder folder;
    const std::string file = DatabaseFileIn(folder.Path());
    // Declared before the writer, whose callback counts here.
    int checkpointsAsked = 0;
    // The callback only counts and copies nothing back, so what the writer commits stays in the
    // log until another connection checkpoints it.
    Database writer{file, {.checkpointDue = [this] { ++checkpointsAsked; }}};
    Database reader{file, {.readOnly = true}};
};

TEST_F(ConnectionsTest, AReaderSeesOnlyCommittedWritesAndCannotWrite) {
    writer.Execute("INSERT INTO notes (text) VALUES ('kept')");
    {
        Transaction writing(writer);
        writer.Execute("INSERT INTO notes (text) VALUES ('unfinished')");
        writer.Execute("UPDATE notes SET text = 'changed' WHERE text = 'kept'");

        // Neither waits for the writer nor sees what it has not committed.
        Transaction reading(reader, Transaction::Kind::Reads);
        // Read before the commit, so the reader's snapshot is fixed by now at the latest.
        EXPECT_EQ(reader.Texts("SELECT text FROM notes"), std::vector<std::string>{"kept"});
        writing.Commit();
        // Its snapshot stays as it began.
        EXPECT_EQ(reader.Texts("SELECT text FROM notes"), std::vector<std::string>{"kept"});
    }
    // Both transactions have ended, so this read takes a new snapshot and finds both rows.
    EXPECT_EQ(reader.Number("SELECT count(*) FROM notes"), 2);
    // Refused as a fault of the caller, so that the server does not report a failing disk.
    std::exception_ptr refusal;
    try {
        reader.Execute("INSERT INTO notes (text) VALUES ('refused')");
    } catch (...) {
        refusal = std::current_exception();
    }
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(IsRefusedWrite(refusal));
    EXPECT_FALSE(IsRefusedWrite(std::make_exception_ptr(std::runtime_error("other"))));
    EXPECT_EQ(reader.Number("SELECT count(*) FROM notes"), 2);
}

TEST_F(ConnectionsTest, AWriterLeavesItsCheckpointsToAnotherConnection) {
    const auto fileBytes = [&] { return std::filesystem::file_size(file); };
    const auto before = fileBytes();
    // 50 commits of 100 rows with 1,000 characters each, about 5 MB, to take the log past the size
    // at which a checkpoint is due.
    for (int batch = 0; batch < 50; ++batch) {
        Transaction transaction(writer);
        for (int row = 0; row < 100; ++row)
            writer.Execute("INSERT INTO notes (text) VALUES (printf('%.1000c', 'x'))");
        transaction.Commit();
    }
    EXPECT_GE(checkpointsAsked, 1);
    // Everything is still in the log, and another connection copies it back.
    EXPECT_EQ(fileBytes(), before);
    Database(file).Checkpoint();
    EXPECT_GT(fileBytes(), before);
    EXPECT_EQ(reader.Number("SELECT count(*) FROM notes"), 5000);
}

TEST_F(ConnectionsTest, ASecondWriterWaitsForTheFirstToCommit) {
    Database second(file);
    std::atomic<bool> committing = false;
    std::promise<void> begun;
    std::jthread first([&] {
        Transaction transaction(writer);
        writer.Execute("INSERT INTO notes (text) VALUES ('first')");
        begun.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        committing = true;
        transaction.Commit();
    });
    // Without this wait the second writer could begin before the first and find nothing to wait
    // for.
    begun.get_future().wait();
    {
        Transaction transaction(second);
        // The flag is set just before the commit, so a second writer that got in any earlier would
        // most likely find it false.
        EXPECT_TRUE(committing);
        second.Execute("INSERT INTO notes (text) VALUES ('second')");
        transaction.Commit();
    }
    first.join();
    EXPECT_EQ(reader.Texts("SELECT text FROM notes ORDER BY id"), (std::vector<std::string>{"first", "second"}));
}

TEST_F(ConnectionsTest, ASecondWriterGivesUpAfterFiveSecondsInAll) {
    Database second(file);
    Transaction holding(writer);
    writer.Execute("INSERT INTO notes (text) VALUES ('first')");
    const auto start = std::chrono::steady_clock::now();
    // The constructor itself must throw, as a writing transaction takes its lock when it begins.
    // `holding` is never committed and keeps the lock to the end of the test.
    EXPECT_ANY_THROW(Transaction transaction(second));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    // Not the sum of the short sleeps, each of which ends late.
    EXPECT_GE(waited.count(), 5);
    // The margin of 0.3 seconds leaves room for one late wake-up, not for the lateness of many
    // sleeps added up.
    EXPECT_LT(waited.count(), 5.3);
}

} // namespace
} // namespace zentara::server
