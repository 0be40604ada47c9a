#include "platform/WindowPlatform.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Display.h"
#include "platform/DrawList.h"
#include "platform/Links.h"
#include "platform/MixerAudio.h"
#include "platform/PixelMemory.h"
#include "platform/SdlEvents.h"
#include "platform/SdlPointer.h"
#include "platform/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace zentara::platform {
namespace {

using Window = SdlPointer<SDL_Window, SDL_DestroyWindow>;

constexpr double FrameSeconds = 1.0 / 60;
/// While the screen stands still, the frames that check on what the game cannot plan (answers from the network,
/// the online match's clocks) come this often.
constexpr double StillFrameSeconds = 1.0 / 10;

[[noreturn]] void ThrowNoWindow(std::string_view reason) {
    throw std::runtime_error("No window can be opened: " + std::string(reason));
}

class VideoSystem {
public:
    VideoSystem() {
        PreferHugePagesInSdl();
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            ThrowNoWindow(SDL_GetError());
        }
        // Without a display SDL falls back to a window that nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            SDL_Quit();
            ThrowNoWindow("there is no display.");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

class SystemClipboard final : public Clipboard {
public:
    std::string Text() const override {
        const SdlPointer<char, SDL_free> text(SDL_GetClipboardText());
        return text ? core::SanitizeUtf8(text.get()) : "";
    }
    void SetText(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }
};

class SystemLinks final : public Links {
    bool Launch(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

/// Sleeps away what is left of each frame. Of a delay, the next frames make up one frame's time at most.
class FramePacer {
public:
    void WaitForNextFrame() {
        const double now = core::MonotonicSeconds();
        nextFrame_ = std::max(nextFrame_ + FrameSeconds, now - FrameSeconds);
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
    }

    /// After a frame that changed nothing: waits for input as long as the application can spare, beyond one frame.
    void WaitForInput(double secondsUntilDue) {
        const double seconds = std::min(secondsUntilDue, StillFrameSeconds) - FrameSeconds;
        if (seconds > 0) {
            // Rounded up: a frame that comes a little early shows the same picture and the change then waits a frame.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
        }
        nextFrame_ = std::max(nextFrame_, core::MonotonicSeconds() - FrameSeconds);
    }

private:
    double nextFrame_ = core::MonotonicSeconds();
};

/// Sizes and centres the window for the free area of the display it opened on, so that it starts fully visible on a
/// small or upright display too.
void FitToDisplay(SDL_Window* window, PixelSize wanted) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return;
    }
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0) {
        borders = {};
    }
    const PixelRect placed = PlaceWindow(wanted, SmallestReadableWindow,
                                         {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h}, borders);
    SDL_SetWindowSize(window, placed.Width(), placed.Height());
    SDL_SetWindowPosition(window, placed.left, placed.top);
}

/// The window stays hidden until it has its display and its place, since a display may make SDL replace the window
/// with one that forgets where the first was placed.
Window OpenHiddenWindow(const WindowOptions& options) {
    Window window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.width, options.size.height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        ThrowNoWindow(SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window.get(), SmallestReadableWindow.width, SmallestReadableWindow.height);
    return window;
}

bool HasTouchscreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) {
            return true;
        }
    }
    return false;
}

/// True for going to the background, false for coming back.
std::optional<bool> PauseChange(const SDL_Event& event) {
    const auto isWindowEvent = [&](Uint8 kind) { return event.type == SDL_WINDOWEVENT && event.window.event == kind; };
    if (event.type == SDL_APP_WILLENTERBACKGROUND || isWindowEvent(SDL_WINDOWEVENT_MINIMIZED)) {
        return true;
    }
    if (event.type == SDL_APP_DIDENTERFOREGROUND || isWindowEvent(SDL_WINDOWEVENT_RESTORED) ||
        isWindowEvent(SDL_WINDOWEVENT_MAXIMIZED)) {
        return false;
    }
    return std::nullopt;
}

/// After these the window may show other pixels than the last frame's, or none.
bool LosesPixels(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        return true;
    }
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESTORED);
}

} // namespace

struct WindowPlatform::Devices {
    explicit Devices(const WindowOptions& options)
        : window(OpenHiddenWindow(options)), display(OpenGpuDisplay(*window)) {
        if (!display) {
            display = OpenSoftwareDisplay(*window);
        }
        Log::Info("[WINDOW] Drawn by {}.", display->Description());
        FitToDisplay(window.get(), options.size);
        SDL_ShowWindow(window.get());
    }

    WindowMetrics Metrics() const {
        const PixelSize pixels = display->Size();
        int points = 0;
        SDL_GetWindowSize(window.get(), &points, nullptr);
        const Vec2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
        return {size, size.x / static_cast<float>(std::max(points, 1))};
    }

    VideoSystem video;
    Window window;
    std::unique_ptr<Display> display;
    DrawList frame;
    MixerAudio audio;
    SystemClipboard clipboard;
    SystemLinks links;
    bool paused = false;
    bool keyboardAskedFor = false;
    bool keyboardWasShown = false;
};

WindowPlatform::WindowPlatform(const core::ResourceFolder& resources, const WindowOptions& options)
    : Platform(resources), devices_(std::make_unique<Devices>(options)) {
    const bool isHandheld = SystemName() == "Android" || SystemName() == "iOS";
    SetDevices(!isHandheld, !isHandheld, HasTouchscreen());
    GetKeyboard().SetSupported(isHandheld && SDL_HasScreenKeyboardSupport());
    StartPictureWorker();
}

WindowPlatform::~WindowPlatform() {
    // Before the video system quits: the decoders use it.
    StopPictureWorker();
}

Audio& WindowPlatform::GetAudio() {
    return devices_->audio;
}

Clipboard& WindowPlatform::GetClipboard() {
    return devices_->clipboard;
}

Links& WindowPlatform::GetLinks() {
    return devices_->links;
}

PixelSize WindowPlatform::ScreenSize() const {
    return devices_->display->Size();
}

void WindowPlatform::Run(Application& application) {
    FramePacer pacer;
    while (!IsQuitRequested()) {
        PumpEvents(application);
        // A paused game still runs unseen, so that an online match stays connected.
        bool isShown = false;
        if (devices_->paused) {
            RunFrameOn(nullptr, application);
        } else {
            devices_->frame.Clear();
            RunFrameOn(&devices_->frame, application);
            isShown = devices_->display->Show(devices_->frame);
        }
        SyncOnScreenKeyboard();
        pacer.WaitForNextFrame();
        if (!isShown && !devices_->paused && !HasQueuedEvents() && !GetCanvas().WaitsForPictures()) {
            pacer.WaitForInput(std::min(application.SecondsUntilDue(), GetCanvas().SecondsUntilChange()));
        }
    }
    NotifyQuit(application);
}

void WindowPlatform::PumpEvents(Application& application) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Repeats that pile up behind slow frames would go on after the key is let go.
        const bool isSurplusRepeat = event.type == SDL_KEYDOWN && event.key.repeat && HasQueuedEvents();
        if (LosesPixels(event)) {
            devices_->display->RepaintAll();
        }
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
            RequestQuit();
        } else if (const std::optional<bool> paused = PauseChange(event); paused && *paused != devices_->paused) {
            devices_->paused = *paused;
            NotifyPause(application, *paused);
        } else if (std::optional<Event> input = TranslateEvent(event, devices_->Metrics()); input && !isSurplusRepeat) {
            Post(std::move(*input));
        }
    }
}

void WindowPlatform::SyncOnScreenKeyboard() {
    if (!GetKeyboard().IsSupported()) {
        return;
    }
    const bool isShown = SDL_IsScreenKeyboardShown(devices_->window.get());
    if (devices_->keyboardWasShown && !isShown) {
        GetKeyboard().Close(KeyboardStatus::LostFocus);
    }
    const bool isWanted = GetKeyboard().VisibleSession() != nullptr;
    if (isWanted != devices_->keyboardAskedFor) {
        isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    devices_->keyboardAskedFor = isWanted;
    devices_->keyboardWasShown = isWanted && isShown;
}

} // namespace zentara::platform
