/*
 * Checks that FramePainter repaints only the areas that changed and still ends with the pixels of
 * a full repaint. Record has the canvas write a step of the scene into a DrawList, Paint turns
 * that list into pixels and returns the painted areas, and PaintedWhole gives the reference from a
 * new painter. The last test covers the comparison of draw lists by itself.
 */
#include "platform/FramePainter.h"
#include "core/ResourceFolder.h"
#include "platform/OffscreenPlatform.h"

#include <gtest/gtest.h>

#include <functional>

namespace zentara::platform {
namespace {

constexpr PixelSize Screen{320, 180};

/// A scene with every kind of call: pictures upright, turned and tinted, shapes, text, clips and a veil. `step`
/// moves a spark, slides a panel and, from step 3 on, adds a highlight.
void DrawScene(Canvas& canvas, int step) {
    static const Texture backdrop(Image(64, 36, {30, 60, 90, 255}));
    static const Texture spark(Image(8, 8, {255, 220, 120, 160}));
    const auto fraction = static_cast<float>(step);
    canvas.DrawTexture({0, 0, 320, 180}, backdrop);
    canvas.FillRoundedRect({20, 20, 120, 60}, Rgb(10, 10, 10, 200), 12);
    canvas.DrawText({24, 24, 110, 20}, "Commander", {.size = 14}, core::White);
    {
        // Turns about a fixed point while the spark moves away from it, so it swings outwards: at
        // step 2 by 30 degrees, 14 units from the pivot.
        const auto turn = canvas.Rotated(15 * fraction, {200, 90});
        canvas.DrawTexture(Rect::Around({200 + 7 * fraction, 90}, 12, 12), spark);
    }
    {
        const auto clip = canvas.Clipped({150, 120, 100, 40});
        // Starts left of the clip and slides in: at step 0 it spans 130 to 190, of which 40 units
        // show from 150 on, and at step 4 all 60 do.
        canvas.FillRect({130 + 5 * fraction, 125, 60, 30}, Rgb(200, 40, 40));
    }
    // Comes before the last picture, so adding it also moves that unchanged call to a later place
    // in the list.
    if (step >= 3)
        canvas.FillRect({20, 100, 80, 20}, Rgb(255, 255, 255, 60));
    canvas.DrawTexture({260, 10, 50, 50}, spark, Rgb(120, 255, 120));
}

class FramePainterTest : public testing::Test {
protected:
    /// Records a frame of the scene as the window does.
    DrawList& Record(int step, PixelSize size = Screen) {
        // There is one list for all frames, so a returned reference shows its frame only until the
        // next Record.
        frame_.Clear();
        platform_.GetCanvas().BeginFrame(&frame_, size);
        DrawScene(platform_.GetCanvas(), step);
        return frame_;
    }

    /// The same frame painted whole by a renderer that has seen no other.
    Image PaintedWhole(int step, PixelSize size = Screen) {
        FramePainter fresh;
        fresh.Paint(Record(step, size), size);
        return ToImage(fresh.Frame());
    }

    static int PixelCount(const std::vector<PixelRect>& areas) {
        int count = 0;
        // Areas that overlap would be counted twice, so the exact totals below also demand that
        // they don't.
        for (const PixelRect area : areas)
            count += area.Width() * area.Height();
        return count;
    }

    OffscreenPlatform platform_{core::ResourceFolder::Locate(), Screen};
    DrawList frame_;
    FramePainter painter_;
};

TEST_F(FramePainterTest, PaintsOnlyWhatChangedAndEndsWithTheSamePixels) {
    EXPECT_EQ(PixelCount(painter_.Paint(Record(0), Screen)), Screen.width * Screen.height);
    EXPECT_TRUE(painter_.Paint(Record(0), Screen).empty()) << "a frame like the last is not painted";
    // Steps that move, add a call, take it away again and stand still.
    for (const int step : {1, 2, 3, 4, 4, 2, 0}) {
        const std::vector<PixelRect> areas = painter_.Paint(Record(step), Screen);
        const Image expected = PaintedWhole(step);
        // Stops at the first mismatch, because every later step builds on the pixels already
        // painted.
        ASSERT_TRUE(ToImage(painter_.Frame()) == expected) << "step " << step;
        EXPECT_LT(PixelCount(areas), Screen.width * Screen.height / 2) << "step " << step;
    }
}

TEST_F(FramePainterTest, PaintsWholeAfterAResizeOrALoss) {
    painter_.Paint(Record(0), Screen);
    constexpr PixelSize Larger{400, 225};
    EXPECT_EQ(PixelCount(painter_.Paint(Record(0, Larger), Larger)), Larger.width * Larger.height);
    EXPECT_TRUE(ToImage(painter_.Frame()) == PaintedWhole(0, Larger));
    // Without this call the same frame again would yield no areas at all.
    painter_.RepaintAll();
    EXPECT_EQ(PixelCount(painter_.Paint(Record(0, Larger), Larger)), Larger.width * Larger.height);
}

TEST(DrawList, ComparesWhatIsDrawnNotWhereItIsKept) {
    const Bitmap first = [] {
        Bitmap bitmap({2, 2});
        bitmap.serial = 7;
        return bitmap;
    }();
    Bitmap same = first;
    Bitmap other = first;
    other.serial = 8;
    Bitmap unknown = first;
    unknown.serial = 0;
    const auto listOf = [](const Bitmap& bitmap, Argb tint) {
        DrawList list;
        list.Fill({0, 0, 10, 10}, OpaqueBlack);
        list.Blit(bitmap, 1, 1, tint, {0, 0, 10, 10});
        return list;
    };
    EXPECT_TRUE(listOf(first, OpaqueWhite).LooksLike(listOf(same, OpaqueWhite)));
    // The pixels are equal and only the serial differs: lists are compared by serial, not by
    // content.
    EXPECT_FALSE(listOf(first, OpaqueWhite).LooksLike(listOf(other, OpaqueWhite)));
    EXPECT_FALSE(listOf(first, OpaqueWhite).LooksLike(listOf(first, OpaqueBlack)));
    // A serial of 0 never matches, not even itself, so such a bitmap is always repainted.
    EXPECT_FALSE(listOf(unknown, OpaqueWhite).LooksLike(listOf(unknown, OpaqueWhite))) << "pixels that may change";
    const std::vector<PixelRect> areas =
        DrawList::ChangedAreas(listOf(first, OpaqueWhite), listOf(other, OpaqueWhite), {100, 100});
    ASSERT_EQ(areas.size(), 1u);
    // The bitmap covers only 2 by 2 pixels at (1, 1), but changed areas are rounded out to whole
    // tiles.
    EXPECT_EQ(areas[0], (PixelRect{0, 0, DrawList::Tile, DrawList::Tile}));
}

} // namespace
} // namespace zentara::platform
