#pragma once

#include "core/Files.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zentara::core {

/// Writes and removes files on a thread of its own, so that the frame never waits for the disk. It is handed finished
/// bytes only; each file is written beside its target, flushed and renamed (ReplaceFile), so that a crash at any
/// moment leaves an older or a newer whole file.
///
/// For each file the latest request wins: one that is still waiting is replaced by a newer one for the same file.
/// What became of each request comes back through one queue that the frame thread empties with Poll; the callbacks
/// run there. The destructor waits for everything handed over, as a quit must, and then runs the callbacks still
/// due, and does what they hand over in turn: a callback must therefore not count on its owner being alive (a weak
/// pointer serves).
///
/// It also keeps, for all files together, whether saving works: it fails from the first outcome that failed, and works
/// again with the first write that succeeds once no file's last outcome has failed. A removal that succeeds takes its
/// file off the failing ones but proves nothing, since a full disk still lets files be removed. Each change is logged
/// once, by the writer or, in words of its own, by a callback of the outcome that made it.
///
/// A removal that fails is owed: it is tried again before every later request and once more before the writer ends,
/// until it succeeds (its callbacks then hear of it a second time) or a newer request for that file takes its place
/// and answers for it. Only its first failure is reported.
class FileWriter {
public:
    struct Outcome {
        Path path;
        bool removal = false;
        std::string error;     ///< Empty when the file was written or removed.
        std::error_code cause; ///< Why it failed, when the system said so.
        /// The memory of the bytes written, for the next text of that file to fill.
        std::string spent;
        /// Whether this outcome made saving fail or work again.
        bool changedSaving = false;
        /// A callback that has logged the change in its own words sets this; the writer then logs nothing of it.
        bool changeLogged = false;

        bool Succeeded() const { return error.empty(); }
    };
    using Callback = std::function<void(Outcome&)>;

    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// The callback, if any, is called on the frame thread by a later Poll; also when a newer request has replaced
    /// this one, with the outcome of that newer one.
    void Replace(Path path, std::string content, FileAccess access = FileAccess::Ordinary, Callback done = {});
    /// A missing file is no error (RemoveFile).
    void Remove(Path path, Callback done = {});

    /// Hands the finished outcomes to their callbacks, on the calling (frame) thread.
    void Poll();

    /// Waits until everything handed over so far is done, then polls.
    void Finish();

    /// True while a request for the file is waiting or being carried out.
    bool IsPending(const Path& path) const;
    /// True while anything handed over has not yet been reported by Poll.
    bool HasWork() const;

    bool IsSavingFailing() const { return savingFails_; }
    /// Called by Poll with the outcome that made saving fail, or work again, after its callbacks. Not called once the
    /// writer is ending.
    std::function<void(const Outcome&)> onSavingChanged;

private:
    struct Request {
        std::optional<std::string> content; ///< None removes the file.
        FileAccess access = FileAccess::Ordinary;
        std::vector<Callback> done;
    };
    struct Finished {
        Outcome outcome;
        std::vector<Callback> done;
    };

    void Enqueue(Path path, Request request);
    void Work();
    /// With the lock held; lets go of it while the disk is at work.
    void RetryOwedRemovals(std::unique_lock<std::mutex>& lock);
    static Outcome Carry(const Path& path, Request& request);
    /// Whether the outcome changed the state of saving.
    bool NoteSaving(const Outcome& outcome);
    void ReportSaving(const Outcome& outcome);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Path> order_;
    std::map<Path, Request> waiting_;
    std::optional<Path> inHand_;
    std::vector<Finished> finished_;
    std::map<Path, std::vector<Callback>> owedRemovals_; ///< Removals that failed, with their callbacks.
    bool stopping_ = false;
    std::set<Path> failingFiles_; ///< Only on the frame thread, as is the next.
    bool savingFails_ = false;
    std::thread worker_;
};

} // namespace zentara::core
