/*
 * Turns pointer movement into whole-cell pans and finger spacing into single zoom steps. Both
 * gestures collect movement in a remainder and act when it is large enough, so slow motion is not
 * lost between updates.
 */
#include "board/Gestures.h"

#include "board/BoardViewport.h"
#include "ui/Input.h"

#include <cmath>
#include <vector>

namespace zentara::board {

namespace {

constexpr float StoryMapDragThreshold = 18;
constexpr float StoryPinchZoomThreshold = 64;
constexpr double StoryPinchZoomCooldown = 0.18;

std::vector<Vec2> HeldFingers(const ui::Input& input) {
    std::vector<Vec2> fingers;
    for (const platform::Touch& touch : input.Touches()) {
        if (touch.press.held)
            fingers.push_back(touch.position);
    }
    return fingers;
}

} // namespace

void MapDrag::Follow(Vec2 point, BoardViewport& viewport) {
    // Until the threshold is reached last_ stays at the start point, so the first real step
    // includes the whole distance so far.
    moved_ = moved_ || Distance(last_, point) >= StoryMapDragThreshold;
    if (!moved_)
        return;
    remainder_ += point - last_;
    last_ = point;

    const float pitch = viewport.GetBoardLayout().Pitch();
    // Truncation keeps the rest for later: at a pitch of 50, a remainder of 120 pans two cells and
    // leaves 20.
    const Vec2 cells{std::trunc(remainder_.x / pitch), std::trunc(remainder_.y / pitch)};
    remainder_ -= cells * pitch;
    viewport.PanStoryMap(-core::RoundToInt(cells.y), -core::RoundToInt(cells.x));
}

bool PinchZoom::Update(const ui::Input& input, BoardViewport& viewport) {
    const std::vector<Vec2> fingers = HeldFingers(input);
    if (fingers.size() < 2) {
        // Read before the reset, so the update in which the last finger lifts still reports a
        // pinch.
        const bool wasPinching = lastDistance_.has_value();
        if (fingers.empty())
            lastDistance_.reset();
        return wasPinching;
    }

    const float distance = Distance(fingers[0], fingers[1]);
    remainder_ = lastDistance_ ? remainder_ + distance - *lastDistance_ : 0;
    lastDistance_ = distance;

    const double now = input.GetClock().UnscaledTime();
    if (now >= nextZoomAt_ && std::abs(remainder_) >= StoryPinchZoomThreshold) {
        viewport.ChangeStoryZoom(remainder_ > 0 ? -1 : 1);
        remainder_ = 0;
        nextZoomAt_ = now + StoryPinchZoomCooldown;
    }
    return true;
}

} // namespace zentara::board
