/*
 * Draws the icons of the board's buttons and unit stats, taking one cell of an atlas when that
 * texture is there and painting plain rectangles when it is not. The icon's enum value picks the
 * atlas cell, and Count gives the number of cells. The fallbacks use only the position of the
 * icon's box, so they keep their own size whatever the box measures.
 */
#include "board/PanelIcons.h"

#include "assets/Pictures.h"
#include "ui/Gui.h"

#include <span>

namespace zentara::board {
namespace {

/// From the corner of the icon's box.
struct Bar {
    Rect rect;
    Color color;
};

constexpr Color Steel = Rgb(194, 213, 221);
constexpr Color Blade = Rgb(200, 214, 220);
constexpr Color Brass = Rgb(255, 161, 39);
constexpr Color Stone = Rgb(63, 82, 94);
constexpr Color Blood = Rgb(238, 58, 37);
constexpr Color Leather = Rgb(191, 121, 53);
constexpr Color SpeakerGrey = Rgb(142, 159, 166);

constexpr Bar Hilts[] = {{{7, 19, 11, 3}, Brass}, {{26, 19, 11, 3}, Brass}};
// Bars are painted in array order, so the dark opening comes last to lie on top of the wall.
constexpr Bar Castle[] = {{{12, 11, 20, 15}, Steel}, {{15, 7, 4, 4}, Steel},  {{25, 7, 4, 4}, Steel},
                          {{4, 2, 9, 24}, Stone},    {{31, 2, 9, 24}, Stone}, {{18, 17, 8, 9}, Rgb(8, 22, 32)}};
constexpr Bar Speaker[] = {{{0, 11, 7, 10}, SpeakerGrey},
                           {{7, 7, 5, 18}, SpeakerGrey},
                           {{12, 4, 4, 24}, SpeakerGrey},
                           {{18, 10, 3, 12}, SpeakerGrey}};
constexpr Bar LoudWaves[] = {{{23, 7, 3, 18}, SpeakerGrey}, {{28, 3, 3, 26}, SpeakerGrey}};

constexpr Bar Heart[] = {{{3, 2, 6, 3}, Blood},
                         {{13, 2, 6, 3}, Blood},
                         {{1, 5, 20, 7}, Blood},
                         {{5, 12, 12, 4}, Blood},
                         {{9, 16, 4, 3}, Blood}};
constexpr Bar Sword[] = {{{9, 0, 4, 21}, Blade}, {{4, 14, 14, 3}, Rgb(255, 164, 38)}};
constexpr Bar Shield[] = {{{3, 1, 16, 14}, Blade}, {{7, 15, 8, 5}, Blade}, {{7, 4, 8, 10}, Rgb(64, 82, 91)}};
constexpr Bar Boot[] = {{{4, 1, 8, 13}, Leather}, {{4, 14, 16, 6}, Leather}};
// Indexed by BoardStatIcon, so the order here must follow that enum, and a new stat needs an entry
// here as well.
constexpr std::span<const Bar> StatIcons[] = {Heart, Sword, Shield, Boot};

void DrawBars(ui::Gui& gui, Vec2 corner, std::span<const Bar> bars) {
    for (const Bar& bar : bars)
        gui.DrawSolidRect(bar.rect.Moved(corner), bar.color);
}

void DrawCrossedSwords(ui::Gui& gui, Vec2 corner) {
    constexpr int BlocksPerBlade = 7;
    // The two blades step down as mirror images: block 0 lies at x 9 and 30, block 3 at 19.5 for
    // both, where they cross, and block 6 at 30 and 9. A step of 3.5 is less than the block's 5,
    // so the squares overlap into a line.
    for (int block = 0; block < BlocksPerBlade; ++block) {
        const float along = 3.5f * static_cast<float>(block);
        gui.DrawSolidRect({corner.x + 9 + along, corner.y + along, 5, 5}, Steel);
        gui.DrawSolidRect({corner.x + 30 - along, corner.y + along, 5, 5}, Steel);
    }
    DrawBars(gui, corner, Hilts);
}

} // namespace

void DrawBoardButtonIcon(ui::Gui& gui, Rect box, const assets::Pictures& pictures, BoardButtonIcon icon) {
    if (const platform::Texture atlas = pictures.Get(assets::Picture::BoardActionIcons))
        gui.DrawAtlasCell(box, atlas, static_cast<int>(icon), static_cast<int>(BoardButtonIcon::Count), true);
    else if (icon == BoardButtonIcon::Swords)
        DrawCrossedSwords(gui, box.Position());
    else if (icon == BoardButtonIcon::Castle)
        DrawBars(gui, box.Position(), Castle);
    else
        DrawSpeakerIcon(gui, {box.x + 9, box.y + 2}, true);
}

void DrawBoardStatIcon(ui::Gui& gui, Rect box, const assets::Pictures& pictures, BoardStatIcon icon) {
    if (const platform::Texture atlas = pictures.Get(assets::Picture::BoardStatIcons))
        gui.DrawAtlasCell(box, atlas, static_cast<int>(icon), static_cast<int>(BoardStatIcon::Count), true);
    else
        DrawBars(gui, box.Position(), StatIcons[static_cast<int>(icon)]);
}

void DrawSpeakerIcon(ui::Gui& gui, Vec2 corner, bool loud) {
    DrawBars(gui, corner, Speaker);
    // The waves reach x 31 and the bare speaker ends at 21; the speaker itself stays in place when
    // they are left out.
    if (loud)
        DrawBars(gui, corner, LoudWaves);
}

} // namespace zentara::board
