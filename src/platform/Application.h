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

    /// The program goes to the background (true), from where it may never return, or comes back (false).
    virtual void OnPause(bool /*paused*/) {}
    /// Once, after the last frame.
    virtual void OnQuit() {}
};

} // namespace zentara::platform
