#pragma once

#include "core/Files.h"

namespace zentara::support {

/// A folder that cannot be written, as even root finds it: a file stands where the folder should be, so nothing in it
/// can be written, removed or read. Mend puts the folder back with its files as they were.
class BlockedFolder {
public:
    explicit BlockedFolder(core::Path folder);
    BlockedFolder(const BlockedFolder&) = delete;
    BlockedFolder& operator=(const BlockedFolder&) = delete;
    /// Mends it, if that was not done.
    ~BlockedFolder();

    void Mend();

private:
    core::Path folder_;
    core::Path away_;
    bool mended_ = false;
};

} // namespace zentara::support
