/*
 * Paints a recorded frame into a texture on the graphics card and copies the pixels back into a
 * Bitmap. Devices holds what this takes: the video subsystem, a hidden window, the painter on its
 * renderer and the target texture, which is kept between frames of one size. Failures of setup,
 * target or reading are thrown as runtime errors.
 */
#include "platform/GpuFrameReader.h"

#include "platform/GpuPainter.h"
#include "platform/SdlPointer.h"

#include <SDL.h>

#include <stdexcept>

namespace zentara::platform {
namespace {

using Window = SdlPointer<SDL_Window, SDL_DestroyWindow>;
using Texture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] void ThrowNoRenderer(std::string_view reason) {
    throw std::runtime_error("The graphics card cannot paint: " + std::string(reason));
}

// Pairs each successful start of SDL video with one quit. When the constructor throws, the
// destructor does not run, so nothing is quit that was not started.
class VideoSubsystem {
public:
    VideoSubsystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowNoRenderer(SDL_GetError());
        }
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

void ResetRenderTarget(SDL_Renderer* renderer) {
    SDL_SetRenderTarget(renderer, nullptr);
}

Window OpenHiddenWindow() {
    // One pixel is enough, because frames are painted into a texture and not into the window.
    Window window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (!window) {
        ThrowNoRenderer(SDL_GetError());
    }
    return window;
}

std::shared_ptr<SDL_Renderer> OpenRenderer(SDL_Window& window) {
    std::shared_ptr<SDL_Renderer> renderer =
        OpenGpuRenderer(window, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        ThrowNoRenderer(SDL_GetError());
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) != 0 || SDL_strcmp(info.name, "software") == 0) {
        ThrowNoRenderer("SDL offers only its software renderer.");
    }
    return renderer;
}

} // namespace

struct GpuFrameReader::Devices {
    Devices()
        : window(OpenHiddenWindow()), painter(OpenRenderer(*window)), description(DescribeRenderer(*painter.Sdl())) {}

    /// A texture to paint on, of the frame's size.
    SDL_Texture& Target(PixelSize size) {
        // After a failed creation the target is null, so the next call tries again even for the
        // same size.
        if (!target || size != targetSize) {
            target.reset(SDL_CreateTexture(painter.Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           size.width, size.height));
            targetSize = size;
            if (!target) {
                ThrowNoRenderer(SDL_GetError());
            }
        }
        return *target;
    }

    // The order of the members matters: each needs those above it when it is made, and they are
    // destroyed in reverse, the texture before the renderer, the renderer before the window, and
    // SDL video last.
    VideoSubsystem video;
    Window window;
    GpuPainter painter;
    std::string description;
    Texture target; // before the renderer goes
    PixelSize targetSize;
};

GpuFrameReader::GpuFrameReader() : devices_(std::make_unique<Devices>()) {}

GpuFrameReader::~GpuFrameReader() = default;

const std::string& GpuFrameReader::Description() const {
    return devices_->description;
}

Bitmap GpuFrameReader::Paint(const DrawList& frame, PixelSize size) {
    SDL_Renderer* renderer = devices_->painter.Sdl();
    SDL_Texture& target = devices_->Target(size);
    if (SDL_SetRenderTarget(renderer, &target) != 0) {
        ThrowNoRenderer(SDL_GetError());
    }
    // The window is the target again however this ends.
    const std::unique_ptr<SDL_Renderer, decltype(&ResetRenderTarget)> painting(renderer, ResetRenderTarget);
    devices_->painter.Paint(frame);
    Bitmap painted(size);
    const int pitch = size.width * static_cast<int>(sizeof(Argb));
    // SDL reads from the current render target, so this must happen while the texture is still
    // set. The pitch is in bytes: 800 pixels take 3200.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, painted.pixels.data(), pitch) != 0) {
        ThrowNoRenderer(SDL_GetError());
    }
    for (Argb& pixel : painted.pixels) {
        pixel |= OpaqueBlack; // what a window shows has no alpha
    }
    painted.isOpaque = true;
    return painted;
}

} // namespace zentara::platform
