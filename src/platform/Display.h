#pragma once

#include "platform/Image.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace zentara::platform {

class DrawList;

/// Brings frames into a window.
class Display {
public:
    virtual ~Display() = default;

    /// The window's inside, in pixels.
    virtual PixelSize Size() const = 0;
    /// What paints, for the log: "the processor", or the graphics card and its driver.
    virtual std::string Description() const = 0;
    /// Paints and presents a frame, unless it looks as the last one did; true when it did. Takes the frame's calls and
    /// leaves `frame` with those of the last one.
    virtual bool Show(DrawList& frame) = 0;
    /// The window's pixels were lost or may be stale: the next frame is shown whole.
    virtual void RepaintAll() = 0;
};

/// Null when there is no graphics card to paint with. The variable SDL_RENDER_DRIVER overrules the choice.
std::unique_ptr<Display> OpenGpuDisplay(SDL_Window& window);
std::unique_ptr<Display> OpenSoftwareDisplay(SDL_Window& window);

} // namespace zentara::platform
