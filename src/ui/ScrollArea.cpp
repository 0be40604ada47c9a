/*
 * Turns wheel, keys and pointer into an offset between 0 and MaxOffset, and draws content shifted
 * by it with a bar beside it. Update applies the input using the content height last set; Draw
 * then sets the new height, which may move the offset, before it draws. pinnedToEnd_ carries the
 * wish to be at the end from one to the other.
 */
#include "ui/ScrollArea.h"

#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>
#include <cmath>

namespace zentara::ui {

namespace {

constexpr float SmallestWheelTurn = 0.01f;
constexpr float PageShare = 0.8f;
constexpr float TapSlop = 10;
constexpr float EndSlack = 2;

constexpr float TrackWidth = 6;
constexpr float TrackMargin = 4;
constexpr float ShortestThumb = 24;
constexpr Color TrackColor = Rgb(20, 55, 72, 220);

/// 1 for the key that leads down, -1 for the one that leads up, 0 for both or neither.
float Direction(bool up, bool down) {
    return static_cast<float>(down) - static_cast<float>(up);
}

} // namespace

// A view that sticks to the end starts pinned, so its first content height takes it there.
ScrollArea::ScrollArea(Rect viewport, ScrollOptions options)
    : viewport_(viewport), options_(options), pinnedToEnd_(options.sticksToEnd) {}

void ScrollArea::Update(const Input& input) {
    const bool hovered = input.Hovers(viewport_);
    if ((hovered || options_.wheelAnywhere) && std::abs(input.Wheel()) > SmallestWheelTurn) {
        // Unless it follows the notches, one step for any turn: a frame that brings several notches at once moves no
        // further than one with one.
        const float notches = options_.wheelPerNotch ? input.Wheel() : std::copysign(1.0f, input.Wheel());
        // A positive turn lowers the offset. With the default step a turn of 3 moves it by -62, or
        // by -186 with wheelPerNotch.
        ScrollBy(-notches * options_.wheelStep);
    }
    if (options_.keys == ScrollKeys::Always || (options_.keys == ScrollKeys::WhileHovered && hovered))
        UpdateKeys(input);
    UpdatePointer(input);
}

void ScrollArea::UpdateKeys(const Input& input) {
    if (input.Pressed(Key::Home))
        ScrollTo(0);
    if (input.Pressed(Key::End))
        ScrollTo(MaxOffset());
    // Strokes count when the key goes down, not again while the keyboard repeats it.
    const auto strokes = [&](Key up, Key down) { return Direction(input.Pressed(up), input.Pressed(down)); };
    const float frameStep = options_.arrowSpeed * input.GetClock().UnscaledDeltaTime();
    // At the default speed a frame of 0.02 seconds glides 6.2.
    const float glide = Direction(input.Held(Key::Up), input.Held(Key::Down)) * frameStep;
    const float arrows = options_.arrowStep > 0 ? strokes(Key::Up, Key::Down) * options_.arrowStep : glide;
    const float page = options_.pageStep > 0 ? options_.pageStep : PageShare * viewport_.height;
    // Zero is left out because even ScrollBy(0) sets pinnedToEnd_ anew, and could undo a
    // ScrollToEnd that waits for the next height.
    if (const float distance = arrows + strokes(Key::PageUp, Key::PageDown) * page; distance != 0)
        ScrollBy(distance);
}

// Must run every frame for a drag to last: after frame 100 it goes on in 101, but is dropped if
// the next call comes in 102.
void ScrollArea::UpdatePointer(const Input& input) {
    // A drag does not outlast frames in which something else, such as a popup it opened, had the input.
    if (input.GetClock().FrameCount() > lastUpdateFrame_ + 1)
        grip_ = Grip::None;
    lastUpdateFrame_ = input.GetClock().FrameCount();
    tap_.reset();

    if (const auto press = input.PointerPress(); press && takesPresses_)
        TakeGrip(*press);
    else if (press)
        grip_ = Grip::None;
    if (grip_ == Grip::None)
        return;
    if (const auto release = input.PointerRelease()) {
        // The last movement counts before the tap is judged, and the tap is then converted with
        // the offset that it leaves.
        Drag(*release);
        if (grip_ == Grip::Content && !hasDragged_)
            tap_ = ToContent(*release);
        grip_ = Grip::None;
    } else if (const auto held = input.HeldPointer()) {
        Drag(*held);
    } else {
        grip_ = Grip::None;
    }
}

void ScrollArea::TakeGrip(Vec2 press) {
    grip_ = !viewport_.Contains(press) ? Grip::None : IsOnBar(press) ? Grip::Bar : Grip::Content;
    gripStart_ = press;
    lastPointerY_ = press.y;
    hasDragged_ = false;

    const Rect thumb = Thumb();
    const bool onThumb = press.y >= thumb.y && press.y < thumb.Bottom();
    // A thumb pressed directly keeps its place under the pointer; a press elsewhere on the bar
    // brings its middle there.
    thumbGrip_ = onThumb ? press.y - thumb.y : thumb.height / 2;
}

// Once the pointer has been 10 from where it went down, the press stays a drag even if it comes
// back. Content follows smaller movements too, and such a press can still end as a tap.
void ScrollArea::Drag(Vec2 pointer) {
    hasDragged_ = hasDragged_ || Distance(pointer, gripStart_) >= TapSlop;
    const float thumbTravel = Track().height - Thumb().height;
    // With a thumb travel of 200 and a MaxOffset of 408, moving the thumb by 50 scrolls by 102.
    if (grip_ == Grip::Bar && thumbTravel > 0)
        ScrollTo((pointer.y - thumbGrip_ - Track().y) / thumbTravel * MaxOffset());
    else if (grip_ == Grip::Content && options_.dragsContent && pointer.y != lastPointerY_)
        ScrollBy(lastPointerY_ - pointer.y);
    lastPointerY_ = pointer.y;
}

std::optional<Vec2> ScrollArea::PressedAt(const Input& input) const {
    const auto press = input.PointerPress();
    if (!press || !viewport_.Contains(*press) || IsOnBar(*press))
        return std::nullopt;
    return ToContent(*press);
}

void ScrollArea::Draw(Gui& gui, float contentHeight, const std::function<void()>& drawContent) {
    SetContentHeight(contentHeight);
    {
        const auto clip = gui.Clipped(viewport_);
        // Puts the content's y = offset_ at the viewport's top; ToContent is the reverse.
        const auto shift = gui.Translated({viewport_.x, viewport_.y - offset_});
        drawContent();
    }
    DrawBar(gui);
}

// rowHeight must be above zero, as it divides the offset.
void ScrollArea::DrawRows(Gui& gui, int count, float rowHeight, const std::function<void(int, float)>& drawRow) {
    SetRowCount(count, rowHeight);
    Draw(gui, contentHeight_, [&] {
        // Worked out inside the callback, after Draw has settled the offset. At offset 100 in a
        // viewport 300 high, rows of 40 are drawn from index 2 to 9, the first one cut by the top
        // edge.
        const int end = std::min(count, static_cast<int>(std::ceil((offset_ + viewport_.height) / rowHeight)));
        for (int index = static_cast<int>(offset_ / rowHeight); index < end; ++index)
            drawRow(index, static_cast<float>(index) * rowHeight);
    });
}

void ScrollArea::DrawBar(Gui& gui) const {
    const bool canScroll = MaxOffset() > 0;
    const auto dimmed = gui.DimmedIfDisabled();
    if (canScroll || options_.alwaysShowsBar)
        gui.DrawRoundedRect(Track(), TrackColor, TrackWidth / 2);
    if (canScroll)
        gui.DrawRoundedRect(Thumb(), Cyan, TrackWidth / 2);
}

float ScrollArea::MaxOffset() const {
    return std::max(0.0f, contentHeight_ - viewport_.height);
}

bool ScrollArea::IsAtEnd() const {
    return offset_ >= MaxOffset() - EndSlack;
}

// Scrolling away from the end unpins the view, and coming within EndSlack of it pins it again if
// it sticks.
void ScrollArea::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
    pinnedToEnd_ = options_.sticksToEnd && IsAtEnd();
}

// Pins even a view that does not stick; SetContentHeight then follows the end once and drops the
// pin.
void ScrollArea::ScrollToEnd() {
    offset_ = MaxOffset();
    pinnedToEnd_ = true;
}

void ScrollArea::Reveal(float top, float bottom) {
    // In a viewport 100 high, a stretch from 150 to 190 moves offset 0 to 90, and offset 200 to
    // 150. If the stretch is higher than the viewport, its top wins.
    ScrollTo(std::min(top, std::max(offset_, bottom - viewport_.height)));
}

void ScrollArea::SetViewport(Rect viewport) {
    viewport_ = viewport;
    offset_ = std::min(offset_, MaxOffset());
}

void ScrollArea::SetContentHeight(float height) {
    contentHeight_ = height;
    offset_ = pinnedToEnd_ ? MaxOffset() : std::min(offset_, MaxOffset());
    pinnedToEnd_ = pinnedToEnd_ && options_.sticksToEnd;
}

void ScrollArea::SetRowCount(int count, float rowHeight) {
    SetContentHeight(static_cast<float>(count) * rowHeight + options_.gapAfterRows);
}

// Compares only x, so callers check the viewport first. While nothing can scroll, the strip counts
// as content.
bool ScrollArea::IsOnBar(Vec2 point) const {
    return MaxOffset() > 0 && point.x >= viewport_.Right() - BarWidth;
}

Vec2 ScrollArea::ToContent(Vec2 point) const {
    return {point.x - viewport_.x, point.y - viewport_.y + offset_};
}

Rect ScrollArea::Track() const {
    return {viewport_.Right() - TrackMargin - TrackWidth, viewport_.y + TrackMargin, TrackWidth,
            viewport_.height - 2 * TrackMargin};
}

Rect ScrollArea::Thumb() const {
    const Rect track = Track();
    // Also keeps the division by MaxOffset below from meeting zero.
    if (MaxOffset() <= 0)
        return track;
    // A track of 400 in a viewport of 408 gives a thumb of 200 for content of 816; for 8160 it
    // would be 20, so ShortestThumb makes it 24.
    const float proportional = track.height * viewport_.height / contentHeight_;
    const float height = std::min(track.height, std::max(ShortestThumb, proportional));
    return {track.x, track.y + (track.height - height) * offset_ / MaxOffset(), track.width, height};
}

} // namespace zentara::ui
