#pragma once

#include "board/BoardLayout.h"
#include "match/MatchState.h"
#include "support/game/GameDriver.h"

namespace zentara::board {
class BoardScreen;
}

namespace zentara::support {

/// A GameDriver that knows its way around the board screen, and sets up positions on it.
class BoardDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    match::MatchState& State();
    rules::ZentarisModel& Model() { return State().model; }
    board::BoardScreen& Screen();
    board::BoardLayout Layout();

    /// Throws for a cell that is out of view.
    Vec2 CellCentre(rules::GridPos cell);
    void ClickCell(rules::GridPos cell) { Click(CellCentre(cell)); }
    void TapCell(rules::GridPos cell) { Tap(CellCentre(cell)); }
    /// `rect` is in the side panel's coordinates.
    void ClickPanel(Rect rect);
    /// Taps the tab and waits for the panel to come to rest.
    void TogglePanel();

    /// Two players, no duels, and nothing on the board but the HQs in the top right and the bottom left corner.
    void StartEmptyBoard(int rows = 8, int columns = 7);
    /// The same at 24x24, with every kind of ground, tile and unit spread over it and P1's scout on `CrowdedScout`.
    void StartCrowdedBoard();
    static constexpr rules::GridPos CrowdedScout{3, 3};

    rules::UnitPtr Place(rules::GridPos cell, rules::Player owner, rules::UnitType type);
    /// For the officer's own side, and ready to act.
    rules::UnitPtr PlaceOfficer(rules::GridPos cell, std::string_view officerId);
};

} // namespace zentara::support
