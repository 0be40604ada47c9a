/*
 * Shows recorded frames in a window through an accelerated SDL renderer. OpenGpuDisplay returns
 * null where that is not possible or is only emulated. Show compares each frame with the last one
 * shown and presents it only when it may look different or a repaint was asked for.
 */
#include "platform/Display.h"
#include "platform/DrawList.h"
#include "platform/GpuPainter.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace zentara::platform {
namespace {

/// Merely trying OpenGL where it is emulated costs a fifth of a second and 70 MiB.
bool MayHaveGraphicsCard() {
    constexpr std::array LinuxDevices = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    const auto exists = [](const char* device) { return access(device, F_OK) == 0; };
    return SDL_strcmp(SDL_GetPlatform(), "Linux") != 0 || std::any_of(LinuxDevices.begin(), LinuxDevices.end(), exists);
}

class GpuDisplay final : public Display {
public:
    explicit GpuDisplay(std::shared_ptr<SDL_Renderer> renderer) : painter_(std::move(renderer)) {}

    PixelSize Size() const override {
        PixelSize size;
        SDL_GetRendererOutputSize(painter_.Sdl(), &size.width, &size.height);
        return size;
    }

    std::string Description() const override { return "the graphics card: " + DescribeRenderer(*painter_.Sdl()); }

    bool Show(DrawList& frame) override {
        if (!repaintsAll_ && frame.LooksLike(shown_)) {
            return false;
        }
        // The whole frame is painted, not just its changes, because SDL does not promise that the
        // back buffer keeps its contents after a present.
        painter_.Paint(frame);
        SDL_RenderPresent(painter_.Sdl());
        std::swap(shown_, frame);
        repaintsAll_ = false;
        return true;
    }

    void RepaintAll() override { repaintsAll_ = true; }

private:
    GpuPainter painter_;
    DrawList shown_;
    bool repaintsAll_ = true;
};

} // namespace

std::unique_ptr<Display> OpenGpuDisplay(SDL_Window& window) {
    const char* chosenDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver chosen by the hint skips both the device check and the emulation check; only
    // "software" is turned down.
    if (chosenDriver ? SDL_strcasecmp(chosenDriver, "software") == 0 : !MayHaveGraphicsCard()) {
        return nullptr;
    }
    std::shared_ptr<SDL_Renderer> renderer =
        OpenGpuRenderer(window, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The emulation check reads the name from the current OpenGL context, so the renderer must be
    // open first.
    if (!renderer || (!chosenDriver && IsEmulatedOpenGl())) {
        return nullptr;
    }
    return std::make_unique<GpuDisplay>(std::move(renderer));
}

} // namespace zentara::platform
