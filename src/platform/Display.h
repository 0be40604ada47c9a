#pragma once

#include "platform/Image.h"

#include <memory>

struct SDL_Window;

namespace zentara::platform {

class Renderer;

/// Brings frames into a window.
class Display {
public:
    virtual ~Display() = default;

    /// The window's inside, in pixels.
    virtual PixelSize Size() const = 0;
    virtual Renderer& BeginFrame() = 0;
    virtual void Present() = 0;
};

/// Null when there is no graphics card to paint with. The variable SDL_RENDER_DRIVER overrules the choice.
std::unique_ptr<Display> OpenGpuDisplay(SDL_Window& window);
std::unique_ptr<Display> OpenSoftwareDisplay(SDL_Window& window);

} // namespace zentara::platform
