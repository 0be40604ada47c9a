/*
 * Runs an application without a window and keeps what it does for inspection. Sounds and opened
 * addresses go into lists, and drawing calls are recorded and then replayed into a software
 * renderer.
 */
#include "platform/OffscreenPlatform.h"

#include "platform/SoftwareRenderer.h"

namespace zentara::platform {

void RecordedAudio::PlayOneShot(const Sound& sound, float volume) {
    if (sound) {
        oneShots.push_back({sound.name, volume});
    }
}

bool RecordedLinks::Launch(const std::string& address) {
    opened.push_back(address);
    return true;
}

OffscreenPlatform::OffscreenPlatform(const core::ResourceFolder& resources, PixelSize size)
    : Platform(resources), size_(size), renderer_(std::make_unique<SoftwareRenderer>()) {
    GetCanvas().RecordTexts(true);
}

OffscreenPlatform::~OffscreenPlatform() = default;

Rect OffscreenPlatform::SafeArea() const {
    return safeArea_.value_or(Platform::SafeArea());
}

void OffscreenPlatform::RunFrame(Application& application) {
    // Without a draw list nothing is painted, so the last painted picture stays.
    RunFrameOn(nullptr, application);
}

void OffscreenPlatform::PaintFrame(Application& application) {
    // Cleared first, or the replay would repeat the previous frame's calls.
    paintedCalls_.Clear();
    RunFrameOn(&paintedCalls_, application);
    renderer_->Resize(size_);
    paintedCalls_.Replay(*renderer_, {0, 0, size_.width, size_.height});
}

Image OffscreenPlatform::Screenshot() const {
    return ToImage(renderer_->Frame());
}

// Refers to the renderer's own frame, which the next PaintFrame repaints; Screenshot gives a
// separate image.
const Bitmap& OffscreenPlatform::PaintedPixels() const {
    return renderer_->Frame();
}

} // namespace zentara::platform
