#pragma once

#include "core/UtcTime.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace zentara::server {

/// SQL text. Only a constant converts to it, so nothing a player sent can become part of a statement.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

/// A running statement. Columns count from 0 and are read after Next has answered true.
/// Times are stored as Unix milliseconds, flags and enumerations as integers, an empty optional as NULL.
class Query {
public:
    Query(Query&&) noexcept;
    ~Query();

    /// Moves to the next row; false when there is none.
    bool Next();

    bool IsNull(int column) const;
    /// NULL reads as "", 0 or false.
    std::string Text(int column) const;
    int64_t Int64(int column) const;
    int32_t Int(int column) const { return static_cast<int32_t>(Int64(column)); }
    bool Flag(int column) const { return Int64(column) != 0; }
    double Real(int column) const;
    UtcTime Time(int column) const;
    std::optional<UtcTime> OptionalTime(int column) const;

    template <class Enumeration>
    Enumeration Enum(int column) const {
        return static_cast<Enumeration>(Int(column));
    }

private:
    friend class Database;
    using StatementPool = std::vector<std::unique_ptr<SQLite::Statement>>;

    explicit Query(StatementPool& pool);

    void Bind(std::nullopt_t);
    void Bind(std::string_view text);
    void Bind(UtcTime time);
    void BindInteger(int64_t number);
    void BindReal(double number);

    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void Bind(Number number) {
        if constexpr (std::floating_point<Number>)
            BindReal(number);
        else
            BindInteger(static_cast<int64_t>(number));
    }

    template <class Value>
    void Bind(const std::optional<Value>& value) {
        if (value)
            Bind(*value);
        else
            Bind(std::nullopt);
    }

    StatementPool* pool_;
    std::unique_ptr<SQLite::Statement> statement_;
    int boundCount_ = 0;
};

/// How a connection is used besides its statements.
struct ConnectionOptions {
    /// Refuses every write, so that a call that may only read cannot change anything by mistake.
    bool readOnly = false;
    /// When set, the connection never copies its log back into the file itself: it calls this, on its own thread,
    /// once the log has grown by so much that another thread should.
    std::function<void()> checkpointDue;
};

/// The server's SQLite file. Statements are prepared once and reused; values are bound to their `?` in order.
/// For one thread at a time; the server's threads each have connections of their own.
class Database {
public:
    /// Opens the file, or creates it readable by its owner alone.
    explicit Database(const std::string& file, ConnectionOptions options = {});
    ~Database();

    template <class... Values>
    [[nodiscard]] Query Select(Sql sql, const Values&... values) {
        Query query = Prepare(sql);
        (query.Bind(values), ...);
        return query;
    }

    /// Answers the number of rows inserted, changed or deleted.
    template <class... Values>
    int Execute(Sql sql, const Values&... values) {
        return RunToEnd(Select(sql, values...));
    }

    template <class... Values>
    bool Exists(Sql sql, const Values&... values) {
        return Select(sql, values...).Next();
    }

    /// The first column of the first row, or 0 without a row: for counts and sums.
    template <class... Values>
    int64_t Number(Sql sql, const Values&... values) {
        Query query = Select(sql, values...);
        return query.Next() ? query.Int64(0) : 0;
    }

    /// The first column of every row.
    template <class... Values>
    std::vector<std::string> Texts(Sql sql, const Values&... values) {
        return FirstColumn(Select(sql, values...));
    }

    /// Inside a transaction that has taken the write lock.
    bool IsWriting() const;

    /// Copies what the log holds back into the file, as far as no reader still needs it, without waiting for anyone.
    /// A log that a flood let grow far beyond its usual size is cut once all of it is copied. False while such a log
    /// is still that large, or when another connection's checkpoint is under way, so that the caller tries again even
    /// if nothing more is written.
    bool Checkpoint();
    /// The size of the log file past which Checkpoint cuts it once it is copied back.
    int64_t OversizedLogBytes();

    /// The number of migrations applied.
    int SchemaVersion();
    /// Rows inserted, changed or deleted through this connection since it opened.
    int64_t TotalChanges() const;
    /// Keeps the file below this size: a write that needs more fails as on a full disk. 0 lifts the limit.
    void LimitSize(int64_t bytes);
    /// Runs the statements of one migration and counts it.
    void ApplyMigration(Sql script);

private:
    friend class Transaction;
    struct Statements;

    Query Prepare(Sql sql);
    int RunToEnd(Query query);
    static std::vector<std::string> FirstColumn(Query query);

    std::unique_ptr<SQLite::Database> connection_;
    std::unique_ptr<Statements> statements_;
    std::function<void()> checkpointDue_;
};

/// Undoes everything written during its life unless committed. One that reads sees the file as it was at its
/// first statement and never waits for a writer; one that writes holds the file's one write lock from the start.
class Transaction {
public:
    enum class Kind { Writes, Reads };

    explicit Transaction(Database& database, Kind kind = Kind::Writes);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database_;
    bool committed_ = false;
};

} // namespace zentara::server
