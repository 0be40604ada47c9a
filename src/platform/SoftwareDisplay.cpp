#include "platform/Display.h"
#include "platform/SoftwareRenderer.h"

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

    Renderer& BeginFrame() override {
        renderer_.Resize(Size());
        return renderer_;
    }

    void Present() override {
        const Bitmap& frame = renderer_.Frame();
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (surface && frame.size == Size()) {
            SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, frame.pixels.data(),
                              surface->w * static_cast<int>(sizeof(Argb)), surface->format->format, surface->pixels,
                              surface->pitch);
            SDL_UpdateWindowSurface(&window_);
        }
    }

private:
    SDL_Window& window_;
    SoftwareRenderer renderer_;
};

} // namespace

std::unique_ptr<Display> OpenSoftwareDisplay(SDL_Window& window) {
    // Under X11, SDL would otherwise present through OpenGL, which is emulated wherever this display is chosen.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return std::make_unique<SoftwareDisplay>(window);
}

} // namespace zentara::platform
