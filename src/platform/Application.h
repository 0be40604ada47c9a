#pragma once

namespace zentara::platform {

class Canvas;

/// What a platform runs. An exception that escapes one of these calls is logged, and the program goes on.
class Application {
public:
    virtual ~Application() = default;

    /// Once a frame, after the input has been brought up to date.
    virtual void Update() = 0;
    /// Once a frame, after `Update` and with the same input. The canvas starts black, in screen pixels.
    virtual void Draw(Canvas& canvas) = 0;

    /// How long the application can go without a frame while the screen stands still and no input comes: until the
    /// next thing it has planned is due. The window also wakes it sooner for input, and after a short while anyway.
    virtual double SecondsUntilDue() const { return 0; }

    /// The program goes to the background (true), from where it may never return, or comes back (false).
    virtual void OnPause(bool /*paused*/) {}
    /// Once, after the last frame.
    virtual void OnQuit() {}
};

} // namespace zentara::platform
