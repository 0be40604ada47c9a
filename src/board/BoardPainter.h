#pragma once

#include "board/TacticalDropView.h"

#include <string>

namespace zentara::match {
struct MatchState;
}

namespace zentara::board {

struct BoardHooks;
struct CellMarks;

/// Draws the visible cells with all that stands and happens on them. It changes nothing of the match.
class BoardPainter {
public:
    BoardPainter(const match::MatchState& state, const assets::Assets& assets, const BoardHooks& hooks);

    void Draw(ui::Gui& gui, const BoardLayout& layout, Rect boardArea);

private:
    void DrawCell(ui::Gui& gui, Rect rect, rules::GridPos cell, const CellMarks& marks) const;
    void DrawGround(ui::Gui& gui, Rect rect, rules::GridPos cell) const;
    void DrawHighlights(ui::Gui& gui, Rect rect, rules::GridPos cell, const CellMarks& marks) const;
    void DrawBadges(ui::Gui& gui, Rect rect, rules::GridPos cell) const;
    /// The goal code of an objective, else the code of its special tile or terrain.
    std::string CellCode(rules::GridPos cell) const;
    void DrawAirStrikeFlash(ui::Gui& gui, Rect rect, rules::GridPos cell) const;

    const match::MatchState& state_;
    const assets::Assets& assets_;
    const BoardHooks& hooks_;
    TacticalDropView drops_;
};

} // namespace zentara::board
