#pragma once

#include "platform/Bitmap.h"

#include <memory>
#include <string>

namespace zentara::platform {

class DrawList;

/// Paints recorded frames through the graphics card into memory, out of sight, and reads their pixels back, so that
/// what the graphics card shows can be held against what the processor paints. Needs a display; one per process.
class GpuFrameReader {
public:
    /// Throws `std::runtime_error` when there is no display, or no renderer for it but the processor's.
    GpuFrameReader();
    GpuFrameReader(const GpuFrameReader&) = delete;
    ~GpuFrameReader();

    /// The renderer and its device, e.g. "opengl (llvmpipe (LLVM 15.0.6, 256 bits))".
    const std::string& Description() const;

    /// The frame as a screen of `size` would show it, every pixel opaque. The bitmaps it names must still live.
    Bitmap Paint(const DrawList& frame, PixelSize size);

private:
    struct Devices;
    std::unique_ptr<Devices> devices_;
};

} // namespace zentara::platform
