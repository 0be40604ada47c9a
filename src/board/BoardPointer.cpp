/*
 * Follows one press from start to release, keeping it in press_ and passing taps to CellCommands
 * and drags to the viewport.
 */
#include "board/BoardPointer.h"

#include "board/BoardViewport.h"
#include "match/CellCommands.h"
#include "match/MatchState.h"
#include "ui/Input.h"

namespace zentara::board {

void BoardPointer::Update(const ui::Input& input) {
    // If nothing is held and no release was reported, the press is dropped, so it cannot act
    // later.
    if (const auto press = input.PointerPress())
        OnPress(*press);
    else if (const auto release = input.PointerRelease(); release && press_)
        OnRelease(*release);
    else if (const auto held = input.HeldPointer(); !held)
        Release();
    else if (press_ && press_->drag)
        press_->drag->Follow(*held, viewport_);
}

void BoardPointer::OnPress(Vec2 point) {
    const auto cell = viewport_.GetBoardLayout().TryGetBoardCell(point);
    if (!cell) {
        Release();
    } else if (state_.chapterOneMission.Active() || !state_.model.Board[*cell]) {
        press_ = Press{*cell, MapDrag(point)};
    } else {
        press_ = Press{*cell, std::nullopt};
        cells_.OnCell(*cell);
    }
}

void BoardPointer::OnRelease(Vec2 point) {
    // Copied first, because Release empties press_.
    Press press = *press_;
    Release();
    if (press.drag)
        press.drag->Follow(point, viewport_);
    const auto cell = viewport_.GetBoardLayout().TryGetBoardCell(point);
    if (!cell)
        return;
    // A unit already acted at the press, so releasing on the same cell must not act twice.
    if (press.drag && !press.drag->HasMoved())
        cells_.OnCell(press.cell);
    else if (!press.drag && *cell != press.cell)
        cells_.OnCell(*cell);
}

} // namespace zentara::board
