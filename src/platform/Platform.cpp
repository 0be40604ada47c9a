/*
 * Runs the frame that the concrete platforms share and passes events and notices to the
 * application. An event goes to the on-screen keyboard first and to the input queue if that does
 * not want it; `RunFrameOn` then makes the input current, updates, draws and gives the picture
 * worker its spare work. Calls into the application go through `Guarded`, so an exception is
 * logged and the program runs on.
 */
#include "platform/Platform.h"

#include "core/Log.h"
#include "platform/Application.h"
#include "platform/PictureWorker.h"

#include <SDL_platform.h>
#include <sys/utsname.h>

#include <utility>

namespace zentara::platform {
namespace {

template <typename Callback>
void Guarded(std::string_view where, Callback callback) {
    try {
        callback();
    } catch (...) {
        Log::Unhandled(where, std::current_exception());
    }
}

} // namespace

Platform::Platform(const core::ResourceFolder& resources) : resources_(resources) {}

Platform::~Platform() {
    // Runs after the derived platform's own destructor, so one whose devices the decoders use has
    // to stop the worker earlier itself. Stopping twice does no harm.
    StopPictureWorker();
}

void Platform::StopPictureWorker() {
    // The canvas holds a plain pointer to the worker and has to let go of it first.
    canvas_.UsePictureWorker(nullptr);
    pictureWorker_.reset();
}

Rect Platform::SafeArea() const {
    const PixelSize size = ScreenSize();
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

std::string Platform::SystemName() {
    return SDL_GetPlatform();
}

std::string Platform::DeviceModel() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} ({} {})", system.machine, system.sysname, system.release) : "";
}

void Platform::Post(Event event) {
    if (!keyboard_.Consume(event)) {
        // `event` is moved from only here, after `Consume` has looked at it.
        inputQueue_.Post(std::move(event));
    }
}

void Platform::SetDevices(bool mouse, bool keyboard, bool touchscreen) {
    inputQueue_.SetDevices(mouse, keyboard, touchscreen);
}

void Platform::NotifyPause(Application& application, bool paused) {
    Guarded("pause", [&] { application.OnPause(paused); });
}

void Platform::NotifyQuit(Application& application) {
    Guarded("quit", [&] { application.OnQuit(); });
}

void Platform::StartPictureWorker() {
    if (!pictureWorker_) {
        pictureWorker_ = std::make_unique<PictureWorker>();
        canvas_.UsePictureWorker(pictureWorker_.get());
    }
}

void Platform::FetchLoadedPicturesAhead() {
    const std::vector<Texture>& loaded = resources_.Loaded();
    // The index is kept between frames, so a picture is offered once and later frames look just at
    // those loaded since. This relies on `Loaded` growing at its end.
    for (; picturesFetchedAhead_ < loaded.size(); ++picturesFetchedAhead_) {
        pictureWorker_->MakesPixels(loaded[picturesFetchedAhead_], false);
    }
}

void Platform::RunFrameOn(Renderer* renderer, Application& application) {
    inputQueue_.NextFrame();
    canvas_.BeginFrame(renderer, ScreenSize());
    // Guarded apart from the drawing, so a frame whose update throws is still drawn.
    Guarded("update", [&] { application.Update(); });
    Guarded("draw", [&] { application.Draw(canvas_); });
    // After the frame, so that what it asked for comes first.
    if (pictureWorker_) {
        FetchLoadedPicturesAhead();
    }
}

} // namespace zentara::platform
