/*
 * Drives FileWriter against real files in a temporary folder and compares the collected answers
 * with what ends up on disk. A request is handed over with Replace or Remove, and its outcome
 * reaches the callback later, through Poll, Finish or the writer's destructor. Writes are made to
 * fail by a plain file standing where a folder is needed, by a blocked folder, or by a link at the
 * temporary path. Some tests hand the same writer to Preferences, whose Save then only means that
 * the request was accepted.
 */
#include "core/FileWriter.h"
#include "core/Preferences.h"
#include "core/ScopeExit.h"
#include "support/core/BlockedFolder.h"
#include "support/core/LogCapture.h"
#include "support/core/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace zentara::core {
namespace {

class Writer : public testing::Test {
protected:
    /// Notes each answer as the name followed by " ok" or " failed".
    FileWriter::Callback Answer(std::string name) {
        // The lambda keeps a pointer to the fixture, so a writer holding it must end before the
        // fixture does. Writers that are locals of a test body fulfil this, even when their
        // destructor still delivers answers.
        return [this, name](const FileWriter::Outcome& outcome) {
            answers.push_back(name + (outcome.Succeeded() ? " ok" : " failed"));
        };
    }

    support::TempFolder folder;
    std::vector<std::string> answers;
};

TEST_F(Writer, TheLatestRequestForAFileWinsAndAnswersOnlyThroughThePoll) {
    // A second game holding the temporary file keeps the writer at the first file meanwhile.
    const Path first = folder / "first.json";
    const Path second = folder / "second.json";
    // An flock lock belongs to the open file description, so it also stops another open of the
    // same file within this process.
    const int held = open((first.string() + ".tmp").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    bool released = false;
    // Closes the descriptor if the body is left early. The flag prevents a second close, which
    // might hit a number handed out again in the meantime.
    const ScopeExit release([&] {
        if (!released)
            close(held);
    });

    FileWriter writer;
    writer.Replace(first, "first", FileAccess::Ordinary, Answer("first"));
    writer.Replace(second, "old", FileAccess::Ordinary, Answer("second old"));
    writer.Replace(second, "new", FileAccess::Ordinary, Answer("second new"));
    writer.Remove(folder / "missing.json", Answer("missing"));
    EXPECT_TRUE(writer.IsPending(second));
    // The first request still waits for the lock, so there is nothing to deliver and even the
    // quick requests behind it stay unanswered.
    writer.Poll();
    EXPECT_TRUE(answers.empty());

    close(held);
    released = true;
    writer.Finish();
    // Each request is answered in the order it was made, including the old text that a newer
    // request for the same file replaced. Removing a file that does not exist counts as a success.
    EXPECT_EQ(answers, (std::vector<std::string>{"first ok", "second old ok", "second new ok", "missing ok"}));
    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(second), "new");
    EXPECT_FALSE(FileExists(second.string() + ".tmp"));
    EXPECT_FALSE(writer.IsPending(second));
}

TEST_F(Writer, AQuitWaitsForTheLastRequestAndARemovalAfterASaveWins) {
    const Path kept = folder / "kept.json";
    const Path removed = folder / "removed.json";
    // 4 << 20 is 4194304 bytes, enough that the write may well be unfinished when the block ends.
    const std::string large(4 << 20, 'x');
    // A plain file under this name makes every path below it fail, because its parent is not a
    // folder.
    ReplaceFile(folder / "blocked", "");
    {
        FileWriter writer;
        writer.Replace(removed, "saved");
        writer.Remove(removed);
        writer.Replace(kept, large, FileAccess::Ordinary, Answer("kept"));
        // The block ends without Poll or Finish, so the writer's destructor has to complete the
        // requests and deliver their answers before the checks below run.
        writer.Replace(folder / "blocked/file.json", "text", FileAccess::Ordinary, Answer("blocked"));
    }
    EXPECT_EQ(ReadFile(kept), large);
    EXPECT_FALSE(FileExists(removed));
    EXPECT_EQ(answers, (std::vector<std::string>{"kept ok", "blocked failed"})) << "reported though never polled";
}

TEST_F(Writer, AFailureIsReportedWhenTheWriterHasTried) {
    ReplaceFile(folder / "blocked", "");
    FileWriter writer;
    writer.Replace(folder / "blocked/file.json", "text", FileAccess::Ordinary, Answer("blocked"));
    writer.Finish();
    EXPECT_EQ(answers, std::vector<std::string>{"blocked failed"});

    // With a writer given, Save returns before the file is touched. SaveError therefore stays
    // empty until Finish delivers the outcome.
    Preferences preferences(folder / "blocked/preferences.json", &writer);
    preferences.SetInt("key", 1);
    EXPECT_TRUE(preferences.Save()) << "handed over";
    EXPECT_TRUE(preferences.SaveError().empty());
    writer.Finish();
    EXPECT_FALSE(preferences.SaveError().empty());
    EXPECT_FALSE(preferences.SaveAndConfirm()) << "what failed is tried again";
}

TEST_F(Writer, TheLastOutcomeOfTheFileTellsWhetherPreferencesAreSaved) {
    const Path blocked = folder / "blocked";
    ReplaceFile(blocked, "");
    FileWriter writer;
    Preferences preferences(blocked / "preferences.json", &writer);
    preferences.SetInt("key", 1);
    ASSERT_TRUE(preferences.Save());
    // Waits without polling until the writer has tried, so the failure exists but is not
    // delivered. The limit of 5000 rounds of 1 ms keeps a stuck writer from hanging the test.
    for (int tries = 0; writer.IsPending(blocked / "preferences.json") && tries < 5000; ++tries)
        usleep(1000);

    // The failure is not yet polled when a later save, which succeeds, is handed over.
    RemoveFile(blocked);
    preferences.SetInt("key", 2);
    ASSERT_TRUE(preferences.Save());
    // Both outcomes arrive here, first the failure and then the success, and the later one decides
    // what SaveError says.
    writer.Finish();
    EXPECT_EQ(preferences.SaveError(), "");
    EXPECT_TRUE(preferences.SaveAndConfirm());
    // A second Preferences without a writer reads the file itself, so the value must really be on
    // disk.
    EXPECT_EQ(Preferences(blocked / "preferences.json").GetInt("key"), 2);
}

TEST_F(Writer, SavingFailsOnceForAllFilesAndWorksAgainWhenEachFailedFileIsWritten) {
    const support::LogCapture log;
    const Path blocked = folder / "blocked";
    ReplaceFile(blocked, "");
    FileWriter writer;
    std::vector<std::string> changes;
    writer.onSavingChanged = [&](const FileWriter::Outcome& outcome) {
        changes.push_back(outcome.Succeeded() ? "works" : "fails " + outcome.path.filename().string());
    };

    // Finishing after each request settles its outcome before the next one starts, which makes the
    // order of the reported changes predictable.
    const auto save = [&](const Path& path) {
        writer.Replace(path, "text");
        writer.Finish();
    };
    save(blocked / "match.json");
    save(blocked / "match.json");
    save(folder / "preferences.json"); // another file that works is no recovery
    save(blocked / "characters.json");
    EXPECT_TRUE(writer.IsSavingFailing());
    // With the plain file gone, the next write creates the missing folder itself.
    RemoveFile(blocked);
    save(blocked / "match.json");
    EXPECT_TRUE(writer.IsSavingFailing()) << "the characters are still unsaved";
    save(blocked / "characters.json");
    EXPECT_FALSE(writer.IsSavingFailing());

    // Six saves give two reports: the first failure, named after its file, and the recovery once
    // both failed files have been written.
    EXPECT_EQ(changes, (std::vector<std::string>{"fails match.json", "works"}));
    const std::string text = log.Text();
    // The first and the last place found are the same, so the message does not occur twice.
    EXPECT_EQ(text.find("Saving failed"), text.rfind("Saving failed")) << text;
    EXPECT_NE(text.find("Saving works again"), std::string::npos);
}

TEST_F(Writer, ARemovalTakesItsFileOffTheFailingOnesButOnlyAWriteShowsThatSavingWorks) {
    // A link where the file is written first stops every write of it, yet lets it be removed, as a full disk does.
    const Path match = folder / "match.json";
    std::filesystem::create_symlink(folder / "elsewhere", match.string() + ".tmp");
    FileWriter writer;
    std::vector<std::string> changes;
    writer.onSavingChanged = [&](const FileWriter::Outcome& outcome) {
        changes.push_back((outcome.Succeeded() ? "works " : "fails ") + outcome.path.filename().string());
    };

    writer.Replace(match, "text");
    writer.Finish();
    writer.Remove(match, Answer("removal"));
    writer.Finish();
    EXPECT_EQ(answers, std::vector<std::string>{"removal ok"});
    EXPECT_TRUE(writer.IsSavingFailing()) << "a removal proves nothing";
    writer.Replace(folder / "preferences.json", "text");
    writer.Finish();
    EXPECT_FALSE(writer.IsSavingFailing()) << "the removed file holds saving back no longer";
    // The recovery is reported with the file whose write proved it, not with the one that had
    // failed.
    EXPECT_EQ(changes, (std::vector<std::string>{"fails match.json", "works preferences.json"}));
}

TEST_F(Writer, AFailedRemovalIsTriedAgainWithLaterRequestsUntilItIsDoneOrANewerRequestTakesItsPlace) {
    const Path left = folder / "matches/left.json";
    const Path renewed = folder / "matches/renewed.json";
    ReplaceFile(left, "left");
    ReplaceFile(renewed, "old");
    FileWriter writer;
    // Both files exist before the folder is blocked, so the removals have real work left once Mend
    // gives the folder back.
    support::BlockedFolder matches(left.parent_path());
    writer.Remove(left, Answer("left"));
    writer.Remove(renewed, Answer("renewed"));
    writer.Finish();
    // Any later request makes the writer try the two removals again. They fail again here, but no
    // second answer is given.
    writer.Replace(folder / "preferences.json", "text");
    writer.Finish();
    EXPECT_EQ(answers, (std::vector<std::string>{"left failed", "renewed failed"})) << "a failure is told once";

    matches.Mend();
    writer.Replace(renewed, "new", FileAccess::Ordinary, Answer("renewed new"));
    writer.Finish();
    EXPECT_FALSE(FileExists(left)) << "the next request, for any file, does the removal first";
    EXPECT_EQ(ReadFile(renewed), "new") << "a newer request for the file takes the removal's place";
    // After the two failures come the repeated removal of the left file, then the removal whose
    // place the newer write took, and last that write. The replaced removal is answered as done
    // too.
    EXPECT_EQ(answers,
              (std::vector<std::string>{"left failed", "renewed failed", "left ok", "renewed ok", "renewed new ok"}));
}

TEST_F(Writer, AFailedRemovalIsTriedOnceMoreBeforeTheWriterEnds) {
    const Path left = folder / "matches/left.json";
    ReplaceFile(left, "left");
    {
        FileWriter writer;
        support::BlockedFolder matches(left.parent_path());
        writer.Remove(left, Answer("left"));
        writer.Finish();
        // The folder must be usable again before the block ends, because the writer's destructor
        // makes the last attempt and gives the second answer.
        matches.Mend();
    }
    EXPECT_FALSE(FileExists(left));
    EXPECT_EQ(answers, (std::vector<std::string>{"left failed", "left ok"}));
}

} // namespace
} // namespace zentara::core
