#pragma once

#include "protocol/RemoteCall.h"

#include <atomic>
#include <exception>

namespace zentara::server {

/// A failure of the disk rather than of the server: full, unwritable, failing, or locked too long by another process.
bool IsStorageFailure(const std::exception_ptr& failure);

/// A write on a connection that may only read: a fault of the caller, not of the disk.
bool IsRefusedWrite(const std::exception_ptr& failure);

/// What a call that met such a failure answers.
protocol::RemoteCallError StorageUnavailable();

/// Whether writes have been failing, told to the log once at each change.
class StorageHealth {
public:
    void NoteFailure(const std::exception_ptr& failure);
    /// After a transaction that has written something.
    void NoteWritten();
    /// Since the last failure, nothing has been written.
    bool IsFailing() const { return failing_; }

private:
    std::atomic<bool> failing_ = false;
};

} // namespace zentara::server
