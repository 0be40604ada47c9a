/*
 * Shows a tactical drop in three stages: a turning ring on the announced cell, an aircraft that
 * releases a crate, and the icon that stays on the cell. PrepareTacticalDropAnimation records the
 * arrival, and both draw methods read it, so it has to run before them in a frame. While the
 * arrival lasts the resting icon is held back, so that the drop is not seen twice.
 */
#include "board/TacticalDropView.h"

#include "assets/Assets.h"
#include "board/BoardLayout.h"
#include "rules/ZentarisModel.h"
#include "ui/Gui.h"

#include <algorithm>
#include <cmath>

namespace zentara::board {

using rules::GridPos;
using rules::TacticalDropType;

namespace {

constexpr double ArrivalSeconds = 2.25;
constexpr float FlightSeconds = 1.45f;
constexpr float FallSeconds = 0.85f;
constexpr int RoundsBetweenDrops = 3;

Color DropColor(TacticalDropType drop) {
    switch (drop) {
    case TacticalDropType::Healing: return Rgb(76, 235, 125);
    case TacticalDropType::Ammo: return ui::Orange;
    case TacticalDropType::Shield: return ui::Cyan;
    default: return ui::MenuYellow;
    }
}

// In a cell 100 wide the icon is 58 wide and centred, or 32 wide and near the lower right corner
// when compact.
Rect IconBox(Rect cell, bool compact) {
    const float side = (compact ? 0.32f : 0.58f) * cell.width;
    if (compact)
        return {cell.Right() - side - 3, cell.Bottom() - side - 5, side, side};
    return Rect::Around(cell.Centre(), side, side);
}

void DrawTacticalArcRing(ui::Gui& gui, Rect cell) {
    constexpr int Segments = 12;
    // In radians, about two thirds of the 2 * Pi / 12 = 0.52 between segment starts, which leaves
    // the gaps in the ring.
    constexpr float SegmentAngle = 0.3534292f;
    constexpr double RadiansPerSecond = 2.2;
    const float radius = 0.39f * cell.width;
    // The angle is wrapped to one turn while still a double, since a float would lose precision as
    // the time grows. A turn takes about 2.9 seconds.
    const auto turn = static_cast<float>(std::fmod(RadiansPerSecond * gui.Time(), 2.0 * core::Pi));
    const auto pointAt = [&](float angle) { return cell.Centre() + Vec2{std::cos(angle), std::sin(angle)} * radius; };

    for (int segment = 0; segment < Segments; ++segment) {
        const float start = turn + 2 * core::Pi * static_cast<float>(segment) / Segments;
        gui.DrawArenaVfxLine(pointAt(start), pointAt(start + SegmentAngle), std::max(1.5f, 0.025f * cell.width),
                             {1, 0.37f, 0.08f, 0.92f});
    }
    gui.DrawArenaVfxRing(cell.Centre(), 0.78f * radius, std::max(1.0f, 0.014f * cell.width), {1, 0.72f, 0.18f, 0.45f});
}

// `fallen` runs from 0 to 1. The crate goes from three quarters of a cell above the cell's top
// edge to its centre, while the canopy sinks towards it, from 0.42 to 0.273 of a cell above. The
// crate is drawn last and covers the lower ends of the lines.
void DrawFallingCrate(ui::Gui& gui, Rect cell, float fallen, const platform::Texture& icon) {
    const float size = cell.width;
    const float crateSide = 0.25f * size;
    const Vec2 crate{cell.Centre().x, core::SmoothStep(cell.y - 0.75f * size, cell.Centre().y, fallen)};
    const Vec2 canopy{crate.x, crate.y - 0.42f * size * (1 - 0.35f * fallen)};
    const Vec2 canopySize{0.56f * size, 0.18f * size};

    gui.DrawEnergyRect(canopy, canopySize, {0.85f, 0.88f, 0.75f, 1}, 0.45f * canopySize.y);
    gui.DrawEnergyRect(canopy, {0.2f * canopySize.x, canopySize.y}, ui::Orange, 0.3f * canopySize.y);
    for (const float side : {-1.0f, 1.0f}) {
        gui.DrawArenaVfxLine(canopy + Vec2{side * 0.38f * canopySize.x, 0.045f * size},
                             crate + Vec2{side * 0.32f * crateSide, -0.4f * crateSide}, 2, ui::White);
    }
    gui.DrawTextureFitted(Rect::Around(crate, crateSide, crateSide), icon);
}

} // namespace

void TacticalDropView::PrepareTacticalDropAnimation(double now) {
    const auto newDrop = model_.Cells().First([this](GridPos cell) {
        return model_.TacticalDrops[cell] != TacticalDropType::None &&
               model_.TacticalDropSpawnRounds[cell] == model_.Round();
    });
    // The arrival is kept after it has ended, so the same drop does not start again on the next
    // frame. Another round or cell replaces it with a fresh start time, and without a new drop it
    // is cleared.
    if (!newDrop)
        arrival_.reset();
    else if (!arrival_ || arrival_->round != model_.Round() || arrival_->cell != *newDrop)
        arrival_ = Arrival{model_.Round(), *newDrop, now};
}

bool TacticalDropView::IsTacticalDropArriving(GridPos cell, double now) const {
    return arrival_ && arrival_->cell == cell && now - arrival_->startedAt < ArrivalSeconds;
}

void TacticalDropView::DrawTacticalDrop(ui::Gui& gui, Rect rect, GridPos cell) const {
    const TacticalDropType drop = model_.TacticalDrops[cell];
    if (drop == TacticalDropType::None || IsTacticalDropArriving(cell, gui.Time()))
        return;
    const Rect box = IconBox(rect, model_.Board[cell] != nullptr);
    gui.DrawRoundedRect(box.Inset(-2), ui::Black.WithAlpha(0.72f), 5);
    gui.DrawCellOutline(box, DropColor(drop), std::max(1.0f, 0.025f * rect.width));
    gui.DrawTextureFitted(box, assets_.arena.TacticalDropTexture(drop));
}

// Cells the layout does not show are skipped, for the ring as for the arrival.
void TacticalDropView::DrawTacticalDropEffects(ui::Gui& gui, const BoardLayout& layout, Rect boardArea) const {
    if (model_.HasPendingTacticalDrop()) {
        if (const auto announced = layout.TryGetVisibleBoardCell(model_.PendingTacticalDropPosition()))
            DrawTacticalArcRing(gui, *announced);
    }
    if (arrival_ && IsTacticalDropArriving(arrival_->cell, gui.Time())) {
        if (const auto target = layout.TryGetVisibleBoardCell(arrival_->cell))
            DrawArrival(gui, *target, boardArea);
    }
}

// Needs arrival_ to be set. Aircraft and crate are both worked out from the elapsed time alone, so
// nothing has to be stepped from frame to frame.
void TacticalDropView::DrawArrival(ui::Gui& gui, Rect cell, Rect boardArea) const {
    const auto elapsed = static_cast<float>(gui.Time() - arrival_->startedAt);
    const float aircraftSide = 0.78f * cell.width;
    // The direction changes every three rounds: rounds 3 to 5 give 1 and fly right, 6 to 8 give 2
    // and fly left.
    const bool fliesRight = model_.Round() / RoundsBetweenDrops % 2 == 1;
    // Widened by one aircraft on each side, so the flight begins and ends outside the board.
    const Rect route = boardArea.Inset(-aircraftSide, 0);
    const float start = fliesRight ? route.x : route.Right();
    const float end = fliesRight ? route.Right() : route.x;

    if (elapsed < FlightSeconds) {
        const Vec2 centre{core::Lerp(start, end, elapsed / FlightSeconds), cell.Centre().y - 0.22f * aircraftSide};
        const auto heading = gui.Rotated(fliesRight ? 45 : -135, centre); // The sprite points to the upper right.
        gui.DrawTextureFitted(Rect::Around(centre, aircraftSide, aircraftSide),
                              assets_.units.TextureFor(rules::Player::P1, rules::UnitType::Aircraft));
    }

    // The crate is let go as the aircraft passes the cell's centre, in either direction. For a
    // cell 40% along the route that is 1.45 * 0.4 = 0.58 seconds after the start; before that the
    // value is negative and no crate is drawn.
    const float sinceRelease = elapsed - FlightSeconds * core::InverseLerp(start, end, cell.Centre().x);
    if (sinceRelease >= 0) {
        DrawFallingCrate(gui, cell, core::Clamp01(sinceRelease / FallSeconds),
                         assets_.arena.TacticalDropTexture(model_.TacticalDrops[arrival_->cell]));
    }
}

} // namespace zentara::board
