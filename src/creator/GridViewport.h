#pragma once

#include "board/BoardLayout.h"

namespace zentara::rules {
class ZentarisModel;
}
namespace zentara::ui {
class Input;
}

namespace zentara::creator {

/// The window onto the edited board: zoom, pan and the selected cell.
class GridViewport {
public:
    static constexpr Rect Area{24, 80, 766, 616};

    explicit GridViewport(const rules::ZentarisModel& board) : board_(board) {}

    /// Of the whole board, which may reach beyond the area.
    board::BoardLayout GetMapCreatorLayout() const;
    std::optional<rules::GridPos> TryGetMapCreatorCell(Vec2 point) const;

    float Zoom() const { return zoom_; }
    float GetMapCreatorMaximumZoom() const;
    /// One step in (1) or out (-1); what is in the centre of the area stays there.
    void StepZoom(int direction);
    /// Also forgets the selected cell, so call it whenever the board is replaced.
    void ResetMapCreatorView();

    /// True when a key zoomed or panned.
    bool UpdateKeys(const ui::Input& input);

    std::optional<rules::GridPos> selectedTile;

private:
    float BaseCellSize() const;
    Vec2 GridSize() const;
    void PanTo(Vec2 pan);

    const rules::ZentarisModel& board_;
    float zoom_ = 1;
    Vec2 pan_;
};

} // namespace zentara::creator
