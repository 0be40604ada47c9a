#pragma once

#include "board/CardLayout.h"
#include "rules/GridPos.h"

#include <string_view>

namespace zentara::assets {
struct Assets;
}
namespace zentara::match {
struct MatchState;
}
namespace zentara::ui {
class Gui;
}

namespace zentara::board {

struct BoardHooks;

/// The numbers on a unit's card, which keep a ghost's secret.
struct ShownStats {
    float hitPoints = 0;
    int fullHitPoints = 0;
    int attack = 0;
    int defence = 0;
    int move = 0;
    // What the side's boost cells add; it is part of the numbers above.
    int attackBoost = 0;
    int defenceBoost = 0;
    int moveBoost = 0;
};

/// For a cell that holds a unit.
ShownStats ShownStatsAt(const match::MatchState& state, rules::GridPos cell);

void DrawCardPictureFrame(ui::Gui& gui, const CardLayout& card, Color border);
void DrawCardDescription(ui::Gui& gui, Rect box, std::string_view text);

/// The side panel's card for the selected or inspected cell.
class InfoCards {
public:
    InfoCards(const match::MatchState& state, const assets::Assets& assets, const BoardHooks& hooks)
        : state_(state), assets_(assets), hooks_(hooks) {}

    const CardLayout& Layout() const;
    /// The unit's card when one stands on the cell, else the terrain's.
    void DrawInfoCard(ui::Gui& gui, rules::GridPos cell) const;

private:
    void DrawUnitInfoCard(ui::Gui& gui, rules::GridPos cell) const;
    void DrawStats(ui::Gui& gui, rules::GridPos cell) const;
    void DrawTerrainInfoCard(ui::Gui& gui, rules::GridPos cell) const;

    const match::MatchState& state_;
    const assets::Assets& assets_;
    const BoardHooks& hooks_;
};

} // namespace zentara::board
