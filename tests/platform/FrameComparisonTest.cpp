/*
 * Checks which differences between two frames CompareFrames tolerates. Screen paints a fixed
 * picture and lets a function alter it; the altered copy is then compared with the unaltered one
 * under BackEndTolerance. Small shifts of shade and blended edges must pass, while missing, moved
 * or recoloured content must not. A second test looks at the reported bounds and the marked
 * picture.
 */
#include "platform/FrameComparison.h"
#include "platform/Fonts.h"
#include "platform/TextLayout.h"
#include "platform/TextRaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace zentara::platform {
namespace {

constexpr Argb Ground = 0xFF06202B;
constexpr Argb Light = 0xFFFFEBB9;
constexpr Argb Divider = 0xFF5A7D8C;
// Right and bottom are exclusive, so this line is one pixel high.
constexpr PixelRect DividerLine{8, 38, 56, 39};

// Nothing is clipped here: the area must lie within the bitmap, or the fill writes outside its
// rows.
void PaintRect(Bitmap& screen, PixelRect area, Argb color) {
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill(screen.Row(y) + area.left, screen.Row(y) + area.right, color);
    }
}

/// A small word in the panel's dark ink, its baseline starting at (left, baseline).
void PaintWord(Bitmap& screen, int left, int baseline) {
    static Fonts fonts;
    static const Bitmap word = RasteriseLetters(fonts.GetTypefaces(), fonts.Layout("ok", {.size = 11}, 0).letters, 1);
    for (int y = 0; y < word.size.height; ++y) {
        for (int x = 0; x < word.size.width; ++x) {
            const auto coverage = static_cast<int>(word.Row(y)[x] >> 24);
            Argb& pixel = screen.Row(baseline + word.offsetY + y)[left + word.offsetX + x];
            // Starts with alpha set and the colour channels at zero, so that each blended channel
            // can be put in with a plain OR.
            Argb blended = OpaqueBlack;
            for (const int shift : {0, 8, 16}) {
                const auto under = static_cast<int>(pixel >> shift & 0xFF);
                const auto ink = static_cast<int>(Ground >> shift & 0xFF);
                // Signed arithmetic, since the ink is darker than the panel. Blue at coverage 128
                // gives 185 + (43 - 185) * 128 / 255 = 114.
                blended |= static_cast<Argb>(under + (ink - under) * coverage / 255) << shift;
            }
            pixel = blended;
        }
    }
}

/// A dark screen with a light panel, a word on the panel and a thin divider below it, as both back ends paint it;
/// `change` then paints it otherwise.
Bitmap Screen(const std::function<void(Bitmap&)>& change = {}) {
    Bitmap screen({64, 48});
    std::fill(screen.pixels.begin(), screen.pixels.end(), Ground);
    PaintRect(screen, {12, 10, 40, 30}, Light);
    PaintRect(screen, DividerLine, Divider);
    // Comes after the panel, because the word blends with the pixels already there.
    PaintWord(screen, 16, 24);
    if (change) {
        change(screen);
    }
    return screen;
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
                 // Six is the most that can be taken off: the ground's red is 0x06, and a larger
                 // step would borrow from alpha.
                 pixel -= 0x00060606;
             }
         },
         false},
        {"a few pixels twenty steps off",
         [](Bitmap& screen) {
             PaintRect(screen, {44, 4, 48, 8}, Ground + 0x00141414);
         },
         false},
        {"a dim picture missing under a veil",
         [](Bitmap& screen) {
             // Only 16 steps off, less than the 20 tolerated above, but over 120 pixels instead of
             // 16: a faint difference counts once it is large enough.
             PaintRect(screen, {44, 4, 56, 14}, Ground + 0x00101010);
         },
         true},
        {"the top edge a quarter of a pixel lower",
         [](Bitmap& screen) {
             // Roughly three quarters panel and one quarter ground, as smoothing would give for
             // such an edge.
             PaintRect(screen, {12, 10, 40, 11}, 0xFFC1B796);
         },
         false},
        {"the bottom edge blended into the next row",
         [](Bitmap& screen) {
             PaintRect(screen, {12, 30, 40, 31}, 0xFF424C4D);
         },
         false},
        {"the divider a pixel lower",
         [](Bitmap& screen) {
             PaintRect(screen, DividerLine, Ground);
             PaintRect(screen, {8, 39, 56, 40}, Divider);
         },
         false},
        {"a line one pixel wide along the panel's edge, brighter than both sides",
         [](Bitmap& screen) {
             // Its blue, 0xDE, is above both the ground's 0x2B and the panel's 0xB9, so it can't
             // pass as a blend of its neighbours like the edges above.
             PaintRect(screen, {11, 10, 12, 30}, 0xFFD8DBDE);
         },
         true},
        {"the divider missing", [](Bitmap& screen) { PaintRect(screen, DividerLine, Ground); }, true},
        {"the word missing",
         [](Bitmap& screen) {
             PaintRect(screen, {12, 10, 40, 30}, Light);
         },
         true},
        {"the word two pixels to the right",
         [](Bitmap& screen) {
             PaintRect(screen, {12, 10, 40, 30}, Light);
             PaintWord(screen, 18, 24);
         },
         true},
        {"moved by three pixels",
         [](Bitmap& screen) {
             // Clears the old place first, or the three left columns of the panel would remain.
             PaintRect(screen, {12, 10, 40, 30}, Ground);
             PaintRect(screen, {15, 10, 43, 30}, Light);
         },
         true},
        {"a small picture missing",
         [](Bitmap& screen) {
             // As small as the tolerated patch of 16 pixels, but in strong contrast to the panel.
             PaintRect(screen, {32, 12, 36, 16}, Ground);
         },
         true},
        {"another colour",
         [](Bitmap& screen) {
             // The panel's colour with red and blue swapped.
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
            << test.change << ": " << difference.unmatched << " pixels unmatched, " << difference.faintlyUnmatched
            << " faintly";
        // The bounds take in faint differences too, so they can be non-empty for frames that are
        // still within tolerance.
        EXPECT_EQ(difference.bounds.IsEmpty(), difference.faintlyUnmatched == 0) << test.change;
    }
}

TEST(FrameComparison, MarksWhereThePicturesDifferAndRefusesOtherSizes) {
    const FrameDifference difference = CompareFrames(Screen(), Screen([](Bitmap& screen) {
                                                         PaintRect(screen, {32, 12, 36, 16}, Ground);
                                                     }),
                                                     BackEndTolerance());
    EXPECT_EQ(difference.unmatched, 16);
    EXPECT_EQ(difference.bounds, (PixelRect{32, 12, 36, 16}));
    // Differing pixels are marked in opaque red; the other point lies on untouched ground.
    EXPECT_EQ(difference.picture.Row(13)[33], 0xFFFF0000u);
    EXPECT_NE(difference.picture.Row(5)[5], 0xFFFF0000u);
    EXPECT_THROW(CompareFrames(Screen(), Bitmap({64, 47}), BackEndTolerance()), std::invalid_argument);
}

} // namespace
} // namespace zentara::platform
