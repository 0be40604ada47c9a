#include "server/storage/StorageHealth.h"

#include "core/Log.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <string>

namespace zentara::server {
namespace {

struct SqliteFailure {
    int code = SQLITE_OK;
    std::string message;
};

/// Code and message of a failure that came from SQLite; SQLITE_OK for any other.
SqliteFailure Examine(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const SQLite::Exception& error) {
        return {error.getErrorCode(), error.what()};
    } catch (...) {
        return {};
    }
}

} // namespace

bool IsStorageFailure(const std::exception_ptr& failure) {
    // The primary code, whether or not SQLite reported an extended one.
    switch (Examine(failure).code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOLFS: return true;
    default: return false;
    }
}

bool IsRefusedWrite(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const SQLite::Exception& error) {
        // The other kinds of read-only failure are of the disk or its files.
        return error.getExtendedErrorCode() == SQLITE_READONLY;
    } catch (...) {
        return false;
    }
}

protocol::RemoteCallError StorageUnavailable() {
    return {protocol::FailureReason::ServiceUnavailable,
            "The server cannot store anything at the moment. Please try again later."};
}

void StorageHealth::NoteFailure(const std::exception_ptr& failure) {
    if (failing_.exchange(true))
        return;
    Log::Error("[SERVER] The database cannot be written ({}); calls that write are refused until it can.",
               Examine(failure).message);
}

void StorageHealth::NoteWritten() {
    if (failing_.exchange(false))
        Log::Info("[SERVER] The database can be written again.");
}

} // namespace zentara::server
