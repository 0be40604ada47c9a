#include "platform/FrameComparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace zentara::platform {
namespace {

constexpr Argb Ground = 0xFF06202B;
constexpr Argb Light = 0xFFFFEBB9;

/// A dark screen with a light panel on it, as both back ends paint it; `change` then paints it otherwise.
Bitmap Screen(const std::function<void(Bitmap&)>& change = {}) {
    Bitmap screen({64, 48});
    std::fill(screen.pixels.begin(), screen.pixels.end(), Ground);
    for (int y = 10; y < 30; ++y) {
        std::fill(screen.Row(y) + 12, screen.Row(y) + 40, Light);
    }
    if (change) {
        change(screen);
    }
    return screen;
}

void PaintRect(Bitmap& screen, PixelRect area, Argb color) {
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill(screen.Row(y) + area.left, screen.Row(y) + area.right, color);
    }
}

TEST(FrameComparison, LetsEdgesAndShadesDifferButNotWhatIsMissingMovedOrRecoloured) {
    struct Case {
        const char* change;
        std::function<void(Bitmap&)> paint;
        bool exceeds;
    };
    const Case cases[] = {
        {"the same", {}, false},
        {"a shade a few steps off everywhere",
         [](Bitmap& screen) {
             for (Argb& pixel : screen.pixels) {
                 pixel -= 0x00060606;
             }
         },
         false},
        {"the top edge a quarter of a pixel lower",
         [](Bitmap& screen) {
             PaintRect(screen, {12, 10, 40, 11}, 0xFFC1B796);
         },
         false},
        {"the bottom edge blended into the next row",
         [](Bitmap& screen) {
             PaintRect(screen, {12, 30, 40, 31}, 0xFF424C4D);
         },
         false},
        {"the outermost column much brighter",
         [](Bitmap& screen) {
             PaintRect(screen, {11, 10, 12, 30}, 0xFFD8DBDE);
         },
         false},
        {"moved by three pixels",
         [](Bitmap& screen) {
             PaintRect(screen, {12, 10, 40, 30}, Ground);
             PaintRect(screen, {15, 10, 43, 30}, Light);
         },
         true},
        {"a small picture missing",
         [](Bitmap& screen) {
             PaintRect(screen, {20, 16, 24, 20}, Ground);
         },
         true},
        {"another colour",
         [](Bitmap& screen) {
             PaintRect(screen, {12, 10, 40, 30}, 0xFFB9EBFF);
         },
         true},
        {"cut off on the right",
         [](Bitmap& screen) {
             PaintRect(screen, {36, 10, 40, 30}, Ground);
         },
         true},
    };
    const Bitmap expected = Screen();
    for (const Case& test : cases) {
        const FrameDifference difference = CompareFrames(expected, Screen(test.paint), BackEndTolerance());
        EXPECT_EQ(difference.Exceeds(BackEndTolerance()), test.exceeds)
            << test.change << ": " << difference.unmatched << " pixels in patches";
        EXPECT_EQ(difference.bounds.IsEmpty(), difference.unmatched == 0) << test.change;
    }
}

TEST(FrameComparison, MarksWhereThePicturesDifferAndRefusesOtherSizes) {
    const FrameDifference difference = CompareFrames(Screen(), Screen([](Bitmap& screen) {
                                                         PaintRect(screen, {20, 16, 24, 20}, Ground);
                                                     }),
                                                     BackEndTolerance());
    EXPECT_EQ(difference.unmatched, 16);
    EXPECT_EQ(difference.bounds, (PixelRect{20, 16, 24, 20}));
    EXPECT_EQ(difference.picture.Row(17)[21], 0xFFFF0000u);
    EXPECT_NE(difference.picture.Row(5)[5], 0xFFFF0000u);
    EXPECT_THROW(CompareFrames(Screen(), Bitmap({64, 47}), BackEndTolerance()), std::invalid_argument);
}

} // namespace
} // namespace zentara::platform
