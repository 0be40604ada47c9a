/*
 * Shows frames by painting them in memory and copying them to the window's surface. Show lets the
 * painter bring its bitmap up to date, copies the areas it reports in the surface's own pixel
 * format, and then has SDL present just those areas. This relies on the surface still holding the
 * previous frame, so a change of surface forces a full repaint.
 */
#include "platform/Display.h"
#include "platform/FramePainter.h"

#include <SDL.h>

namespace zentara::platform {
namespace {

class SoftwareDisplay final : public Display {
public:
    explicit SoftwareDisplay(SDL_Window& window) : window_(window) {}

    PixelSize Size() const override {
        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        return surface ? PixelSize{surface->w, surface->h} : PixelSize{};
    }

    std::string Description() const override { return "the processor"; }

    bool Show(DrawList& frame) override {
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface) {
            return false;
        }
        // Has to come before Paint, whose areas would otherwise leave out what the new surface
        // lacks. As shownOn_ starts as null, the first frame is painted in full too. The pointer
        // is only compared and never followed, because SDL may have freed the old surface.
        if (surface != shownOn_) {
            painter_.RepaintAll();
            shownOn_ = surface;
        }
        const std::vector<PixelRect> areas = painter_.Paint(frame, {surface->w, surface->h});
        if (areas.empty()) {
            return false;
        }
        rects_.clear();
        for (const PixelRect area : areas) {
            Copy(area, *surface);
            rects_.push_back({area.left, area.top, area.Width(), area.Height()});
        }
        SDL_UpdateWindowSurfaceRects(&window_, rects_.data(), static_cast<int>(rects_.size()));
        return true;
    }

    void RepaintAll() override { painter_.RepaintAll(); }

private:
    void Copy(PixelRect area, SDL_Surface& surface) const {
        const Bitmap& frame = painter_.Frame();
        auto* target = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(area.top) * surface.pitch +
                       static_cast<std::ptrdiff_t>(area.left) * surface.format->BytesPerPixel;
        // RGB888 ignores the byte where Argb has its alpha, so pixels are replaced and not
        // blended. Both pitches are in bytes.
        SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_RGB888, frame.Row(area.top) + area.left,
                          frame.size.width * static_cast<int>(sizeof(Argb)), surface.format->format, target,
                          surface.pitch);
    }

    SDL_Window& window_;
    FramePainter painter_;
    const SDL_Surface* shownOn_ = nullptr;
    std::vector<SDL_Rect> rects_;
};

} // namespace

std::unique_ptr<Display> OpenSoftwareDisplay(SDL_Window& window) {
    // Under X11, SDL would otherwise present through OpenGL, which is emulated wherever this display is chosen.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The display keeps only a reference, so the window must outlive it.
    return std::make_unique<SoftwareDisplay>(window);
}

} // namespace zentara::platform
