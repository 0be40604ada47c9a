/*
 * Checks where a wanted window ends up on displays of various sizes: shrunk in its own shape,
 * centred, and held to a smallest size even where that overflows.
 */
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zentara::platform {

// GoogleTest finds this through the namespace of PixelRect, so it cannot move into the unnamed
// one.
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ") to (" << rect.right << ", " << rect.bottom << ")";
}

namespace {

TEST(WindowPlacement, FitsTheDisplayKeepingItsShapeAndStaysReadable) {
    constexpr PixelSize Wanted{1280, 720};
    struct Case {
        const char* display;
        PixelRect usable;
        WindowBorders borders;
        PixelRect expected;
    };
    // Laptop: the borders leave 1364 by 709, the height allows a width of 709 * 1280 / 720 = 1260,
    // and the left edge is 1 + (1364 - 1260) / 2 = 53.
    const Case cases[] = {
        {"large: as asked, centred", {0, 0, 1920, 1080}, {}, {320, 180, 1600, 900}},
        {"laptop with a panel and a title bar", {0, 28, 1366, 768}, {1, 30, 1, 1}, {53, 58, 1313, 767}},
        {"upright", {0, 0, 1080, 1920}, {}, {0, 656, 1080, 1263}},
        {"small: the whole width, centred in the height", {0, 0, 1024, 600}, {}, {0, 12, 1024, 588}},
        {"second display to the right", {1920, 0, 3200, 720}, {}, {1920, 0, 3200, 720}},
        {"too narrow to read: the smallest, its left edge on the display",
         {0, 0, 800, 600},
         {0, 24, 0, 0},
         {0, 72, 854, 552}},
        {"too low to read: the smallest, its title bar on the display",
         {0, 0, 1024, 400},
         {0, 24, 0, 0},
         {85, 24, 939, 504}},
        {"nothing known of the display", {0, 0, 0, 0}, {}, {0, 0, 1280, 720}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PlaceWindow(Wanted, SmallestReadableWindow, test.usable, test.borders), test.expected)
            << test.display;
    }
}

} // namespace
} // namespace zentara::platform
