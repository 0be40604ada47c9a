#pragma once

#include "core/Clock.h"
#include "core/Files.h"
#include "platform/Application.h"
#include "platform/OffscreenPlatform.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::support {

/// Plays the user for an application that runs without a display, on a clock that moves only with the frames.
/// Points and rectangles are in design coordinates (1280x720, fitted into the safe area) whatever the screen's size.
/// Every action runs frames until the application has seen all of it, and one more to show the result.
/// Frames touch no pixels, except those of `Screenshot` and `SavePng`.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// With the game's own resources.
    explicit Driver(platform::PixelSize size = {1280, 720});
    explicit Driver(const core::ResourceFolder& resources, platform::PixelSize size = {1280, 720});
    virtual ~Driver();

    platform::OffscreenPlatform& GetPlatform() { return platform_; }
    core::ManualClock& GetClock() { return clock_; }

    /// Drives this application from now on, starting with one frame. It must outlive its frames.
    void Run(platform::Application& application);
    /// The same for an application made of two functions; `update` may be empty.
    void Run(std::function<void()> update, std::function<void(platform::Canvas&)> draw);

    /// One frame that comes `seconds` after the last; a long one skips time cheaply.
    void Frame(double seconds = FrameSeconds);
    void Frames(int count);
    /// Runs 60 frames for each second.
    void Advance(double seconds);
    /// How many frames have run so far.
    long FrameCount() const { return frameCount_; }
    /// False when the condition still fails after so many seconds of the clock.
    bool AdvanceUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    void MoveMouse(Vec2 point);
    /// `MouseDown`, `MouseUp` and their like for fingers and keys stop at the frame that shows the edge.
    void MouseDown(Vec2 point, platform::MouseButton button = platform::MouseButton::Left);
    void MouseUp(Vec2 point, platform::MouseButton button = platform::MouseButton::Left);
    void Click(Vec2 point, platform::MouseButton button = platform::MouseButton::Left);
    void Click(Rect rect) { Click(rect.Centre()); }
    void Click(float x, float y) { Click(Vec2{x, y}); }
    void RightClick(Vec2 point) { Click(point, platform::MouseButton::Right); }
    void Drag(Vec2 from, Vec2 to, int steps = 8);
    /// Positive notches turn the wheel up; each takes a frame.
    void Wheel(Vec2 point, int notches);

    void TouchDown(Vec2 point, int finger = 0);
    void TouchMove(Vec2 point, int finger = 0);
    void TouchUp(Vec2 point, int finger = 0);
    void Tap(Vec2 point);
    void Tap(Rect rect) { Tap(rect.Centre()); }
    void Tap(float x, float y) { Tap(Vec2{x, y}); }
    void Swipe(Vec2 from, Vec2 to, int steps = 8);
    /// Two fingers, left and right of the centre, that move from one distance between them to the other.
    void Pinch(Vec2 centre, float fromDistance, float toDistance, int steps = 8);
    /// No mouse and no keyboard, but a touchscreen and an on-screen keyboard.
    void BecomeTouchDevice();

    void KeyDown(platform::Key key);
    void KeyUp(platform::Key key);
    /// Press(Key::A, {Key::LeftCtrl})
    void Press(platform::Key key, std::initializer_list<platform::Key> modifiers = {});
    /// Types into the on-screen keyboard if it is visible. A line feed is the Enter key.
    void Type(std::string_view text);

    void Resize(platform::PixelSize size);
    void SetFocus(bool focused);
    void Pause(bool paused);
    void Quit();

    /// The texts of the last frame that are not scrolled out of sight, in drawing order.
    std::vector<platform::DrawnText> Texts() const;
    /// The same, one to a line, for failure messages.
    std::string AllText() const;
    /// Whether any of them contains `wanted`.
    bool Shows(std::string_view wanted) const;
    /// The topmost text that equals `wanted`, else the topmost that contains it. Throws when there is none.
    platform::DrawnText FindText(std::string_view wanted) const;
    void ClickText(std::string_view wanted) { Click(FindText(wanted).extent); }
    void TapText(std::string_view wanted) { Tap(FindText(wanted).extent); }
    /// Those that need more room than their box has.
    std::vector<platform::DrawnText> OverflowingTexts() const;

    /// Paints one more frame, in which no time passes.
    platform::Image Screenshot();
    void SavePng(const core::Path& file);

    /// How many exceptions have been logged as unhandled, by anything in the process, since the driver was made.
    int ExceptionCount() const;

    Vec2 ToScreen(Vec2 designPoint) const;

private:
    platform::Transform DesignToScreen() const;
    platform::Application& RunningApplication() const;
    void PostTouch(platform::TouchPhase phase, Vec2 point, int finger);
    /// Runs frames, at least one, until every posted event has been seen.
    void Deliver();

    platform::OffscreenPlatform platform_;
    const platform::Canvas& canvas_ = platform_.GetCanvas();
    core::ManualClock clock_;
    std::unique_ptr<platform::Application> ownApplication_;
    platform::Application* application_ = nullptr;
    int earlierExceptions_;
    long frameCount_ = 0;
};

} // namespace zentara::support
