#pragma once

#include "core/Geometry.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/InputQueue.h"
#include "platform/OnScreenKeyboard.h"
#include "platform/Resources.h"

#include <memory>
#include <string>

namespace zentara::platform {

class Application;
class Audio;
class Clipboard;
class Links;
class PictureWorker;

/// The device as the game sees it: a `WindowPlatform` for players, an `OffscreenPlatform` for tests and tools.
/// Whoever composes the game hands out the parts; they all live as long as the platform.
class Platform {
public:
    virtual ~Platform();

    const Input& GetInput() const { return inputQueue_.Current(); }
    Canvas& GetCanvas() { return canvas_; }
    Fonts& GetFonts() { return fonts_; }
    Resources& GetResources() { return resources_; }
    OnScreenKeyboard& GetKeyboard() { return keyboard_; }
    virtual Audio& GetAudio() = 0;
    virtual Clipboard& GetClipboard() = 0;
    virtual Links& GetLinks() = 0;

    /// In pixels.
    virtual PixelSize ScreenSize() const = 0;
    /// The part of the screen that no notch or system bar covers, in pixels from the top-left corner.
    virtual Rect SafeArea() const;

    /// The operating system and the kind of machine, for bug reports.
    static std::string SystemName();
    static std::string DeviceModel();

    /// Ends the run after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    /// Queues an event for the coming frames.
    void Post(Event event);
    bool HasQueuedEvents() const { return !inputQueue_.IsEmpty(); }
    /// A device that is not declared here appears with its first event.
    void SetDevices(bool mouse, bool keyboard, bool touchscreen);

    /// Decodes pictures and scales large ones on a thread of its own from now on: those loaded are fetched ahead,
    /// starting with the next frame, and a frame leaves out what is not ready yet instead of waiting for it.
    void StartPictureWorker();
    /// Null until started.
    PictureWorker* GetPictureWorker() { return pictureWorker_.get(); }
    /// Drops the pictures not yet begun and waits for the one being made; the frame then makes its own again. A
    /// platform whose devices the worker's decoders rely on stops it before they go.
    void StopPictureWorker();

    /// These call the application back; like the frame, they log what it throws.
    static void NotifyPause(Application& application, bool paused);
    static void NotifyQuit(Application& application);

protected:
    explicit Platform(const core::ResourceFolder& resources);

    /// For a device on which the program is started again.
    void ForgetQuitRequest() { quitRequested_ = false; }

    /// Input, update and drawing; see `Canvas::BeginFrame` for a null renderer.
    void RunFrameOn(Renderer* renderer, Application& application);

private:
    void FetchLoadedPicturesAhead();

    InputQueue inputQueue_;
    Fonts fonts_;
    Canvas canvas_{fonts_};
    Resources resources_;
    OnScreenKeyboard keyboard_;
    bool quitRequested_ = false;
    std::unique_ptr<PictureWorker> pictureWorker_;
    std::size_t picturesFetchedAhead_ = 0;
};

} // namespace zentara::platform
