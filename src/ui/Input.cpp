/*
 * Answers each question afresh from the platform's state for the frame. Positions pass from screen
 * pixels through the canvas fit to design coordinates, and then through designToLocal_ to those of
 * the asking control. An Input holds two pointers and that transform, so copies stay live, and the
 * device and the clock must outlive them.
 */
#include "ui/Input.h"

#include "core/Text.h"
#include "platform/Platform.h"

namespace zentara::ui {

using platform::ButtonState;

std::optional<Vec2> Input::PointerPress() const {
    return FindPointer(&ButtonState::pressed);
}

std::optional<Vec2> Input::HeldPointer() const {
    return FindPointer(&ButtonState::held);
}

std::optional<Vec2> Input::PointerRelease() const {
    return FindPointer(&ButtonState::released);
}

bool Input::Pressed(Rect rect) const {
    const auto press = PointerPress();
    return press && rect.Contains(*press);
}

std::optional<Vec2> Input::HoverPoint() const {
    // The held pointer goes first so that a finger can hover where there is no mouse.
    if (const auto held = HeldPointer())
        return held;
    return Raw().hasMouse ? std::optional(ToLocal(Raw().mouse.position)) : std::nullopt;
}

bool Input::Hovers(Rect rect) const {
    const auto point = HoverPoint();
    return point && rect.Contains(*point);
}

std::optional<Vec2> Input::RightPress() const {
    return Raw().mouse.right.pressed ? std::optional(ToLocal(Raw().mouse.position)) : std::nullopt;
}

float Input::Wheel() const {
    return Raw().mouse.wheel;
}

std::array<platform::Touch, platform::TouchSlotCount> Input::Touches() const {
    // Works on a copy, so the platform's own touches stay in screen pixels.
    auto touches = Raw().touches;
    for (platform::Touch& touch : touches)
        touch.position = ToLocal(touch.position);
    return touches;
}

bool Input::Ctrl() const {
    return (Raw().Ctrl() && !Raw().Alt()) || Raw().Meta();
}

std::u32string Input::TypedText() const {
    std::u32string typed = Ctrl() ? std::u32string() : core::ToUtf32(Raw().typedText);
    std::erase_if(typed, core::IsControl);
    return typed;
}

DesignCanvas Input::GetDesignCanvas() const {
    const platform::PixelSize screen = device_->ScreenSize();
    return DesignCanvas::Fit({static_cast<float>(screen.width), static_cast<float>(screen.height)}, SafeArea());
}

bool Input::IsLandscape() const {
    return device_->ScreenSize().width >= device_->ScreenSize().height;
}

Rect Input::SafeArea() const {
    return device_->SafeArea();
}

const platform::Input& Input::Raw() const {
    return device_->GetInput();
}

platform::Clipboard& Input::GetClipboard() const {
    return device_->GetClipboard();
}

platform::OnScreenKeyboard& Input::GetKeyboard() const {
    return device_->GetKeyboard();
}

platform::Fonts& Input::GetFonts() const {
    return device_->GetFonts();
}

Input Input::Transformed(const platform::Transform& transform) const {
    Input local = *this;
    // The mapping so far applies first, then the inverse of the new transform, so nested calls add
    // up. Under a shift by (100, 0), design x 130 becomes local x 30.
    local.designToLocal_ = transform.Inverse() * designToLocal_;
    return local;
}

// The member pointer picks the flag, so press, hold and release share one search order. Each
// search stands alone: with the mouse held and a finger just down, PointerPress gives the finger
// and HeldPointer the mouse.
std::optional<Vec2> Input::FindPointer(bool ButtonState::*state) const {
    if (Raw().mouse.left.*state)
        return ToLocal(Raw().mouse.position);
    for (const platform::Touch& touch : Raw().touches)
        if (touch.press.*state)
            return ToLocal(touch.position);
    return std::nullopt;
}

Vec2 Input::ToLocal(Vec2 screenPoint) const {
    return designToLocal_.Apply(GetDesignCanvas().ScreenToDesign(screenPoint));
}

} // namespace zentara::ui
