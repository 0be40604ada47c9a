#pragma once

#include "server/Call.h"
#include "server/FunctionTable.h"
#include "server/WorkerPool.h"
#include "server/http/Http.h"

#include <unordered_map>

namespace zentara::server {

/// Turns requests into calls of the function table, each in one transaction, and runs the periodic work.
/// Used by the serving thread alone.
class Dispatcher {
public:
    using TimeSource = std::function<UtcTime()>;
    /// Hands work from any thread to the serving thread.
    using Poster = std::function<void(std::function<void()>)>;

    Dispatcher(Database& database, ServerMemory& memory, TimeSource now, Poster post);

    void Handle(HttpRequest request, Responder respond);
    /// Runs the periodic work if the time has moved by a second since it last ran.
    void TickIfDue();

private:
    struct PendingCall;

    void Run(const std::shared_ptr<PendingCall>& pending, const Continuation& step);
    Answer RunInTransaction(const PendingCall& pending, const Continuation& step);
    void Defer(std::shared_ptr<PendingCall> pending, Answer::Deferred deferred);
    void StartJobs(std::vector<Context::Job> jobs);
    void CommitAndNote(Transaction& transaction, int64_t changesAtBegin);
    /// Logs the failure, once for as long as the disk fails. Answers whether it was the disk's.
    bool NoteFailure(std::string_view where, const std::exception_ptr& failure);

    Database& database_;
    ServerMemory& memory_;
    TimeSource now_;
    Poster post_;
    std::unordered_map<std::string, const Function*> functionsByPath_;
    UtcTime lastTickAt_;
    WorkerPool computing_;
    WorkerPool checking_;
    WorkerPool waiting_;
};

} // namespace zentara::server
