#include "server/storage/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace zentara::server {
namespace {

/// Another process holds the lock only briefly: `grant-admin`, a backup, or a second game on the same folder.
constexpr int BusyTimeoutMilliseconds = 5000;
constexpr int FirstLockWaitMicroseconds = 20;
constexpr int LongestLockWaitMicroseconds = 1000;

// In WAL mode a commit has reached the operating system when it returns, so it outlives a killed process
// without a disk flush per call. Deleted rows are overwritten, so that a deleted account is really gone.
constexpr const char* ConnectionSettings = "PRAGMA journal_mode = WAL;"
                                           "PRAGMA synchronous = NORMAL;"
                                           "PRAGMA foreign_keys = ON;"
                                           "PRAGMA secure_delete = ON;"
                                           "PRAGMA temp_store = MEMORY;"
                                           "PRAGMA cache_size = -32768;";

/// The log's size at which SQLite would copy it back by itself, in pages.
constexpr int CheckpointPages = 1000;

/// The size of a log file of so many pages.
int64_t LogBytes(int64_t pages, int64_t pageBytes) {
    constexpr int64_t LogHeaderBytes = 32;
    constexpr int64_t FrameHeaderBytes = 24;
    return LogHeaderBytes + pages * (FrameHeaderBytes + pageBytes);
}

/// The log is cut back to this many pages once it has been copied back in full, so that a flood of writes, which
/// outruns the checkpoints and lets the log grow, leaves no file of that size behind.
int64_t LogSizeLimit(int64_t pageBytes) {
    return LogBytes(CheckpointPages, pageBytes);
}

/// A log this long has outgrown its usual size by far: a flood of writes, or a reader's old view, kept it from being
/// copied back in time.
constexpr int OversizedLogPages = 2 * CheckpointPages;

int OnLogWritten(void* database, sqlite3*, const char*, int pages) {
    if (pages >= CheckpointPages)
        (*static_cast<const std::function<void()>*>(database))();
    return SQLITE_OK;
}

/// SQLite gives its journal files the permissions of the database file. An existing file is not opened,
/// because closing it would drop the locks of every other connection in this process.
void CreateOwnerOnlyFile(const std::string& file) {
    const int created = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0)
        ::close(created);
    else if (errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), "Cannot create " + file);
}

/// Waits for another connection's write to end. SQLite's own wait sleeps a millisecond at first and longer after,
/// while a commit of the writing thread holds the lock for a tenth of that, so that the relay's writes would wait for
/// the sleep rather than the lock. This looks again after 20 µs, then less and less often, for as long in all. The
/// time is taken from the clock: each of the thousands of short sleeps ends late, and together they would add a tenth.
int WaitForLock(void*, int attempt) {
    constexpr int Doublings =
        std::bit_width(static_cast<unsigned>(LongestLockWaitMicroseconds / FirstLockWaitMicroseconds));
    // A connection is used by one thread at a time, and SQLite asks on that thread from attempt 0 on.
    thread_local std::chrono::steady_clock::time_point waitingSince;
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        waitingSince = now;
    if (now - waitingSince >= std::chrono::milliseconds(BusyTimeoutMilliseconds))
        return 0;
    const int wait = std::min(FirstLockWaitMicroseconds << std::min(attempt, Doublings), LongestLockWaitMicroseconds);
    std::this_thread::sleep_for(std::chrono::microseconds(wait));
    return 1;
}

/// SQLite counts the memory it uses under one lock for all connections, which the server's threads would queue for.
/// This has to happen before SQLite starts; a later call fails and changes nothing.
void StopCountingMemory() {
    static const bool stopped = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)stopped;
}

} // namespace

Query::Query(StatementPool& pool) : pool_(&pool), statement_(std::move(pool.back())) {
    pool.pop_back();
}

Query::Query(Query&&) noexcept = default;

Query::~Query() {
    if (!statement_)
        return;
    statement_->tryReset();
    pool_->push_back(std::move(statement_));
}

bool Query::Next() {
    if (boundCount_ != statement_->getBindParameterCount())
        throw std::logic_error("Values are missing for: " + statement_->getQuery());
    return statement_->executeStep();
}

bool Query::IsNull(int column) const {
    return statement_->isColumnNull(column);
}

std::string Query::Text(int column) const {
    return statement_->getColumn(column).getString();
}

int64_t Query::Int64(int column) const {
    return statement_->getColumn(column).getInt64();
}

double Query::Real(int column) const {
    return statement_->getColumn(column).getDouble();
}

UtcTime Query::Time(int column) const {
    return UtcTime::FromUnixMilliseconds(Int64(column));
}

std::optional<UtcTime> Query::OptionalTime(int column) const {
    if (IsNull(column))
        return std::nullopt;
    return Time(column);
}

void Query::Bind(std::nullopt_t) {
    statement_->bind(++boundCount_);
}

void Query::Bind(std::string_view text) {
    statement_->bind(++boundCount_, std::string(text));
}

void Query::Bind(UtcTime time) {
    BindInteger(time.UnixMilliseconds());
}

void Query::BindInteger(int64_t number) {
    statement_->bind(++boundCount_, number);
}

void Query::BindReal(double number) {
    statement_->bind(++boundCount_, number);
}

/// The idle prepared statements of each SQL constant. A constant has several when it is used while it runs.
struct Database::Statements {
    std::unordered_map<const char*, Query::StatementPool> idle;
};

Database::Database(const std::string& file, ConnectionOptions options)
    : statements_(std::make_unique<Statements>()), checkpointDue_(std::move(options.checkpointDue)) {
    CreateOwnerOnlyFile(file);
    StopCountingMemory();
    try {
        connection_ = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        sqlite3_busy_handler(connection_->getHandle(), WaitForLock, nullptr);
        connection_->exec(ConnectionSettings);
        connection_->exec("PRAGMA journal_size_limit = " + std::to_string(LogSizeLimit(Number("PRAGMA page_size"))));
        if (options.readOnly)
            connection_->exec("PRAGMA query_only = ON");
        // Replaces SQLite's own checkpoints, which would flush the disk inside a commit.
        if (checkpointDue_)
            sqlite3_wal_hook(connection_->getHandle(), OnLogWritten, &checkpointDue_);
    } catch (const SQLite::Exception& error) {
        // Opening writes the journal beside the file, which a full or failing disk refuses.
        switch (error.getErrorCode() & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
            throw std::runtime_error("Cannot open " + file + " (" + error.what() +
                                     "): the disk is full, failing or not writable. Free some space or fix the"
                                     " folder's rights, then start again.");
        default: throw std::runtime_error("Cannot open " + file + ": " + error.what());
        }
    }
}

Database::~Database() = default;

bool Database::IsWriting() const {
    return sqlite3_txn_state(connection_->getHandle(), "main") == SQLITE_TXN_WRITE;
}

bool Database::Checkpoint() {
    sqlite3* const handle = connection_->getHandle();
    int logPages = 0;
    int copiedPages = 0;
    const int copied = sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages);
    // Another connection copies the log back or holds it: a checkpoint of its own, such as one at its close.
    if (copied == SQLITE_BUSY || copied == SQLITE_LOCKED)
        return false;
    if (copied != SQLITE_OK)
        throw std::runtime_error(std::string("The log cannot be copied back: ") + sqlite3_errmsg(handle));
    // Below this, the next commit's own reset cuts the log back to its usual size.
    if (logPages <= OversizedLogPages)
        return true;
    if (copiedPages < logPages)
        return false;
    // Cutting the log needs the write lock and no reader on the log; it is tried without waiting for either.
    sqlite3_busy_handler(handle, nullptr, nullptr);
    const int cut = sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_handler(handle, WaitForLock, nullptr);
    return cut == SQLITE_OK;
}

int64_t Database::OversizedLogBytes() {
    return LogBytes(OversizedLogPages, Number("PRAGMA page_size"));
}

int Database::SchemaVersion() {
    return static_cast<int>(Number("PRAGMA user_version"));
}

int64_t Database::TotalChanges() const {
    return sqlite3_total_changes64(connection_->getHandle());
}

void Database::LimitSize(int64_t bytes) {
    const int64_t pageBytes = Number("PRAGMA page_size");
    // SQLite keeps at least the pages that the file has, and the largest count it allows otherwise.
    const int64_t pages = bytes > 0 ? std::max<int64_t>(1, bytes / pageBytes) : 0xFFFFFFFE;
    connection_->exec("PRAGMA max_page_count = " + std::to_string(pages));
}

void Database::ApplyMigration(Sql script) {
    const int version = SchemaVersion() + 1;
    connection_->exec(script.text);
    connection_->exec("PRAGMA user_version = " + std::to_string(version));
}

Query Database::Prepare(Sql sql) {
    Query::StatementPool& pool = statements_->idle[sql.text];
    if (pool.empty())
        pool.push_back(std::make_unique<SQLite::Statement>(*connection_, sql.text));
    return Query(pool);
}

int Database::RunToEnd(Query query) {
    while (query.Next()) {
    }
    return connection_->getChanges();
}

std::vector<std::string> Database::FirstColumn(Query query) {
    std::vector<std::string> texts;
    while (query.Next())
        texts.push_back(query.Text(0));
    return texts;
}

Transaction::Transaction(Database& database, Kind kind) : database_(database) {
    if (kind == Kind::Writes)
        database_.Execute("BEGIN IMMEDIATE");
    else
        database_.Execute("BEGIN");
}

Transaction::~Transaction() {
    if (!committed_)
        database_.connection_->tryExec("ROLLBACK");
}

void Transaction::Commit() {
    database_.Execute("COMMIT");
    committed_ = true;
}

} // namespace zentara::server
