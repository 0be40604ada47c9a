/*
 * Draws samples of text, shapes and textures straight onto a canvas and has the camera take one
 * picture of them. ShowCanvas makes two chequered textures, then gives the driver a callback that
 * paints the ground, calls the two sample functions and adds the textures. Positions belong to a
 * design 1280 wide, which is scaled to the real screen. Rotations, scales and clips are held by
 * local objects, so the block they stand in decides which drawing they touch.
 */
#include "Gallery.h"
#include "support/screen/Driver.h"

namespace zentara::gallery {
namespace {

using namespace platform;

constexpr Color Ground = Rgb(5, 20, 33);
constexpr Color Cream = Rgb(255, 238, 188);
constexpr Color Blue = Rgb(35, 212, 255);

Texture Chequers(int side, int squares, Filter filter) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Integer division finds the square: with side 1024 and 24 squares, x = 42 gives 1008
            // / 1024 = 0 and x = 43 gives 1. With side 6 and 6 squares, one pixel is one square.
            const bool isLight = (x * squares / side + y * squares / side) % 2 == 0;
            image.At(x, y) = ToPixel(isLight ? Cream : Rgb(255 * x / side, 60, 255 * y / side));
        }
    }
    return Texture(image, filter);
}

void DrawTextSamples(Canvas& canvas) {
    const std::string sample =
        T("Zwölf Panzer jagen quer übers Feld, 0123", "Twelve tanks quickly jump a big fjord, 0123");
    float y = 16;
    for (const float size : {10.0f, 12.0f, 14.0f, 16.0f, 18.0f, 22.0f, 27.0f}) {
        canvas.DrawText({20, y, 610, 40}, sample, {.size = size}, core::White);
        canvas.DrawText({640, y, 630, 40}, sample, {.size = size, .bold = true}, Cream);
        // The seven sizes add up to 119, so y ends at 16 + 119 * 1.4 = 182.6, just above the box
        // at 200.
        y += size * 1.4f;
    }
    const Rect box{20, 200, 380, 190};
    canvas.FillRect(box, Blue.WithAlpha(0.1f));
    canvas.DrawText(
        box, "<size=28><b>Asterion</b></size>\n<b>" + sample + "</b> <i>„" + sample + "“</i> ☺ ♥ ★ ♫ ✓ ▌ ▐ ◆ ◀ ↗",
        {.size = 18, .wordWrap = true, .richText = true}, Cream);

    const TextFormat title{.size = 40, .bold = true, .alignment = TextAnchor::MiddleCenter};
    const Rect turned{420, 250, 240, 80};
    {
        const auto rotation = canvas.Rotated(-20, turned.Centre());
        canvas.DrawText(turned, "Zentara", title, Blue);
    }
    // The rect moved by 220 spans x 640 to 880, so 760 is its middle. The block above has ended
    // the turn by now.
    const auto squeeze = canvas.Scaled({0.5f, 1}, {760, 0});
    canvas.DrawText(turned.Moved(220, 0), "Zentara", title, Blue);
}

void DrawShapeSamples(Canvas& canvas) {
    canvas.FillRoundedRect({880, 220, 140, 140}, Blue.WithAlpha(0.6f), 70);
    canvas.FillRoundedRect({980, 250, 135, 105}, Rgb(255, 115, 46, 180), 20);
    for (int spoke = 0; spoke < 12; ++spoke) {
        const float thickness = 0.5f + static_cast<float>(spoke) / 2;
        const auto rotation = canvas.Rotated(30.0f * static_cast<float>(spoke) + 5, {1195, 290});
        canvas.FillRoundedRect(Rect::Around({1235, 290}, 56, thickness), Cream, thickness / 2);
    }
    for (int tile = 0; tile < 120; ++tile) {
        const Rect first{20, 620, 31, 27};
        // 40 tiles of 31 fill x 20 to 1260 in three rows. They are translucent, so an overlap or
        // gap between neighbours would show.
        canvas.FillRect(
            first.Moved(first.width * static_cast<float>(tile % 40), first.height * static_cast<float>(tile / 40)),
            Blue.WithAlpha(0.3f));
    }
}

void ShowCanvas(const Camera& camera) {
    const Texture fine = Chequers(1024, 24, Filter::Bilinear);
    const Texture coarse = Chequers(6, 6, Filter::Point);
    support::Driver driver(camera.Size());
    driver.Run({}, [&](Canvas& canvas) {
        const float scale = canvas.ScreenSize().x / 1280;
        const auto design = canvas.Scaled({scale, scale});
        canvas.FillRect({0, 0, 1280, 720}, Ground);
        DrawTextSamples(canvas);
        DrawShapeSamples(canvas);

        const Rect cell{20, 430, 155, 155};
        canvas.DrawTexture(cell, fine);
        canvas.DrawTexture(cell.Moved(175, 0), coarse);
        canvas.DrawTexture(cell.Moved(350, 0), coarse.WithFilter(Filter::Bilinear));
        canvas.DrawTexturePart(cell.Moved(525, 0), fine, {1, 0, -0.25f, 0.25f});
        canvas.DrawTexture(cell.Moved(700, 0), coarse, Blue.WithAlpha(0.5f));
        // The turned square reaches from about y 404 to 611, so this clip, from 410 to 585, cuts
        // its upper and lower corners.
        const auto clip = canvas.Clipped({900, 410, 360, 175});
        const auto rotation = canvas.Rotated(25, cell.Moved(960, 0).Centre());
        canvas.DrawTexture(cell.Moved(960, 0), fine);
    });
    camera.Shoot(driver);
}

const Area PlatformArea("platform", {{"canvas", ShowCanvas}});

} // namespace
} // namespace zentara::gallery
