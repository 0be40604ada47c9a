/*
 * Keeps the side panel's sideways offset, from 0 when open to 645 when hidden, and derives the
 * board area, the tab and the panel transform from it. Advance moves the offset towards the state
 * in collapsed_, while a drag on the tab sets it directly and settles the state when it ends.
 */
#include "board/PanelSlide.h"

#include "ui/Input.h"

#include <cmath>

namespace zentara::board {

namespace {

constexpr float SlideSpeed = 920;
constexpr float TabTapSlop = 12;
// A drag let go beyond 0.35 * 645 = 225.75 hides the panel; at or below that it opens again.
constexpr float CollapseBeyond = 0.35f * PanelSlide::BoardPanelHiddenOffset;

constexpr float BoardX = 4;
constexpr float BoardY = 38;
constexpr float BoardExtent = 620;
constexpr float StoryBoardHeight = 644;
/// Beside the open panel the board moves right and gives up a little width.
constexpr float OpenPanelShift = 20;
constexpr float OpenPanelGap = 6;

constexpr float BoardPanelHorizontalScale = 0.97f;
constexpr float BoardPanelScalePivotX = 1266;
constexpr float BoardPanelYOffset = 22;

} // namespace

void PanelSlide::Advance(float seconds) {
    if (!tabDrag_)
        offset_ = core::MoveTowards(offset_, collapsed_ ? BoardPanelHiddenOffset : 0, SlideSpeed * seconds);
}

bool PanelSlide::UpdateBoardPanelTabInput(const ui::Input& input) {
    if (!tabDrag_) {
        if (input.Pressed(TabRect()))
            tabDrag_ = TabDrag{input.PointerPress()->x, offset_};
        return tabDrag_.has_value();
    }
    if (const auto held = input.HeldPointer()) {
        offset_ = core::Clamp(tabDrag_->startOffset + held->x - tabDrag_->startX, 0.0f, BoardPanelHiddenOffset);
        return true;
    }
    // A cancelled touch is never released; it ends the drag all the same.
    const auto release = input.PointerRelease();
    const bool tapped = release && std::abs(release->x - tabDrag_->startX) < TabTapSlop;
    // A tap flips the state, whatever little offset it dragged; Advance then glides there from the
    // current offset.
    collapsed_ = tapped ? !collapsed_ : offset_ > CollapseBeyond;
    tabDrag_.reset();
    return true;
}

// The flag counts too, because a panel told to close still starts at offset 0.
bool PanelSlide::IsFullyOpen() const {
    constexpr float Slack = 0.5f;
    return !collapsed_ && offset_ <= Slack;
}

// Open, this is x 24 and width 614; hidden, it is x 4 and width 1265.
Rect PanelSlide::BoardArea() const {
    return {BoardX + OpenPanelShift * VisibleAmount(), BoardY, offset_ + BoardExtent - OpenPanelGap * VisibleAmount(),
            StoryBoardHeight};
}

Rect PanelSlide::TabRect() const {
    return BoardPanelTabLocalRect.Moved(Shift());
}

platform::Transform PanelSlide::PanelTransform() const {
    return platform::Transform::Translation(Shift()) *
           platform::Transform::Scaling({BoardPanelHorizontalScale, 1}, {BoardPanelScalePivotX, 0});
}

float PanelSlide::VisibleAmount() const {
    return 1 - core::Clamp01(offset_ / BoardPanelHiddenOffset);
}

// The pull to the left grows from 0 when open to 20 when hidden, where the tab's left edge is at
// 618 + 625 = 1243.
Vec2 PanelSlide::Shift() const {
    return {offset_ - OpenPanelShift * (1 - VisibleAmount()), BoardPanelYOffset};
}

} // namespace zentara::board
