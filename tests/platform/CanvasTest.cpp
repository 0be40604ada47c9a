/*
 * Draws small scenes through a Canvas and checks the resulting pixels. Paint runs a drawing
 * function in a Driver with a screen of the given size and returns the screenshot; tests compare
 * it exactly, as letters from Sketch, or as an amount of white from Ink. What is left undrawn is
 * opaque black, which the expected values rely on. The last two tests count bitmaps instead.
 */
#include "platform/BitmapCache.h"
#include "support/screen/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentara::platform {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

Image Paint(PixelSize size, std::function<void(Canvas&)> draw) {
    support::Driver driver(size);
    driver.Run({}, std::move(draw));
    Image image = driver.Screenshot();
    // Read after the screenshot, so that an exception thrown while painting it counts as well.
    EXPECT_EQ(driver.ExceptionCount(), 0);
    return image;
}

/// A letter for each pixel, the rows separated by slashes; "?" is a mixed colour.
std::string Sketch(const Image& image) {
    std::string sketch;
    for (int y = 0; y < image.Height(); ++y) {
        sketch += y > 0 ? "/" : "";
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel pixel = image.At(x, y);
            sketch += pixel == Black   ? '.'
                      : pixel == White ? 'W'
                      : pixel == Red   ? 'R'
                      : pixel == Green ? 'G'
                      : pixel == Blue  ? 'B'
                                       : '?';
        }
    }
    return sketch;
}

/// How many white pixels the red channel adds up to.
double Ink(const Image& image) {
    // On black ground, red tells how far white covers a pixel: 128 adds about 0.5, so smooth edges
    // count by their share.
    double sum = 0;
    for (const Pixel pixel : image.Pixels())
        sum += pixel.r / 255.0;
    return sum;
}

Texture FourColours() {
    Image image(2, 2);
    // Fills row by row: red and green above blue and white. The temporary array lives until the
    // end of the statement, so its iterator stays valid.
    std::copy_n(std::array{Red, Green, Blue, White}.begin(), 4, image.Pixels().begin());
    return Texture(image, Filter::Point);
}

TEST(Canvas, PicturesAreStretchedFittedCutMirroredTurnedAndClipped) {
    const Texture texture = FourColours();
    constexpr Rect All{0, 0, 4, 2};
    // Fitting keeps the picture square, so it stands centred between two black columns. The red
    // tint multiplies channels: white becomes red, green and blue become black. Bilinear
    // stretching mixes only the inner columns, since the outer ones sample beyond the centres of
    // the edge pixels.
    const std::pair<std::string, std::function<void(Canvas&)>> cases[] = {
        {"RRGG/BBWW", [&](Canvas& canvas) { canvas.DrawTexture(All, texture); }},
        {".RG./.BW.", [&](Canvas& canvas) { canvas.DrawTextureFitted(All, texture); }},
        {"RR../..RR", [&](Canvas& canvas) { canvas.DrawTexture(All, texture, ToColor(Red)); }},
        {"R??G/B??W", [&](Canvas& canvas) { canvas.DrawTexture(All, texture.WithFilter(Filter::Bilinear)); }},
        {"GGGG/GGGG",
         [&](Canvas& canvas) {
             canvas.DrawTexturePart(All, texture.WithFilter(Filter::Bilinear), {0.5f, 0, 0.5f, 0.5f});
         }},
        {"GGRR/WWBB",
         [&](Canvas& canvas) {
             canvas.DrawTexturePart(All, texture, {1, 0, -1, 1});
         }},
        {"BBWW/RRGG",
         [&](Canvas& canvas) {
             // The result must be kept in a variable, because the change lasts as long as that
             // object.
             const auto mirror = canvas.Scaled({1, -1}, All.Centre());
             canvas.DrawTexture(All, texture);
         }},
        {"BR../WG..",
         [&](Canvas& canvas) {
             const auto turn = canvas.Rotated(90, {1, 1});
             canvas.DrawTexture({0, 0, 2, 2}, texture);
         }},
        {"W.G./....",
         [&](Canvas& canvas) {
             {
                 // Clips intersect, each measured in the scale in force when it is set. The outer
                 // one leaves columns 0 to 2 of the top row, the inner one at double scale columns
                 // 2 and 3, so only the green pixel in column 2 remains.
                 const auto outerClip = canvas.Clipped({0, 0, 3, 1});
                 const auto zoom = canvas.Scaled({2, 2});
                 const auto innerClip = canvas.Clipped({1, 0, 1, 1});
                 canvas.DrawTexture({0, 0, 2, 1}, texture);
             }
             canvas.FillRect({0, 0, 1, 1}, core::White);
         }},
        {"..../....", [&](Canvas& canvas) { canvas.DrawTexture(All, Texture()); }},
    };
    for (const auto& [expected, draw] : cases)
        EXPECT_EQ(Sketch(Paint({4, 2}, draw)), expected);
}

TEST(Canvas, NineSliceKeepsItsBorders) {
    Image image(3, 3, Red);
    image.At(1, 1) = Blue;
    image.At(2, 2) = Green;
    const Image painted = Paint({6, 4}, [&](Canvas& canvas) {
        // Borders of one pixel keep the corners at their size, while the middle column grows from
        // 1 to 4 pixels and the middle row from 1 to 2.
        canvas.DrawNineSlice({0, 0, 6, 4}, Texture(image), {1, 1, 1, 1});
    });
    EXPECT_EQ(Sketch(painted), "RRRRRR/RBBBBR/RBBBBR/RRRRRG");
}

TEST(Canvas, TranslucentNeighboursMeetWithoutSeamsAtAnyScale) {
    const Texture glass(Image(2, 2, {200, 100, 0, 128}));
    for (const float scale : {0.8f, 1.1f, 1.25f, 1.5f, 1.5625f, 2.35f}) {
        const Image image = Paint({301, 4}, [&](Canvas& canvas) {
            const auto design = canvas.Scaled({scale, scale});
            // The 60 cells span 438 units, about 350 pixels at the smallest scale, which covers
            // all 301. Fills alternate with pictures, so both must round a shared edge alike.
            for (int cell = 0; cell < 60; ++cell) {
                const Rect rect{static_cast<float>(cell) * 7.3f, 0, 7.3f, 9};
                cell % 2 == 0 ? canvas.FillRect(rect, Rgb(200, 100, 0, 128)) : canvas.DrawTexture(rect, glass);
            }
        });
        // One layer over black gives a red of 200 * 128 / 255, about 100. A gap would leave 0, an
        // overlap about 150.
        EXPECT_TRUE(image == Image(301, 4, {100, 50, 0, 255})) << "at scale " << scale;
    }
}

TEST(Canvas, ReducedPicturesAreAveragedAndTransparentPixelsLendNoColour) {
    Image stripes(64, 64, {0, 255, 0, 0});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; x += 4)
            stripes.At(x, y) = Red;
    const Image image = Paint({8, 8}, [&](Canvas& canvas) {
        canvas.DrawTexture({0, 0, 8, 8}, Texture(stripes, Filter::Point));
    });
    // Each pixel averages 8 by 8 source pixels with 2 red columns in 8, so red is 255 / 4, about
    // 64, even with the point filter.
    EXPECT_TRUE(image == Image(8, 8, {64, 0, 0, 255}));
    // Colours are weighted by alpha: alpha falls to a quarter, but red stays 255 and the
    // transparent green leaves no trace.
    EXPECT_TRUE(stripes.Resized(2, 2) == Image(2, 2, {255, 0, 0, 64}));
}

TEST(Canvas, RoundedAndTurnedShapesCoverTheirArea) {
    struct Case {
        Vec2 size;
        float radius;
        float degrees;
        double area;
    };
    // Radius 99 is limited to half the side, giving a circle of radius 30. With radius 10, the
    // corners lose four squares of 100 and gain a circle of 100 pi: 2100 - 400 + 314.
    for (const Case& shape : {Case{{60, 60}, 99, 0, core::Pi * 900}, Case{{70, 30}, 10, 0, 1700 + core::Pi * 100},
                              Case{{70, 30}, 10, 33, 1700 + core::Pi * 100}, Case{{80, 2}, 0, 120, 160}}) {
        const Image image = Paint({100, 100}, [&](Canvas& canvas) {
            const auto turn = canvas.Rotated(shape.degrees, {50, 50});
            canvas.FillRoundedRect(Rect::Around({50, 50}, shape.size.x, shape.size.y), core::White, shape.radius);
        });
        EXPECT_NEAR(Ink(image), shape.area, 3);
    }
}

TEST(Canvas, SenselessGeometryDrawsNothingAndHugeGeometryIsCut) {
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    const auto drawEverything = [](Canvas& canvas, Rect rect) {
        canvas.FillRect(rect, core::White);
        canvas.FillRoundedRect(rect, core::White, 2);
        canvas.DrawTexturePart(rect, Texture(Image(2, 2, White)), {NotANumber, 7, 0, -9});
    };
    const Image senseless = Paint({4, 1}, [&](Canvas& canvas) {
        for (const Rect rect :
             {Rect{4, 0, -4, 1}, Rect{0, 0, 4, 0}, Rect{NotANumber, 0, 4, 1}, Rect{0, 0, INFINITY, 1}})
            drawEverything(canvas, rect);
        for (const float factor : {0.0f, NotANumber}) {
            const auto flattened = canvas.Scaled({factor, 1});
            drawEverything(canvas, {0, 0, 4, 1});
            canvas.DrawText({0, -8, 4, 1}, "M", {}, core::White);
        }
    });
    EXPECT_EQ(Sketch(senseless), "....");
    // Finite but far larger than the screen, this rectangle must fill it, unlike the infinite one
    // above.
    EXPECT_EQ(Sketch(Paint({4, 1}, [&](Canvas& canvas) { drawEverything(canvas, {-1e6f, -9, 2e6f, 20}); })), "WWWW");
}

TEST(Canvas, TextIsRasterisedAtTheScreensScaleInsideItsMeasuredBox) {
    const auto paintAt = [](float scale) {
        return Paint({400, 120}, [scale](Canvas& canvas) {
            const auto zoom = canvas.Scaled({scale, scale});
            const Vec2 size = canvas.GetFonts().Measure("Hög ★", {.size = 20});
            canvas.DrawText({5, 2, size.x, size.y}, "Hög ★", {.size = 20}, core::White);
            // Blackens the measured box, grown by half a unit on each side; any white that remains
            // has left the box.
            if (scale == 3)
                canvas.FillRect(Rect{5, 2, size.x, size.y}.Inset(-0.5f), core::Black);
        });
    };
    const Image large = paintAt(4);
    const auto fullyWhite = static_cast<double>(std::count(large.Pixels().begin(), large.Pixels().end(), White));
    EXPECT_NEAR(Ink(large) / Ink(paintAt(1)), 16, 3);
    // Letters enlarged from a small bitmap would have wide grey edges and few fully white pixels.
    EXPECT_GT(fullyWhite / Ink(large), 0.75);
    EXPECT_EQ(Ink(paintAt(3)), 0);
}

TEST(Canvas, OnlyPaintedFramesMakePixelsAndSteadyOnesMakeNone) {
    int produced = 0;
    const Texture texture = Texture::Deferred({8, 8}, [&] {
        ++produced;
        return Image(8, 8, Red);
    });
    support::Driver driver({64, 36});
    driver.Run({}, [&](Canvas& canvas) {
        canvas.DrawTextureFitted({0, 0, 20, 20}, texture);
        canvas.DrawText({0, 0, 60, 20}, "Round 1", {}, core::White);
    });
    EXPECT_EQ(produced, 0);
    driver.Screenshot();
    EXPECT_EQ(driver.GetPlatform().GetCanvas().BitmapsMade(), 2u);
    driver.Frames(200);
    driver.Screenshot();
    EXPECT_EQ(driver.GetPlatform().GetCanvas().BitmapsMade(), 0u);
    EXPECT_EQ(produced, 1);
}

TEST(BitmapCache, StaysWithinItsBudgetAndKeepsWhatIsInUse) {
    const Texture texture = FourColours();
    BitmapCache cache;
    cache.ScaledPicture(texture, {0, 0, 2, 2}, {10, 10});
    for (int frame = 0; frame < 20; ++frame) {
        cache.NextFrame();
        ASSERT_LE(cache.Bytes(), BitmapCache::BudgetBytes);
        cache.ScaledPicture(texture, {0, 0, 2, 2}, {10, 10});
        // A new height each frame can't be in the cache yet, while the small picture is used every
        // frame and must survive. So exactly one bitmap is made.
        cache.ScaledPicture(texture, {0, 0, 2, 2}, {1000, 1000 + frame});
        ASSERT_EQ(cache.MadeThisFrame(), 1u);
    }
}

} // namespace
} // namespace zentara::platform
