/*
 * Repaints the last frame's recorded calls on the graphics card and compares the result with the
 * software picture. Each check is counted, and only a difference beyond the tolerance counts as
 * failed, saves three pictures and logs where they differ.
 */
#include "BackEndCheck.h"

#include "core/Log.h"
#include "platform/FrameComparison.h"
#include "platform/OffscreenPlatform.h"

namespace zentara::gallery {
namespace {

void Save(const platform::Bitmap& picture, const core::Path& file) {
    platform::Bitmap opaque = picture;
    for (platform::Argb& pixel : opaque.pixels) {
        pixel |= platform::OpaqueBlack; // a window shows no alpha
    }
    core::ReplaceFile(file, platform::EncodePng(platform::ToImage(opaque)));
}

} // namespace

void BackEndCheck::Check(const platform::OffscreenPlatform& platform, const core::Path& base) {
    const platform::Bitmap& software = platform.PaintedPixels();
    // Uses the software picture's size, so the two can be compared pixel by pixel.
    const platform::Bitmap gpu = reader_.Paint(platform.PaintedCalls(), software.size);
    const platform::FrameTolerance tolerance = platform::BackEndTolerance();
    const platform::FrameDifference difference = platform::CompareFrames(software, gpu, tolerance);
    ++checked_;
    if (!difference.Exceeds(tolerance)) {
        return;
    }
    ++failed_;
    const std::string name = base.string();
    Save(software, name + ".software.png");
    Save(gpu, name + ".gpu.png");
    Save(difference.picture, name + ".difference.png");
    const platform::PixelRect& at = difference.bounds;
    // The faint count includes the strong one, hence the subtraction: 50 faint with 10 unmatched
    // reads as 10 and 40.
    Log::Error("[GALLERY] The graphics card paints {} pixels otherwise and {} a little otherwise, within ({}, {}) to "
               "({}, {}): see {}.*.png",
               difference.unmatched, difference.faintlyUnmatched - difference.unmatched, at.left, at.top, at.right,
               at.bottom, name);
}

} // namespace zentara::gallery
