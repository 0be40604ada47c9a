#pragma once

#include "core/Files.h"
#include "platform/GpuFrameReader.h"

#include <string>

namespace zentara::platform {
class OffscreenPlatform;
}

namespace zentara::gallery {

/// Paints every picture through the graphics card too, and keeps count of those that differ from what the processor
/// painted by more than the two may.
class BackEndCheck {
public:
    /// Throws `std::runtime_error` when the graphics card cannot paint.
    BackEndCheck() = default;

    const std::string& Description() const { return reader_.Description(); }

    /// Compares the platform's last painted frame. Where they differ, writes "<base>.software.png", "<base>.gpu.png"
    /// and "<base>.difference.png" and says so.
    void Check(const platform::OffscreenPlatform& platform, const core::Path& base);

    int Checked() const { return checked_; }
    int Failed() const { return failed_; }

private:
    platform::GpuFrameReader reader_;
    int checked_ = 0;
    int failed_ = 0;
};

} // namespace zentara::gallery
