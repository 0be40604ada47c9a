/*
 * Ties the board's input and drawing together. Each update offers the input to one consumer after
 * another, and whoever takes it ends the update and cancels the press on the board. Drawing goes
 * from the cells to the panel, the frame and the online clock, so the clock lies on top.
 */
#include "board/BoardScreen.h"

#include "assets/Assets.h"
#include "board/BoardHooks.h"
#include "match/Match.h"
#include "rules/Movement.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::board {

using ui::Key;

namespace {

constexpr rules::GridPos ChapterOneFirstCell{3, 0};
constexpr float SmallestWheelTurn = 0.1f;

/// -1, 0 or 1.
int Direction(bool back, bool forth) {
    // Both directions at once cancel out to 0.
    return static_cast<int>(forth) - static_cast<int>(back);
}

} // namespace

BoardScreen::BoardScreen(match::Match& match, const assets::Assets& assets, const BoardHooks& hooks)
    : state_(match.state), assets_(assets), hooks_(hooks), viewport_(state_.model, slide_),
      pointer_(state_, match.cells, viewport_), painter_(state_, assets, hooks),
      panel_(state_, match.links.player, match.abilities, assets, hooks, slide_) {}

void BoardScreen::UpdateInput(ui::Input& input) {
    // The order is a priority, since evaluation stops at the first taker: an online pause shuts
    // out even the panel and zoom.
    if (UpdateOnlinePause(input) || slide_.UpdateBoardPanelTabInput(input) || panel_.HandleBoardLocalUiPress(input) ||
        UpdateZoom(input)) {
        pointer_.Release();
        return;
    }
    // Scrolling the status comes before the check of the right to act, so it also works during the
    // opponent's turn. If it takes the wheel, panning gets 0 and the map stays put.
    const bool statusHasWheel = panel_.ScrollStatus(input);
    if (!CanLocalPlayerAct()) {
        pointer_.Release();
        return;
    }
    UpdatePanning(input, statusHasWheel ? 0 : input.Wheel());
    if (panel_.HandleBoardPanelPress(input))
        pointer_.Release();
    else
        pointer_.Update(input);
}

void BoardScreen::OnEscape() {
    hooks_.confirmMainMenu();
}

void BoardScreen::Draw(ui::Gui& gui) {
    painter_.Draw(gui, viewport_.GetBoardLayout(), slide_.BoardArea());
    panel_.Draw(gui);
    DrawTacticalScreenFrame(gui);
    if (state_.online.onlineMatch && hooks_.online)
        hooks_.online->DrawOnlineTurnClock(gui, slide_.BoardArea());
    FetchDuelsAhead(gui);
}

// A tap on an enemy in reach starts a duel at once, so its pictures are asked for while the player chooses.
void BoardScreen::FetchDuelsAhead(ui::Gui& gui) const {
    const match::BoardInteraction& interaction = state_.interaction;
    // Nothing is fetched while a target is being chosen, since a tap then means something other
    // than an attack.
    if (!hooks_.duelMayCome || !state_.options.arenaOn || !interaction.selected ||
        interaction.target.kind != match::TargetKind::None)
        return;
    const rules::GridPos from = *interaction.selected;
    const rules::UnitPtr& unit = state_.model.UnitAt(from);
    if (!unit)
        return;
    for (const rules::GridPos to : rules::LegalTargets(state_.model, from)) {
        // Empty cells and units of the same owner are skipped. This runs at each draw, so the hook
        // gets the same pairs repeatedly while the selection lasts.
        if (const rules::UnitPtr& other = state_.model.UnitAt(to); other && other->Owner != unit->Owner)
            hooks_.duelMayCome(gui, from, to);
    }
}

void BoardScreen::ResetView(match::BoardView view) {
    // A press or pinch begun in the old view must not carry over to cells of the new one.
    pointer_.Release();
    pinch_ = {};
    if (view == match::BoardView::ChapterOne)
        viewport_.Show(BoardViewport::StoryZoomLevel, ChapterOneFirstCell);
    else
        viewport_.Show(BoardViewport::SkirmishZoomLevel, {});
}

bool BoardScreen::UpdateOnlinePause(const ui::Input& input) {
    if (!state_.online.onlineMatch || !hooks_.online)
        return false;
    const auto press = input.PointerPress();
    // The press is offered before blocking is checked, so the clock's controls still work during a
    // pause.
    return (press && hooks_.online->HandleOnlineClockPress(*press)) || hooks_.online->BlocksBoardInput();
}

bool BoardScreen::UpdateZoom(const ui::Input& input) {
    if (pinch_.Update(input, viewport_))
        return true;
    const int direction = Direction(input.Pressed(Key::PageUp), input.Pressed(Key::PageDown));
    return direction != 0 && viewport_.ChangeStoryZoom(direction);
}

bool BoardScreen::CanLocalPlayerAct() const {
    // An online match without its hook grants no right to act.
    return !state_.online.onlineMatch || (hooks_.online && hooks_.online->CanLocalAct(state_.model.Turn()));
}

void BoardScreen::UpdatePanning(const ui::Input& input, float wheel) {
    const auto struck = [&](Key arrow, Key letter) {
        return input.PressedOrRepeated(arrow) || input.PressedOrRepeated(letter);
    };
    const int rows = Direction(struck(Key::Up, Key::W) || wheel > SmallestWheelTurn,
                               struck(Key::Down, Key::S) || wheel < -SmallestWheelTurn);
    const int columns = Direction(struck(Key::Left, Key::A), struck(Key::Right, Key::D));
    if (rows == 0 && columns == 0)
        return;
    viewport_.PanStoryMap(rows, columns);
    // The map has moved under the pointer, so a press begun earlier no longer fits its cell.
    pointer_.Release();
}

void BoardScreen::DrawTacticalScreenFrame(ui::Gui& gui) const {
    constexpr Rect FrameRect{8, 8, 1264, 704};
    constexpr Rect ChromeSource{0.03f, 0.055f, 0.94f, 0.89f};
    // Without the picture, a plain outline keeps the screen framed.
    if (const platform::Texture chrome = assets_.pictures.Get(assets::Picture::SignalFramePopupChrome))
        gui.DrawSignalChromeNineSlice(FrameRect, chrome, ChromeSource, 0.13f, 12);
    else
        gui.DrawCellOutline(FrameRect, Rgb(27, 117, 158), 2);
}

} // namespace zentara::board
