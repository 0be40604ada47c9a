#pragma once

#include "board/BoardLayout.h"

namespace zentara::rules {
class ZentarisModel;
}

namespace zentara::board {

class PanelSlide;

/// Which cells of the board are shown, and how large. It never looks beyond the board's edges, even when the
/// board or the space for it has just changed.
class BoardViewport {
public:
    static constexpr int SkirmishZoomLevel = 3;
    static constexpr int StoryZoomLevel = 4;

    BoardViewport(const rules::ZentarisModel& model, const PanelSlide& slide) : model_(model), slide_(slide) {}

    BoardLayout GetBoardLayout() const;

    void Show(int zoomLevel, rules::GridPos firstCell);
    /// Once a frame on the board: a view that the board or the room beside the panel no longer holds moves back
    /// onto the board for good, so that a panel slid out and back in leaves it where it went.
    void KeepOnBoard();
    void PanStoryMap(int rowDelta, int columnDelta);
    /// -1 shows fewer cells, +1 more, around the same centre. False at the end of the range.
    bool ChangeStoryZoom(int direction);

private:
    int StoryViewportRows() const;
    int StoryViewportColumns() const;

    const rules::ZentarisModel& model_;
    const PanelSlide& slide_;
    int storyZoomLevel_ = StoryZoomLevel;
    int storyViewRow_ = 0;
    int storyViewColumn_ = 0;
};

} // namespace zentara::board
