#pragma once

#include "server/Call.h"
#include "server/FunctionTable.h"
#include "server/SerialThread.h"
#include "server/WorkerPool.h"
#include "server/http/Http.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace zentara::server {

class StorageHealth;

/// Turns requests into calls of the function table, each in one transaction, and runs the periodic work.
/// A function that reads runs on one of the reading threads, on a connection of its own.
/// Every other call, the periodic work and the rest of a call after its slow work run one after the other on the
/// writing thread, which alone uses `database` and `memory`. The client addresses take turns on every thread (the
/// reading threads, the writing thread and the workers for slow work alike), so that a flood from some keeps no call
/// of another waiting long; an address with too many calls waiting is refused.
class Dispatcher {
public:
    using TimeSource = std::function<UtcTime()>;
    /// Prepares the memory of a reading connection, for what the threads share.
    using MemorySetup = std::function<void(ServerMemory&)>;

    Dispatcher(Database& database, ServerMemory& memory, TimeSource now, std::string file, MemorySetup setup);
    /// Finishes the call in progress; those waiting get no answer.
    ~Dispatcher();

    /// From any serving thread.
    void Handle(HttpRequest request, Responder respond);

    /// Answers nothing, or the refusal to send.
    using Verdict = std::function<void(std::optional<HttpResponse>)>;
    /// From any serving thread: whether the request carries a session token that is still valid. Answered from a
    /// reading thread, so that neither the serving threads nor the relay wait for the database.
    void CheckSession(HttpRequest request, Verdict verdict);

    /// From any thread: work that only reads, done on the reading threads in the client's turn as its calls are;
    /// false when as many of the client's wait as its calls may.
    [[nodiscard]] bool TryRead(const std::string& client, std::function<void()> job);

    /// What another thread has decided, to be stored.
    using Record = std::function<void(Context&)>;
    /// Told on the writing thread, once, whether the record was stored: null, or why it was not.
    using Outcome = std::function<void(std::exception_ptr failure)>;
    /// From any thread: stores the record on the writing thread in a transaction of its own, at the time given, after
    /// the records handed earlier and before every call that waits. A failure is logged, and told to `outcome`.
    void Store(UtcTime at, Record record, Outcome outcome = {});
    /// Whether records wait. Meanwhile the reading calls, which may follow one, go to the writing thread.
    bool IsStoring() const { return recordsWaiting_ > 0; }
    WaitingCalls WaitingOf(const std::string& client);

private:
    struct PendingCall;
    /// Where a call runs: a database connection, the memory of its thread, and whether it may write.
    struct Seat {
        Database& db;
        ServerMemory& memory;
        bool reads;
    };
    struct Reader;

    /// Runs the periodic work if the time has moved by a second since it last ran, or into another month.
    void TickIfDue();
    bool IsTickOverdue() const;

    void Read(const std::shared_ptr<PendingCall>& pending);
    std::optional<HttpResponse> RefusalOfSession(const HttpRequest& request);
    void Write(const std::shared_ptr<PendingCall>& pending, const Continuation& step);
    void Run(Seat seat, const std::shared_ptr<PendingCall>& pending, const Continuation& step);
    Answer RunInTransaction(Seat seat, const PendingCall& pending, const Continuation& step,
                            std::vector<Context::Write>& writes);
    void Defer(std::shared_ptr<PendingCall> pending, Answer::Deferred deferred);
    void StartJobs(std::vector<Context::Job> jobs);
    void WriteThenRespond(std::shared_ptr<PendingCall> pending, std::vector<Context::Write> writes, std::string json);
    void CommitAndNote(Database& db, Transaction& transaction, int64_t changesAtBegin);
    /// Logs the failure, once for as long as the disk fails. Answers whether it was the disk's.
    bool NoteFailure(std::string_view where, const std::exception_ptr& failure);

    std::unique_ptr<Reader> TakeReader();
    void ReturnReader(std::unique_ptr<Reader> reader);

    Database& database_;
    ServerMemory& memory_;
    /// Shared with every thread, and taken from the memory once, since only the writing thread may use that.
    StorageHealth& health_;
    /// Calls of one address that may wait for the writing thread (ServerLimits::waitingWritesPerAddress).
    size_t mostWaitingWrites_;
    /// Slow work of one address that may wait for the workers of its kind (ServerLimits::waitingSlowWorkPerAddress).
    size_t mostWaitingSlowWork_;
    /// Calls that read and session checks of one address waiting for the reading threads.
    size_t mostWaitingReads_;
    /// Background jobs, which belong to no client, waiting for the background threads.
    size_t mostWaitingJobs_;
    TimeSource now_;
    std::string file_;
    MemorySetup setup_;
    std::unordered_map<std::string, const Function*> functionsByPath_;
    UtcTime lastTickAt_;
    /// The same in Unix milliseconds, for the serving threads.
    std::atomic<int64_t> lastTickMilliseconds_ = 0;
    std::atomic<int> recordsWaiting_ = 0;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Reader>> idleReaders_;
    // The workers end before the writing thread, to which they hand their results; the thread stops first, though.
    SerialThread writer_;
    WorkerPool computing_;
    WorkerPool checking_;
    WorkerPool waiting_;
    /// Reading calls run here, so that the serving threads only move bytes and a duel's frame never waits behind a
    /// call. Ends first of all, since its calls may hand writes to the writing thread.
    std::optional<WorkerPool> reading_;
};

} // namespace zentara::server
