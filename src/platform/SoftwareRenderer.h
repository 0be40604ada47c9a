#pragma once

#include "platform/Renderer.h"

#include <vector>

namespace zentara::platform {

/// Paints a frame in memory with the processor. SDL's own software renderer neither filters nor anti-aliases turned
/// shapes and blends one pixel at a time, which is too slow for full-screen layers at 60 frames a second.
class SoftwareRenderer final : public Renderer {
public:
    void Resize(PixelSize size);
    const Bitmap& Frame() const { return frame_; }

    void Fill(PixelRect area, Argb color) override;
    void FillShape(const RoundedShape& shape, Argb color, PixelRect clip) override;
    void Blit(const Bitmap& bitmap, int left, int top, Argb tint, PixelRect clip) override;
    void DrawTransformed(const Bitmap& bitmap, const Transform& placement, Argb tint, PixelRect clip) override;

private:
    PixelRect OnScreen(PixelRect area) const;

    Bitmap frame_;
    std::vector<Argb> scratchRow_;
};

} // namespace zentara::platform
