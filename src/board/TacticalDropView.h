#pragma once

#include "core/Geometry.h"
#include "rules/GridPos.h"

#include <optional>

namespace zentara::assets {
struct Assets;
}
namespace zentara::rules {
class ZentarisModel;
}
namespace zentara::ui {
class Gui;
}

namespace zentara::board {

struct BoardLayout;

/// Tactical drops on the board: the ring that announces one, the aircraft that brings it, and its icon.
class TacticalDropView {
public:
    TacticalDropView(const rules::ZentarisModel& model, const assets::Assets& assets)
        : model_(model), assets_(assets) {}

    /// Before each frame's drawing: starts the arrival of the first drop that is new in this round.
    void PrepareTacticalDropAnimation(double now);
    bool IsTacticalDropArriving(rules::GridPos cell, double now) const;

    /// The icon of the drop that lies on the cell, if any; small in a corner when a unit stands there.
    void DrawTacticalDrop(ui::Gui& gui, Rect rect, rules::GridPos cell) const;
    void DrawTacticalDropEffects(ui::Gui& gui, const BoardLayout& layout, Rect boardArea) const;

private:
    struct Arrival {
        int round;
        rules::GridPos cell;
        double startedAt;
    };

    void DrawArrival(ui::Gui& gui, Rect cell, Rect boardArea) const;

    const rules::ZentarisModel& model_;
    const assets::Assets& assets_;
    std::optional<Arrival> arrival_;
};

} // namespace zentara::board
