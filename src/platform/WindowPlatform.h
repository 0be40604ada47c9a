#pragma once

#include "platform/Platform.h"

#include <memory>
#include <string>

namespace zentara::platform {

struct WindowOptions {
    std::string title;
    PixelSize size{1280, 720};
};

/// The real device: a resizable window, painted by the graphics card if there is one and by the processor if not.
/// Pictures are decoded on a worker thread. Without a sound device it is silent. One per process.
class WindowPlatform final : public Platform {
public:
    /// Throws `std::runtime_error` with a message for the user when no window can be opened.
    WindowPlatform(const core::ResourceFolder& resources, const WindowOptions& options);
    ~WindowPlatform() override;

    Audio& GetAudio() override;
    Clipboard& GetClipboard() override;
    Links& GetLinks() override;
    PixelSize ScreenSize() const override;

    /// Runs 60 frames a second until the window is closed or `RequestQuit` is called, then calls `OnQuit`.
    void Run(Application& application);

private:
    struct Devices;

    void PumpEvents(Application& application);
    void SyncOnScreenKeyboard();

    std::unique_ptr<Devices> devices_;
};

} // namespace zentara::platform
