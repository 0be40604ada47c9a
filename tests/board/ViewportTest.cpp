/*
 * Checks the arithmetic that maps board cells to screen positions: cell size, hit testing,
 * zooming, panning and dragging. The viewport reads the board size from the model, so the tests
 * change the model and then look at the layout the viewport returns. Show sets the zoom and first
 * visible cell from which a test starts.
 */
#include "board/BoardViewport.h"
#include "board/Gestures.h"
#include "board/PanelSlide.h"
#include "rules/ZentarisModel.h"

#include <gtest/gtest.h>

namespace zentara::board {
namespace {

using rules::GridPos;

class ViewportTest : public testing::Test {
protected:
    ViewportTest() { model.NewCustomMap(24, 24); }

    GridPos FirstCell() const { return {viewport.GetBoardLayout().firstRow, viewport.GetBoardLayout().firstColumn}; }

    rules::ZentarisModel model;
    PanelSlide slide;
    // Built from the two members above it. Members are constructed in declaration order, so this
    // one has to stay below them.
    BoardViewport viewport{model, slide};
};

TEST_F(ViewportTest, FitsSquareCellsIntoTheBoardArea) {
    struct Case {
        GridPos board;
        int zoom;
        GridPos visible;
        float gap;
        float cellSize;
        Vec2 origin;
    };
    // The expected grids are centred on (331, 360) and fill a height of 644 or a width of 614,
    // whichever limits first. With 8 rows, 8 x 76.125 plus 7 gaps of 5 is 644, so the origin's y
    // is 360 - 322 = 38. The 3 x 3 board is limited by width: 604 plus 2 gaps of 5 is 614, and x
    // is 331 - 307 = 24.
    for (const Case& test :
         {Case{{24, 24}, 3, {8, 7}, 5, 76.125f, {49.5625f, 38}}, Case{{3, 3}, 9, {3, 3}, 5, 604 / 3.0f, {24, 53}},
          Case{{12, 18}, 4, {9, 8}, 3, 68.889f, {44.944f, 38}}}) {
        SCOPED_TRACE(test.board.Row);
        model.NewCustomMap(test.board.Row, test.board.Col);
        viewport.Show(test.zoom, {});
        const BoardLayout layout = viewport.GetBoardLayout();
        EXPECT_EQ((GridPos{layout.visibleRows, layout.visibleColumns}), test.visible);
        EXPECT_EQ(layout.gap, test.gap);
        EXPECT_NEAR(layout.cellSize, test.cellSize, 0.001);
        EXPECT_NEAR(Distance(layout.gridOrigin, test.origin), 0, 0.001);
    }
}

TEST_F(ViewportTest, HitsCellsButNotTheGapsOrWhatIsOutOfView) {
    viewport.Show(3, {2, 5});
    const BoardLayout layout = viewport.GetBoardLayout();
    const Rect cell = layout.CellRect({3, 6});
    EXPECT_EQ(layout.TryGetBoardCell(cell.Position()), (GridPos{3, 6}));
    // A cell owns its left and top edges but not its right and bottom ones, where the gap starts.
    EXPECT_FALSE(layout.TryGetBoardCell({cell.Right(), cell.y}));
    EXPECT_FALSE(layout.TryGetBoardCell({cell.x, cell.Bottom()}));
    // Zoom 3 shows 7 columns, here 5 to 11, so columns 4 and 12 are the nearest ones out of view.
    EXPECT_FALSE(layout.TryGetBoardCell(layout.CellRect({3, 4}).Centre()));
    EXPECT_FALSE(layout.TryGetBoardCell(layout.CellRect({3, 12}).Centre()));
}

TEST_F(ViewportTest, ZoomsAroundTheCentreAndStopsAtBothEnds) {
    viewport.Show(3, {5, 6});
    // Zoom 3 shows 8 x 7 cells, so the centre is at row 5 + 4 = 9 and column 6 + 3.5 = 9.5. With 9
    // x 8 cells the first cell becomes 9 - 4.5 = 4.5 and 9.5 - 4 = 5.5.
    EXPECT_TRUE(viewport.ChangeStoryZoom(1));
    EXPECT_EQ(FirstCell(), (GridPos{4, 6})); // 4.5 and 5.5 go to the even neighbour

    viewport.Show(9, {});
    EXPECT_FALSE(viewport.ChangeStoryZoom(1));
    viewport.Show(0, {});
    EXPECT_FALSE(viewport.ChangeStoryZoom(-1));
}

TEST_F(ViewportTest, ShowsAllOfASmallBoardThatReplacesAPannedLargeOne) {
    viewport.Show(3, {});
    viewport.PanStoryMap(100, 100);
    // The pan stops where the last cells are still in view: 24 - 8 = 16 and 24 - 7 = 17.
    EXPECT_EQ(FirstCell(), (GridPos{16, 17}));
    // The viewport is not told about the new board, so it has to limit its old position when the
    // layout is next read.
    model.ClearMatch();
    EXPECT_EQ(FirstCell(), (GridPos{0, 0}));
}

TEST_F(ViewportTest, ADragCountsFromItsStartAndStoresNothingBeyondTheEdge) {
    viewport.Show(3, {});
    const float pitch = viewport.GetBoardLayout().Pitch();
    MapDrag drag({500, 500});
    drag.Follow({483, 500}, viewport);
    EXPECT_FALSE(drag.HasMoved());

    drag.Follow({500 - 2.1f * pitch, 500 + 3.1f * pitch}, viewport);
    EXPECT_EQ(FirstCell(), (GridPos{0, 2}));
    // The previous step asked for 3 rows above the top and stopped at row 0. Now the drag amounts
    // to 2 rows, one less than before, and that one row shows at once because the overshoot was
    // not kept.
    drag.Follow({500 - 2.1f * pitch, 500 + 1.9f * pitch}, viewport);
    EXPECT_EQ(FirstCell(), (GridPos{1, 2}));
}

} // namespace
} // namespace zentara::board
