/*
 * Turns a user's gestures into platform events and runs frames until the application has taken
 * them in. Actions convert design points to screen points, post their events and call `Deliver`;
 * the text queries convert the other way, from what the canvas last drew. Each frame moves the
 * manual clock first and then runs the application, so `Run` has to come before anything that
 * needs a frame.
 */
#include "support/screen/Driver.h"

#include "core/Log.h"
#include "core/ResourceFolder.h"
#include "core/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zentara::support {

using namespace platform;

namespace {

constexpr Vec2 DesignSize{1280, 720};

class FunctionApplication final : public Application {
public:
    FunctionApplication(std::function<void()> update, std::function<void(Canvas&)> draw)
        : update_(std::move(update)), draw_(std::move(draw)) {}

    void Update() override {
        // Calling an empty `std::function` throws, so a missing update is skipped. `draw_` is not
        // checked and has to be set.
        if (update_) {
            update_();
        }
    }
    void Draw(Canvas& canvas) override { draw_(canvas); }

private:
    std::function<void()> update_;
    std::function<void(Canvas&)> draw_;
};

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

int FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 seconds are 1, and 0.005
    // seconds are none.
    return static_cast<int>(std::lround(seconds / Driver::FrameSeconds));
}

} // namespace

Driver::Driver(PixelSize size) : Driver(core::ResourceFolder::Locate(), size) {}

Driver::Driver(const core::ResourceFolder& resources, PixelSize size)
    : platform_(resources, size), earlierExceptions_(Log::UnhandledCount()) {}

Driver::~Driver() = default;

void Driver::Run(Application& application) {
    application_ = &application;
    Frame();
}

void Driver::Run(std::function<void()> update, std::function<void(Canvas&)> draw) {
    // This destroys the previous own application while `application_` may still point to it, so no
    // frame may run before the next line sets the pointer anew.
    ownApplication_ = std::make_unique<FunctionApplication>(std::move(update), std::move(draw));
    Run(*ownApplication_);
}

Application& Driver::RunningApplication() const {
    if (!application_) {
        throw std::logic_error("The driver has been given nothing to run.");
    }
    return *application_;
}

void Driver::Frame(double seconds) {
    ++frameCount_;
    // The clock moves first, so the application sees the new time within this frame.
    clock_.Advance(seconds);
    platform_.RunFrame(RunningApplication());
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Frame();
    }
}

void Driver::Advance(double seconds) {
    Frames(FramesIn(seconds));
}

bool Driver::AdvanceUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before each frame and once more after the last. One that already
    // holds costs no frame, and a limit of 0 seconds tests it just once.
    for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Driver::Deliver() {
    do {
        Frame();
    } while (platform_.HasQueuedEvents());
}

void Driver::MoveMouse(Vec2 point) {
    platform_.Post(MouseMoveEvent{ToScreen(point)});
    Deliver();
}

void Driver::MouseDown(Vec2 point, MouseButton button) {
    platform_.Post(MouseButtonEvent{button, true, ToScreen(point)});
    Deliver();
}

void Driver::MouseUp(Vec2 point, MouseButton button) {
    platform_.Post(MouseButtonEvent{button, false, ToScreen(point)});
    Deliver();
}

void Driver::Click(Vec2 point, MouseButton button) {
    MouseDown(point, button);
    MouseUp(point, button);
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, int steps) {
    MouseDown(from);
    for (int step = 1; step <= steps; ++step) {
        // With 8 steps the pointer stops at 1/8, 2/8 and so on up to 8/8 of the way, so it has
        // reached `to` before the button is released.
        MoveMouse(core::Lerp(from, to, Fraction(step, steps)));
    }
    MouseUp(to);
    Frame();
}

void Driver::Wheel(Vec2 point, int notches) {
    // A wheel event carries no position, so the pointer has to be over the target beforehand.
    MoveMouse(point);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        platform_.Post(WheelEvent{notches > 0 ? 1.0f : -1.0f});
        // Delivered one by one, so that the notches do not pile up in one frame.
        Deliver();
    }
    Frame();
}

void Driver::PostTouch(TouchPhase phase, Vec2 point, int finger) {
    // Only queues the touch. The caller runs the frames, which lets `Pinch` post both fingers
    // before either is delivered.
    platform_.Post(TouchEvent{finger, phase, ToScreen(point)});
}

void Driver::TouchDown(Vec2 point, int finger) {
    PostTouch(TouchPhase::Began, point, finger);
    Deliver();
}

void Driver::TouchMove(Vec2 point, int finger) {
    PostTouch(TouchPhase::Moved, point, finger);
    Deliver();
}

void Driver::TouchUp(Vec2 point, int finger) {
    PostTouch(TouchPhase::Ended, point, finger);
    Deliver();
}

void Driver::Tap(Vec2 point) {
    // With no steps the finger goes down and up at one point, without a move event between.
    Swipe(point, point, 0);
}

void Driver::Swipe(Vec2 from, Vec2 to, int steps) {
    TouchDown(from);
    for (int step = 1; step <= steps; ++step) {
        TouchMove(core::Lerp(from, to, Fraction(step, steps)));
    }
    TouchUp(to);
    Frame();
}

void Driver::Pinch(Vec2 centre, float fromDistance, float toDistance, int steps) {
    const auto placeFingers = [&](TouchPhase phase, float distance) {
        // A distance of 100 around x = 640 puts the fingers at 590 and 690.
        PostTouch(phase, centre - Vec2{distance / 2, 0}, 0);
        PostTouch(phase, centre + Vec2{distance / 2, 0}, 1);
        Deliver();
    };
    placeFingers(TouchPhase::Began, fromDistance);
    for (int step = 1; step <= steps; ++step) {
        placeFingers(TouchPhase::Moved, core::Lerp(fromDistance, toDistance, Fraction(step, steps)));
    }
    placeFingers(TouchPhase::Ended, toDistance);
    Frame();
}

void Driver::BecomeTouchDevice() {
    platform_.SetDevices(false, false, true);
    platform_.GetKeyboard().SetSupported(true);
}

void Driver::KeyDown(Key key) {
    platform_.Post(KeyEvent{key, true});
    Deliver();
}

void Driver::KeyUp(Key key) {
    platform_.Post(KeyEvent{key, false});
    Deliver();
}

void Driver::Press(Key key, std::initializer_list<Key> modifiers) {
    for (const Key modifier : modifiers) {
        // Queued without a frame of their own, so the modifiers are already down when the key's
        // event follows them.
        platform_.Post(KeyEvent{modifier, true});
    }
    KeyDown(key);
    for (const Key modifier : modifiers) {
        // These go out ahead of the key's own release, so a shortcut has to act when the key goes
        // down.
        platform_.Post(KeyEvent{modifier, false});
    }
    KeyUp(key);
}

void Driver::Type(std::string_view text) {
    const std::vector<std::string> lines = core::Split(text, '\n');
    for (const std::string& line : lines) {
        // Enter goes before every line but the first, so "a\nb" is typed as a, Enter, b. Comparing
        // addresses works because the loop takes the lines by reference.
        if (&line != &lines.front()) {
            Press(Key::Enter);
        }
        platform_.Post(TextEvent{line});
        Deliver();
    }
    Frame();
}

void Driver::Resize(PixelSize size) {
    platform_.Resize(size);
    Frame();
}

void Driver::SetFocus(bool focused) {
    platform_.Post(FocusEvent{focused});
    Deliver();
}

void Driver::Pause(bool paused) {
    // Tells the application directly, past the event queue, and runs no frame.
    Platform::NotifyPause(RunningApplication(), paused);
}

void Driver::Quit() {
    Platform::NotifyQuit(RunningApplication());
}

std::vector<DrawnText> Driver::Texts() const {
    const Transform toDesign = DesignToScreen().Inverse();
    std::vector<DrawnText> texts;
    for (DrawnText text : canvas_.DrawnTexts()) {
        // An empty extent marks a text of which nothing is in sight.
        if (text.extent.width > 0 && text.extent.height > 0) {
            text.box = toDesign.Bounds(text.box);
            text.extent = toDesign.Bounds(text.extent);
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::string Driver::AllText() const {
    std::string all;
    for (const DrawnText& text : Texts()) {
        all += text.text + "\n";
    }
    return all;
}

bool Driver::Shows(std::string_view wanted) const {
    const std::vector<DrawnText> texts = Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [wanted](const DrawnText& text) { return core::Contains(text.text, wanted); });
}

DrawnText Driver::FindText(std::string_view wanted) const {
    const std::vector<DrawnText> texts = Texts();
    // Later texts lie on top, so the search runs from the back. An exact match anywhere wins over
    // a partial one: "Play" finds that button even beneath a later "Play again".
    auto found = std::find_if(texts.rbegin(), texts.rend(), [&](const DrawnText& text) { return text.text == wanted; });
    if (found == texts.rend()) {
        found = std::find_if(texts.rbegin(), texts.rend(),
                             [&](const DrawnText& text) { return core::Contains(text.text, wanted); });
    }
    if (found == texts.rend()) {
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which shows:\n{}", wanted, AllText()));
    }
    return *found;
}

std::vector<DrawnText> Driver::OverflowingTexts() const {
    std::vector<DrawnText> texts = Texts();
    std::erase_if(texts, [](const DrawnText& text) { return !text.overflows; });
    return texts;
}

Image Driver::Screenshot() {
    // An explicit step of zero, so the painted frame takes no time. It does not add to
    // `frameCount_` either.
    clock_.Advance(0);
    platform_.PaintFrame(RunningApplication());
    return platform_.Screenshot();
}

void Driver::SavePng(const core::Path& file) {
    core::ReplaceFile(file, EncodePng(Screenshot()));
}

int Driver::ExceptionCount() const {
    return Log::UnhandledCount() - earlierExceptions_;
}

Transform Driver::DesignToScreen() const {
    const Rect area = platform_.SafeArea();
    // The smaller ratio makes the whole design fit. A safe area of 2560x1080 at the origin gives
    // min(2, 1.5) = 1.5, so the design is 1920 wide and starts at x = 1280 - 960 = 320.
    const float scale = std::min(area.width / DesignSize.x, area.height / DesignSize.y);
    // Scaling is applied first, since the translation is already in screen pixels.
    return Transform::Translation(area.Centre() - DesignSize * (scale / 2)) * Transform::Scaling({scale, scale});
}

Vec2 Driver::ToScreen(Vec2 designPoint) const {
    return DesignToScreen().Apply(designPoint);
}

} // namespace zentara::support
