// The part of Gui that draws frames and button skins.

#include "ui/Gui.h"

#include <algorithm>
#include <array>

namespace zentara::ui {

namespace {

/// Where the frame lies in a chrome picture, and how thick it is drawn.
struct Chrome {
    // In fractions of the texture, as DrawTexturePart expects.
    Rect source;
    // A fraction of `source`, not of the whole texture: for PopupChrome the side border is 0.13 *
    // 0.94, about 0.12 of the texture's width.
    float sourceBorder;
    // In design pixels, and the upper limit: small windows get a thinner border.
    float drawnBorder;
};

constexpr Chrome PopupChrome{{0.03f, 0.055f, 0.94f, 0.89f}, 0.13f, 16};
constexpr Chrome PanelChrome{{0.015f, 0.015f, 0.97f, 0.97f}, 0.095f, 22};
// Windows with a greater width-to-height ratio take the popup picture.
constexpr float WidestPanelAspect = 1.3f;

/// A stretch along one axis.
struct Span {
    float start;
    float length;
};

// Gives border, middle and border: start 10, length 100 and border 16 become 10 to 26, 26 to 94
// and 94 to 110. The border must not exceed half the length, or the middle turns negative.
std::array<Span, 3> SplitInThree(float start, float length, float border) {
    return {{{start, border}, {start + border, length - 2 * border}, {start + length - border, border}}};
}

struct MenuButtonTones {
    Color outerBorder;
    Color innerBorder;
    Color innerFill;
    Color label;
};

constexpr MenuButtonTones EnabledTones{Rgb(8, 61, 91), Rgb(21, 119, 163), Rgb(4, 28, 44, 252), MenuText};
constexpr MenuButtonTones DisabledTones{Rgb(20, 48, 64), Rgb(34, 64, 77), Rgb(3, 18, 29, 242), Rgb(105, 129, 141)};

// Both borders take the accent itself, while the fill moves a fifth of the way towards it, so the
// label still stands on a mostly dark ground.
MenuButtonTones EmphasizedTones(Color accent) {
    constexpr float AccentShare = 0.2f;
    return {accent, accent, core::Lerp(EnabledTones.innerFill, accent, AccentShare), MenuText};
}

} // namespace

void Gui::DrawRoundedRect(Rect rect, Color color, float radius) {
    canvas_.FillRoundedRect(rect, color, radius);
}

void Gui::DrawVeil(float alpha) {
    DrawSolidRect(DesignRect, Black.WithAlpha(alpha));
}

void Gui::DrawCellOutline(Rect rect, Color color, float width) {
    DrawSolidRect({rect.x, rect.y, rect.width, width}, color);
    DrawSolidRect({rect.x, rect.Bottom() - width, rect.width, width}, color);
    DrawSolidRect({rect.x, rect.y, width, rect.height}, color);
    DrawSolidRect({rect.Right() - width, rect.y, width, rect.height}, color);
}

void Gui::DrawPixelFrame(Rect rect, Color fill, Color border, float thickness) {
    // The border colour fills the whole rectangle first; the inset fill on top leaves a rim of it.
    DrawSolidRect(rect, border);
    DrawSolidRect(rect.Inset(thickness), fill);
}

void Gui::DrawChamferedFrame(Rect rect, Color fill, Color border, float thickness, float corner) {
    // Keeps the inner corner cut when the border is thick: corner 5 with thickness 4 would leave
    // 1, and gets 2.
    constexpr float SmallestInnerCorner = 2;
    FillChamfered(rect, border, corner);
    FillChamfered(rect.Inset(thickness), fill, std::max(SmallestInnerCorner, corner - thickness));
}

// Two crossing bars leave a square free in each corner, and the inset rectangle fills its inner
// quarter. With a corner of 8 that is a 4 by 4 block in each 8 by 8 square, so the cut is a step
// rather than a slant.
void Gui::FillChamfered(Rect rect, Color color, float corner) {
    DrawSolidRect({rect.x + corner, rect.y, rect.width - 2 * corner, rect.height}, color);
    DrawSolidRect({rect.x, rect.y + corner, rect.width, rect.height - 2 * corner}, color);
    DrawSolidRect(rect.Inset(corner / 2), color);
}

void Gui::DrawSignalWindowFrame(Rect rect, Color fill, const platform::Texture& wideChrome) {
    // Fill and border share one colour, which makes this a plain backing. It goes first, since the
    // chrome is laid over it and leaves the centre open.
    DrawChamferedFrame(rect, fill, fill, 1, 12);
    const bool wide = rect.width / rect.height > WidestPanelAspect;
    const Chrome& chrome = wide ? PopupChrome : PanelChrome;
    // A picture from the caller counts for wide windows alone; a narrow one, such as 500 by 400
    // with a ratio of 1.25, takes the panel chrome regardless.
    const platform::Texture& widePicture = wideChrome ? wideChrome : popupChrome_;
    DrawSignalChromeNineSlice(rect, wide ? widePicture : panelChrome_, chrome.source, chrome.sourceBorder,
                              chrome.drawnBorder);
}

void Gui::DrawSignalChromeNineSlice(Rect rect, const platform::Texture& texture, Rect source, float sourceBorder,
                                    float destinationBorder) {
    // Keeps the middle spans from turning negative: a rectangle 20 high with a border of 16 gets
    // corners of 10 and a middle row of height zero.
    const float corner = std::min({destinationBorder, rect.width / 2, rect.height / 2});
    const auto columns = SplitInThree(rect.x, rect.width, corner);
    const auto rows = SplitInThree(rect.y, rect.height, corner);
    const auto sourceColumns = SplitInThree(source.x, source.width, source.width * sourceBorder);
    const auto sourceRows = SplitInThree(source.y, source.height, source.height * sourceBorder);
    const auto piece = [](Span column, Span row) { return Rect{column.start, row.start, column.length, row.length}; };

    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const bool isCentre = row == 1 && column == 1;
            if (!isCentre) {
                DrawTexturePart(piece(columns[column], rows[row]), texture,
                                piece(sourceColumns[column], sourceRows[row]));
            }
        }
    }
}

void Gui::DrawGraphicMenuButton(Rect rect, std::string_view text, Color accent, bool enabled, bool emphasized) {
    // Disabled goes before emphasized, so a button that is both shows no accent.
    const MenuButtonTones tones = !enabled ? DisabledTones : emphasized ? EmphasizedTones(accent) : EnabledTones;
    DrawChamferedFrame(rect, Rgb(2, 12, 21, 252), tones.outerBorder, 4, 8);
    // The inset equals the outer frame's thickness, so the second frame begins where the first
    // border ends.
    DrawChamferedFrame(rect.Inset(4), tones.innerFill, tones.innerBorder, 2, 5);
    if (enabled) {
        const Rect underline{rect.x + 16, rect.Bottom() - 8, rect.width - 32, 2};
        DrawSolidRect(underline, accent.WithAlpha(emphasized ? 0.7f : 0.3f));
    }
    // `enabled` chooses the tones here; the tint in Label follows the Gui's own enabled flag
    // instead.
    Label(rect, text, DifficultyLabelStyle.WithColor(tones.label).Padded(9, 9, 0, 0));
}

void Gui::DrawConfirmButton(Rect rect, std::string_view text, Color accent) {
    DrawChamferedFrame(rect, Rgb(5, 29, 45), Rgb(30, 55, 69), 4, 10);
    DrawChamferedFrame(rect.Inset(4), Rgb(6, 31, 47), accent, 2, 7);
    Label(rect, text, PopupActionStyle.WithColor(ActionText).Padded(10, 10, 9, 9));
}

void Gui::DrawGraphicConfirmButton(Rect rect, std::string_view text) {
    Label(rect, text, PopupActionStyle.WithColor(ActionText).WithPlate(ImageButtonPlate).Padded(12, 12, 6, 6));
}

void Gui::DrawImageActionButton(Rect rect, std::string_view text) {
    // Goes through Button, unlike the other skins here, and so can react to the pointer.
    Button(rect, text, PvpPopupButtonStyle);
}

void Gui::DrawSoundActionButton(Rect rect, std::string_view text) {
    DrawChamferedFrame(rect, Rgb(6, 27, 42), Rgb(24, 112, 157), 3, 10);
    Label(rect, text, PopupActionStyle.Padded(8, 8, 4, 4));
}

void Gui::DrawLandscapeMenuLabel(Rect rect, std::string_view label, Color color) {
    Label(rect, label, DifficultyLabelStyle.WithColor(color));
}

void Gui::DrawBrandTitle(Rect rect, Align alignment) {
    constexpr std::string_view Title = "Zentara";
    // The shadow goes first so that the title covers it.
    Label(rect.Moved(3, 4), Title, BrandShadowStyle.Aligned(alignment));
    Label(rect, Title, BrandTitleStyle.Aligned(alignment));
}

} // namespace zentara::ui
