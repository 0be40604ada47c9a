#include "server/Dispatcher.h"

#include "core/Log.h"
#include "protocol/RankingPeriod.h"
#include "server/Ticks.h"
#include "server/limits/RateLimiter.h"
#include "server/limits/ServerLimits.h"
#include "server/rankings/RankIndex.h"
#include "server/signin/SessionTokens.h"
#include "server/signin/SignInPage.h"
#include "server/storage/StorageHealth.h"

#include <cmath>

namespace zentara::server {
namespace {

using protocol::FailureReason;
using protocol::RemoteCallError;

constexpr double TickIntervalSeconds = 1;
/// The writing thread looks this often whether the periodic work is due.
constexpr std::chrono::milliseconds TickCheckInterval{250};
/// Later than this the writing thread is behind, or the time has jumped: a call that reads must wait for the work.
constexpr double TickOverdueSeconds = 2;

/// The periodic work closes a month as soon as it ends, however short the time since it last ran, so that no call
/// sees a month that should have ended.
bool IsNewMonth(UtcTime lastTickAt, UtcTime now) {
    return protocol::YearMonth::Of(now) != protocol::YearMonth::Of(lastTickAt);
}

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

/// What may wait for the threads of one kind in all. A connection has one call under way at most, but one whose
/// session check waits may give way to another meanwhile, and its check still waits.
size_t MostWaitingInAll(ServerMemory& memory) {
    return static_cast<size_t>(memory.Get<ServerLimits>().connections);
}

/// Too much work of the caller's address waits already, on the reading threads, the writing thread or a worker.
HttpResponse Busy() {
    return ResponseTo(RemoteCallError(FailureReason::ServiceUnavailable, "The server is busy. Please try again."));
}

/// A missing token and one that is not valid (any longer) alike: the bearer is not signed in.
HttpResponse NotSignedIn(const RemoteCallError& invalid) {
    HttpResponse refusal = ResponseTo(invalid);
    refusal.status = HttpResponse::Unauthorized;
    return refusal;
}

/// Counts one for as long as it lives, so that no path through a job, nor a job dropped unrun, leaves it counted.
class CountedWhileAlive {
public:
    explicit CountedWhileAlive(std::atomic<int>& count) : count_(count) { ++count_; }
    CountedWhileAlive(const CountedWhileAlive&) = delete;
    CountedWhileAlive& operator=(const CountedWhileAlive&) = delete;
    ~CountedWhileAlive() { --count_; }

private:
    std::atomic<int>& count_;
};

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

struct Dispatcher::Reader {
    explicit Reader(const std::string& file) : db(file, {.readOnly = true}) {}

    Database db;
    ServerMemory memory;
};

Dispatcher::Dispatcher(Database& database, ServerMemory& memory, TimeSource now, std::string file, MemorySetup setup)
    : database_(database), memory_(memory), health_(memory.Get<StorageHealth>()),
      mostWaitingWrites_(static_cast<size_t>(memory.Get<ServerLimits>().waitingWritesPerAddress)),
      mostWaitingSlowWork_(static_cast<size_t>(memory.Get<ServerLimits>().waitingSlowWorkPerAddress)),
      mostWaitingReads_(static_cast<size_t>(memory.Get<ServerLimits>().waitingReadsPerAddress)),
      mostWaitingJobs_(static_cast<size_t>(memory.Get<ServerLimits>().waitingBackgroundJobs)), now_(std::move(now)),
      file_(std::move(file)), setup_(std::move(setup)),
      writer_("writing thread", TickCheckInterval, [this] { TickIfDue(); }),
      computing_(memory.Get<ServerLimits>().passwordHashingThreads, MostWaitingInAll(memory)),
      checking_(memory.Get<ServerLimits>().passwordCheckingThreads, MostWaitingInAll(memory)),
      waiting_(memory.Get<ServerLimits>().backgroundThreads, MostWaitingInAll(memory)),
      reading_(std::in_place, memory.Get<ServerLimits>().readingThreads, MostWaitingInAll(memory)) {
    for (const Function& function : FunctionTable())
        functionsByPath_[fmt::format("{}{}/{}", protocol::ApiPrefix, function.module, function.name)] = &function;
    // The first round of periodic work (the default computer players among it) is done before anyone can call.
    TickIfDue();
    writer_.Start();
}

Dispatcher::~Dispatcher() {
    reading_.reset();
    writer_.Stop();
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
    const Function* function = found->second;
    auto pending = std::make_shared<PendingCall>(PendingCall{function, std::move(request), std::move(respond)});
    if (function->effect == Effect::Reads && !IsTickOverdue() && !IsStoring()) {
        const std::string& client = pending->request.clientAddress;
        if (!reading_->TryAdd(
                client, [this, pending] { Read(pending); }, mostWaitingReads_))
            pending->respond(Busy());
        return;
    }
    const auto write = [this, pending] {
        // When the time has jumped, a call must not see a month that should have ended.
        TickIfDue();
        Write(pending, pending->function->handler);
    };
    if (!writer_.TryPost(pending->request.clientAddress, write, mostWaitingWrites_))
        pending->respond(Busy());
}

void Dispatcher::CheckSession(HttpRequest request, Verdict verdict) {
    // A token that no session could have costs no read, so that a flood of them takes no place from the calls.
    try {
        CheckTokenForm(request.bearerToken);
    } catch (const RemoteCallError& invalid) {
        verdict(NotSignedIn(invalid));
        return;
    }
    const std::string client = request.clientAddress;
    auto check = [this, request = std::move(request), verdict]() { verdict(RefusalOfSession(request)); };
    if (!reading_->TryAdd(client, std::move(check), mostWaitingReads_))
        verdict(Busy());
}

bool Dispatcher::TryRead(const std::string& client, std::function<void()> job) {
    return reading_->TryAdd(client, std::move(job), mostWaitingReads_);
}

// A reading call that comes after the relay has told a player what it decided must find it stored, and one that finds
// no record waiting finds every one before it committed. The record counts as waiting until its job has ended or has
// been dropped, whatever it throws.
void Dispatcher::Store(UtcTime at, Record record, Outcome outcome) {
    auto waiting = std::make_shared<CountedWhileAlive>(recordsWaiting_);
    writer_.PostAhead(
        [this, at, record = std::move(record), outcome = std::move(outcome), waiting = std::move(waiting)]() mutable {
            const std::shared_ptr<CountedWhileAlive> counted = std::move(waiting);
            std::exception_ptr failure;
            try {
                Transaction transaction(database_);
                const int64_t changesAtBegin = database_.TotalChanges();
                Context context(database_, at, memory_);
                record(context);
                CommitAndNote(database_, transaction, changesAtBegin);
                StartJobs(context.TakeJobs());
            } catch (...) {
                failure = std::current_exception();
                NoteFailure("a record handed to the writing thread", failure);
            }
            // Told while the record still counts as waiting, so that the calls which follow what the relay then tells
            // come behind it on this thread.
            if (outcome)
                outcome(failure);
            memory_.Get<RankIndex>().CatchUp(database_);
        });
}

// The bookkeeping of a valid token is left to whoever acts on it, and a refusal drops it anyway.
std::optional<HttpResponse> Dispatcher::RefusalOfSession(const HttpRequest& request) {
    std::unique_ptr<Reader> reader = TakeReader();
    std::optional<HttpResponse> refusal;
    try {
        Transaction transaction(reader->db, Transaction::Kind::Reads);
        Context context(reader->db, now_(), reader->memory, true);
        context.clientAddress = request.clientAddress;
        Authenticate(context, request.bearerToken);
        transaction.Commit();
    } catch (const RemoteCallError& invalid) {
        refusal = NotSignedIn(invalid);
    } catch (...) {
        const bool ofStorage = NoteFailure("the session check", std::current_exception());
        refusal = ofStorage ? ResponseTo(StorageUnavailable())
                            : FailureResponse({FailureReason::Unknown, "The server could not check the session."});
    }
    ReturnReader(std::move(reader));
    return refusal;
}

void Dispatcher::TickIfDue() {
    const UtcTime now = now_();
    if (std::abs(now.SecondsSince(lastTickAt_)) < TickIntervalSeconds && !IsNewMonth(lastTickAt_, now))
        return;
    lastTickAt_ = now;
    for (const Tick& tick : TickTable()) {
        try {
            Transaction transaction(database_);
            const int64_t changesAtBegin = database_.TotalChanges();
            Context context(database_, now, memory_);
            tick.run(context);
            CommitAndNote(database_, transaction, changesAtBegin);
            StartJobs(context.TakeJobs());
        } catch (...) {
            NoteFailure(tick.name, std::current_exception());
        }
    }
    memory_.Get<RankIndex>().CatchUp(database_);
    lastTickMilliseconds_ = now.UnixMilliseconds();
}

bool Dispatcher::IsTickOverdue() const {
    const UtcTime lastTickAt = UtcTime::FromUnixMilliseconds(lastTickMilliseconds_);
    const UtcTime now = now_();
    return std::abs(now.SecondsSince(lastTickAt)) >= TickOverdueSeconds || IsNewMonth(lastTickAt, now);
}

void Dispatcher::Read(const std::shared_ptr<PendingCall>& pending) {
    std::unique_ptr<Reader> reader = TakeReader();
    Run({reader->db, reader->memory, true}, pending, pending->function->handler);
    ReturnReader(std::move(reader));
}

void Dispatcher::Write(const std::shared_ptr<PendingCall>& pending, const Continuation& step) {
    Run({database_, memory_, false}, pending, step);
    // So that the next writing call finds the order in memory as it finds the database.
    memory_.Get<RankIndex>().CatchUp(database_);
}

void Dispatcher::Run(Seat seat, const std::shared_ptr<PendingCall>& pending, const Continuation& step) {
    try {
        std::vector<Context::Write> writes;
        Answer answer = RunInTransaction(seat, *pending, step, writes);
        if (answer.IsDeferred())
            Defer(pending, answer.TakeDeferred());
        else if (!writes.empty())
            WriteThenRespond(pending, std::move(writes), answer.TakeJson());
        else
            pending->respond({HttpResponse::Ok, answer.TakeJson()});
    } catch (const RemoteCallError& refusal) {
        pending->respond(ResponseTo(refusal));
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (seat.reads && IsRefusedWrite(failure)) {
            // Not the disk's fault: the function table marks a function as reading that writes.
            Log::Error("[SERVER] {} is marked as only reading, but it writes.", pending->function->name);
            pending->respond(FailureResponse({FailureReason::Unknown, "The server could not complete the call."}));
            return;
        }
        const bool ofStorage = NoteFailure(pending->function->name, failure);
        pending->respond(ofStorage
                             ? ResponseTo(StorageUnavailable())
                             : FailureResponse({FailureReason::Unknown, "The server could not complete the call."}));
    }
}

Answer Dispatcher::RunInTransaction(Seat seat, const PendingCall& pending, const Continuation& step,
                                    std::vector<Context::Write>& writes) {
    Transaction transaction(seat.db, seat.reads ? Transaction::Kind::Reads : Transaction::Kind::Writes);
    const int64_t changesAtBegin = seat.db.TotalChanges();
    Context context(seat.db, now_(), seat.memory, seat.reads);
    context.clientAddress = pending.request.clientAddress;
    Player caller = Authorize(context, pending.function->access, pending.request.bearerToken);
    const core::JsonDocument arguments = ParseArguments(pending.request.body);

    Call call(std::move(context), std::move(caller), arguments.Root());
    Answer answer = step(call);
    CommitAndNote(seat.db, transaction, changesAtBegin);
    StartJobs(call.TakeJobs());
    writes = call.TakeWrites();
    return answer;
}

void Dispatcher::Defer(std::shared_ptr<PendingCall> pending, Answer::Deferred deferred) {
    // The slow work of an address waits its turn among the others'.
    const std::string client = pending->request.clientAddress;
    // The job hands the call on instead of copying it, so that its connection never ends on a worker thread.
    auto job = [this, client, pending = std::move(pending), work = std::move(deferred.work)]() mutable {
        Continuation rest = Perform(work);
        writer_.Post(client, [this, pending = std::move(pending), rest = std::move(rest)] { Write(pending, rest); });
    };
    WorkerPool& workers = deferred.kind == Work::Computing  ? computing_
                          : deferred.kind == Work::Checking ? checking_
                                                            : waiting_;
    if (!workers.TryAdd(client, std::move(job), mostWaitingSlowWork_))
        throw RemoteCallError(FailureReason::ServiceUnavailable, "The server is busy. Please try again.");
}

void Dispatcher::CommitAndNote(Database& db, Transaction& transaction, int64_t changesAtBegin) {
    transaction.Commit();
    // Only a write tells that the disk takes writes again.
    if (db.TotalChanges() != changesAtBegin)
        health_.NoteWritten();
}

bool Dispatcher::NoteFailure(std::string_view where, const std::exception_ptr& failure) {
    if (!IsStorageFailure(failure)) {
        Log::Unhandled(where, failure);
        return false;
    }
    health_.NoteFailure(failure);
    return true;
}

void Dispatcher::StartJobs(std::vector<Context::Job> jobs) {
    for (Context::Job& job : jobs) {
        if (!waiting_.TryAdd({}, std::move(job), mostWaitingJobs_))
            Log::Warning("[SERVER] A background job was dropped: too many are waiting.");
    }
}

// The answer waits for the writes, so that the caller's next call finds them done.
void Dispatcher::WriteThenRespond(std::shared_ptr<PendingCall> pending, std::vector<Context::Write> writes,
                                  std::string json) {
    const std::string client = pending->request.clientAddress;
    writer_.Post(client,
                 [this, pending = std::move(pending), writes = std::move(writes), json = std::move(json)]() mutable {
                     try {
                         Transaction transaction(database_);
                         const int64_t changesAtBegin = database_.TotalChanges();
                         for (const Context::Write& write : writes)
                             write(database_);
                         CommitAndNote(database_, transaction, changesAtBegin);
                     } catch (...) {
                         NoteFailure(pending->function->name, std::current_exception());
                     }
                     pending->respond({HttpResponse::Ok, std::move(json)});
                 });
}

WaitingCalls Dispatcher::WaitingOf(const std::string& client) {
    return {.reads = reading_->WaitingOf(client),
            .writes = writer_.WaitingOf(client),
            .slowWork = computing_.WaitingOf(client) + checking_.WaitingOf(client) + waiting_.WaitingOf(client)};
}

std::unique_ptr<Dispatcher::Reader> Dispatcher::TakeReader() {
    {
        const std::lock_guard lock(readersMutex_);
        if (!idleReaders_.empty()) {
            std::unique_ptr<Reader> reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
            return reader;
        }
    }
    auto reader = std::make_unique<Reader>(file_);
    setup_(reader->memory);
    return reader;
}

void Dispatcher::ReturnReader(std::unique_ptr<Reader> reader) {
    const std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
}

} // namespace zentara::server
