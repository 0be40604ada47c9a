/*
 * Remembers a press across frames and pairs it with this frame's release.
 */
#include "ui/Clicks.h"

#include "ui/Input.h"

namespace zentara::ui {

void Clicks::Update(const Input& input) {
    const std::int64_t frame = input.GetClock().FrameCount();
    // A gap in the updates drops the old press: last update in frame 7, now 9, and 9 > 8.
    if (frame > lastUpdateFrame_ + 1)
        press_.reset();
    lastUpdateFrame_ = frame;

    release_ = input.PointerRelease();
    if (const auto press = input.PointerPress())
        press_ = press;
    else if (!release_ && !input.HeldPointer())
        press_.reset();
}

bool Clicks::Clicked(Rect rect) const {
    return press_ && release_ && rect.Contains(*press_) && rect.Contains(*release_);
}

} // namespace zentara::ui
