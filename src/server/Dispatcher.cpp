#include "server/Dispatcher.h"

#include "core/Log.h"
#include "server/Ticks.h"
#include "server/limits/RateLimiter.h"
#include "server/signin/SessionTokens.h"
#include "server/signin/SignInPage.h"
#include "server/storage/StorageHealth.h"

#include <cmath>

namespace zentara::server {
namespace {

using protocol::FailureReason;
using protocol::RemoteCallError;

constexpr double TickIntervalSeconds = 1;
constexpr int ThreadsPerKindOfWork = 2;
constexpr size_t MaxWaitingJobs = 256;

Player Authorize(Context& context, Access access, std::string_view token) {
    if (access == Access::Anyone)
        return {};
    Player caller = Authenticate(context, token);
    if (access == Access::SuperAdministrator && caller.role != Role::SuperAdministrator)
        RefuseAccess("Only a super administrator may do this.");
    if (access == Access::Moderator && caller.role < Role::Moderator)
        RefuseAccess("Only a moderator may do this.");
    if (access != Access::Player && caller.IsBanned(context.now))
        RefuseAccess("This account is banned.");
    return caller;
}

core::JsonDocument ParseArguments(const std::string& body) {
    try {
        core::JsonDocument arguments(body.empty() ? std::string_view("{}") : body);
        if (arguments.Root().IsObject())
            return arguments;
    } catch (const core::JsonError&) {
    }
    RefuseArgument("The arguments must be one JSON object.");
}

/// A failure of the work is thrown again by the continuation, where it can be answered.
Continuation Perform(const std::function<Continuation()>& work) {
    try {
        return work();
    } catch (...) {
        return [failure = std::current_exception()](Call&) -> Answer { std::rethrow_exception(failure); };
    }
}

} // namespace

struct Dispatcher::PendingCall {
    const Function* function;
    HttpRequest request;
    Responder respond;
};

Dispatcher::Dispatcher(Database& database, ServerMemory& memory, TimeSource now, Poster post)
    : database_(database), memory_(memory), now_(std::move(now)), post_(std::move(post)),
      computing_(ThreadsPerKindOfWork, MaxWaitingJobs), checking_(ThreadsPerKindOfWork, MaxWaitingJobs),
      waiting_(ThreadsPerKindOfWork, MaxWaitingJobs) {
    for (const Function& function : FunctionTable())
        functionsByPath_[fmt::format("{}{}/{}", protocol::ApiPrefix, function.module, function.name)] = &function;
}

void Dispatcher::Handle(HttpRequest request, Responder respond) {
    if (request.method == "GET" && request.path == SignInPagePath) {
        respond({HttpResponse::Ok, std::string(SignInPage()), "text/html; charset=utf-8"});
        return;
    }
    const auto found = functionsByPath_.find(request.path);
    if (found == functionsByPath_.end()) {
        respond(FailureResponse({FailureReason::NotFound, "There is no such function."}));
        return;
    }
    if (request.method != "POST") {
        respond(FailureResponse({FailureReason::InvalidArgument, "Functions are called with POST."}));
        return;
    }
    // When the time has jumped, a call must not see a month that should have ended.
    TickIfDue();

    const Function* function = found->second;
    Run(std::make_shared<PendingCall>(PendingCall{function, std::move(request), std::move(respond)}),
        function->handler);
}

void Dispatcher::TickIfDue() {
    const UtcTime now = now_();
    if (std::abs(now.SecondsSince(lastTickAt_)) < TickIntervalSeconds)
        return;
    lastTickAt_ = now;
    for (const Tick& tick : TickTable()) {
        try {
            Transaction transaction(database_);
            const int64_t changesAtBegin = database_.TotalChanges();
            Context context(database_, now, memory_);
            tick.run(context);
            CommitAndNote(transaction, changesAtBegin);
            StartJobs(context.TakeJobs());
        } catch (...) {
            NoteFailure(tick.name, std::current_exception());
        }
    }
}

void Dispatcher::Run(const std::shared_ptr<PendingCall>& pending, const Continuation& step) {
    try {
        Answer answer = RunInTransaction(*pending, step);
        if (answer.IsDeferred())
            Defer(pending, answer.TakeDeferred());
        else
            pending->respond({HttpResponse::Ok, answer.TakeJson()});
    } catch (const RemoteCallError& refusal) {
        pending->respond(ResponseTo(refusal));
    } catch (...) {
        const bool ofStorage = NoteFailure(pending->function->name, std::current_exception());
        pending->respond(ofStorage
                             ? ResponseTo(StorageUnavailable())
                             : FailureResponse({FailureReason::Unknown, "The server could not complete the call."}));
    }
}

Answer Dispatcher::RunInTransaction(const PendingCall& pending, const Continuation& step) {
    Transaction transaction(database_);
    const int64_t changesAtBegin = database_.TotalChanges();
    Context context(database_, now_(), memory_);
    context.clientAddress = pending.request.clientAddress;
    Player caller = Authorize(context, pending.function->access, pending.request.bearerToken);
    const core::JsonDocument arguments = ParseArguments(pending.request.body);

    Call call(std::move(context), std::move(caller), arguments.Root());
    Answer answer = step(call);
    CommitAndNote(transaction, changesAtBegin);
    StartJobs(call.TakeJobs());
    return answer;
}

void Dispatcher::Defer(std::shared_ptr<PendingCall> pending, Answer::Deferred deferred) {
    // The job hands the call on instead of copying it, so that its connection never ends on a worker thread.
    auto job = [this, pending = std::move(pending), work = std::move(deferred.work)]() mutable {
        Continuation rest = Perform(work);
        post_([this, pending = std::move(pending), rest = std::move(rest)] { Run(pending, rest); });
    };
    WorkerPool& workers = deferred.kind == Work::Computing  ? computing_
                          : deferred.kind == Work::Checking ? checking_
                                                            : waiting_;
    if (!workers.TryAdd(std::move(job)))
        throw RemoteCallError(FailureReason::ServiceUnavailable, "The server is busy. Please try again.");
}

void Dispatcher::CommitAndNote(Transaction& transaction, int64_t changesAtBegin) {
    transaction.Commit();
    // Only a write tells that the disk takes writes again.
    if (database_.TotalChanges() != changesAtBegin)
        memory_.Get<StorageHealth>().NoteWritten();
}

bool Dispatcher::NoteFailure(std::string_view where, const std::exception_ptr& failure) {
    if (!IsStorageFailure(failure)) {
        Log::Unhandled(where, failure);
        return false;
    }
    memory_.Get<StorageHealth>().NoteFailure(failure);
    return true;
}

void Dispatcher::StartJobs(std::vector<Context::Job> jobs) {
    for (Context::Job& job : jobs) {
        if (!waiting_.TryAdd(std::move(job)))
            Log::Warning("[SERVER] A background job was dropped: too many are waiting.");
    }
}

} // namespace zentara::server
