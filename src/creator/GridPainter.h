#pragma once

#include "creator/GridViewport.h"
#include "creator/MapBrush.h"

#include <functional>

namespace zentara::creator {

/// Works on the grid with the brush, the right mouse button and the keys.
class GridPainter {
public:
    /// `tryConfigure` opens the settings of what is on a cell; it gives false when there are none.
    GridPainter(rules::ZentarisModel& board, const MapBrush& brush, GridViewport& viewport, std::string& message,
                std::function<bool(rules::GridPos)> tryConfigure)
        : board_(board), brush_(brush), viewport_(viewport), message_(message), tryConfigure_(std::move(tryConfigure)) {
    }

    /// True when the frame's input was meant for the grid.
    bool Update(const ui::Input& input, bool takesKeys);
    void EndPainting();

private:
    bool UpdateRightButton(const ui::Input& input);
    bool UpdateStroke(const ui::Input& input);
    void ApplyMapCreatorTool(rules::GridPos cell);
    void RotateSelectedCreatorTile();

    rules::ZentarisModel& board_;
    const MapBrush& brush_;
    GridViewport& viewport_;
    std::string& message_;
    std::function<bool(rules::GridPos)> tryConfigure_;

    /// Set for as long as a stroke lasts.
    std::optional<rules::GridPos> lastPaintedCell_;
};

} // namespace zentara::creator
