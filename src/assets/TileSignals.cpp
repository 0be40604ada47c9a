/*
 * Draws the markers of special tiles, with all movement computed from the Gui's clock, so nothing
 * is remembered between frames. DrawSpecialTileSignal picks one marker for a cell: a dark cover
 * when its uses are spent, a display of its own for a landing zone or an Ulvane objective, or else
 * a pulsing ring with frame and glyph. Type and access decide the accent colour. Rings and lights
 * are placed by fractions of the tile's width, so they scale with the map.
 */
#include "assets/TileSignals.h"

#include "core/Math.h"
#include "rules/SpecialTiles.h"
#include "ui/Gui.h"

#include <algorithm>
#include <cmath>

namespace zentara::assets {
namespace {

using rules::GridPos;
using rules::SpecialFactionAccess;
using rules::SpecialTileType;

constexpr Color UlvaneBlue = Rgb(37, 221, 255);
constexpr Color LandingAmber = Rgb(255, 139, 35);
constexpr Color LandingRed = Rgb(255, 54, 42);
constexpr float DotSize = 2;

/// Where rings of lights begin, as a fraction of a turn from the right.
constexpr float Top = -0.25f;

/// A bar of a glyph, in glyph units from the tile's centre. With a line width it is an outline.
struct GlyphBar {
    SpecialTileType tile;
    Rect bar;
    float lineWidth = 0;
};

constexpr GlyphBar GlyphBars[] = {
    {SpecialTileType::VictoryGoal, {-3.4f, -3.4f, 6.8f, 6.8f}, 0.7f},
    {SpecialTileType::VictoryGoal, {-1.9f, -1.9f, 3.8f, 3.8f}, 0.6f},
    {SpecialTileType::VictoryGoal, {-0.65f, -0.65f, 1.3f, 1.3f}},
    {SpecialTileType::SupplyCrate, {-3.2f, -2.4f, 6.4f, 4.8f}, 1},
    {SpecialTileType::SupplyCrate, {-0.55f, -2.4f, 1.1f, 4.8f}},
    {SpecialTileType::SupplyCrate, {-3.2f, -0.45f, 6.4f, 0.9f}},
    {SpecialTileType::Recruitment, {-3, -2.4f, 6, 1}},
    {SpecialTileType::Recruitment, {-2, -0.5f, 4, 1}},
    {SpecialTileType::Recruitment, {-1, 1.4f, 2, 1}},
    {SpecialTileType::Factory, {-3.2f, -0.5f, 6.4f, 3}},
    {SpecialTileType::Factory, {1.2f, -3.4f, 1.5f, 3}},
    {SpecialTileType::Factory, {-2.5f, -1.8f, 1.6f, 1.4f}},
    {SpecialTileType::Hospital, {-1, -3, 2, 6}},
    {SpecialTileType::Hospital, {-3, -1, 6, 2}},
};

// The index stays below the count, so 20 lights end at 0.95 and the last doesn't cover the first.
float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// Missing access is not the same as Both: such a gate keeps its single colour.
bool IsSharedGate(SpecialTileType special, std::optional<SpecialFactionAccess> access) {
    return special == SpecialTileType::JumpGate && access == SpecialFactionAccess::Both;
}

/// The point at a fraction of a turn on a circle about the tile's centre; `radius` is in tile widths.
Vec2 OnRing(Rect tile, float radius, float turn) {
    // Screen y grows downwards, so a growing turn runs clockwise, and a start of -0.25 puts the
    // first light above the centre.
    const float angle = 2 * core::Pi * turn;
    return tile.Centre() + Vec2{std::cos(angle), std::sin(angle)} * (radius * tile.width);
}

void DrawLight(ui::Gui& gui, Vec2 centre, float size, Color color) {
    // Rounding the corner to whole pixels keeps small moving lights sharp.
    gui.DrawSolidRect({std::nearbyint(centre.x - size / 2), std::nearbyint(centre.y - size / 2), size, size}, color);
}

void DrawDottedRing(ui::Gui& gui, Rect tile, float radius, int dots, Color left, Color right) {
    for (int dot = 0; dot < dots; ++dot) {
        const Vec2 centre = OnRing(tile, radius, Share(dot, dots));
        DrawLight(gui, centre, DotSize, centre.x < tile.Centre().x ? left : right);
    }
}

// Narrow tiles get the cover and outline alone, as the word needs at least 36 pixels.
void DrawUsedUp(ui::Gui& gui, Rect rect) {
    constexpr float NarrowestLabelledTile = 36;
    gui.DrawSolidRect(rect, ui::Black.WithAlpha(0.58f));
    gui.DrawCellOutline(rect, Rgb(105, 112, 118), std::max(1.0f, 0.035f * rect.width));
    if (rect.width >= NarrowestLabelledTile) {
        gui.Label(rect, "OFF", ui::BoostBadgeStyle);
    }
}

void DrawPulseSignal(ui::Gui& gui, Rect rect, GridPos cell, SpecialTileType special, SpecialFactionAccess access) {
    const Color accent = SpecialTileAccent(special, access);
    // A transparent accent marks a type that has no signal.
    if (accent.a <= 0) {
        return;
    }
    const bool split = IsSharedGate(special, access);
    const double speed = special == SpecialTileType::JumpGate ? 1.25 : 0.72;
    // Cells on the same diagonal share a phase and the next diagonal is 0.07 ahead, so the pulse
    // travels across the map as a wave.
    const float pulse = core::Fraction((cell.Row + cell.Col) * 0.07 + speed * gui.Time());
    const float fade = (1 - pulse) * 0.72f;
    // The ring grows from 0.18 to 0.4 of the tile's width while it fades to nothing, which hides
    // the jump back to the start.
    DrawDottedRing(gui, rect, 0.18f + 0.22f * pulse, 20, (split ? ui::Cyan : accent).WithAlpha(fade),
                   (split ? ui::Orange : accent).WithAlpha(fade));

    constexpr float FrameAlpha = 0.55f;
    const Rect frame = rect.Inset(0.12f * rect.width, 0.12f * rect.height);
    const float lineWidth = std::max(1.0f, 0.025f * rect.width);
    if (split) {
        DrawFactionSplitOutline(gui, frame, lineWidth, FrameAlpha);
    } else {
        gui.DrawCellOutline(frame, accent.WithAlpha(FrameAlpha), lineWidth);
    }
    DrawSpecialTileGlyph(gui, rect, special, accent);
}

void FillHalves(ui::Gui& gui, Rect rect, float alpha) {
    const Rect left{rect.x, rect.y, rect.width / 2, rect.height};
    gui.DrawSolidRect(left, ui::Cyan.WithAlpha(alpha));
    gui.DrawSolidRect(left.Moved(left.width, 0), ui::Orange.WithAlpha(alpha));
}

/// How brightly a landing light glows that is so far round from the first of three evenly spaced sweeps.
float SweepGlow(float turnFromSweep) {
    // Folds the turn onto the nearest of the three sweeps, then fades out within about 0.07 of a
    // turn. For 0.3 the nearest sweep is at 1/3, 0.033 away, which gives a glow of 0.52.
    constexpr float Sweeps = 3;
    const float fromNearest = std::abs(core::Fraction(turnFromSweep * Sweeps + 0.5f) - 0.5f) / Sweeps;
    return core::Clamp01(1 - 14.4f * fromNearest);
}

} // namespace

// A special tile without settings is open to both sides. Reading the optional directly leaves the
// model as it is.
SpecialFactionAccess AccessOf(const rules::ZentarisModel& model, GridPos cell) {
    const std::optional<rules::SpecialTileSettings>& settings = model.SpecialSettings[cell];
    return settings ? settings->Access : SpecialFactionAccess::Both;
}

// Access matters just for gates and factories; other types keep their colour whoever may use them.
// With Both or no access given, gates and factories fall through to their own colour too. Callers
// test the alpha of the result to learn whether there is anything to draw.
Color SpecialTileAccent(SpecialTileType special, std::optional<SpecialFactionAccess> access) {
    const bool showsOwner = special == SpecialTileType::JumpGate || special == SpecialTileType::Factory;
    if (showsOwner && access == SpecialFactionAccess::Player1) {
        return ui::Cyan;
    }
    if (showsOwner && access == SpecialFactionAccess::Player2) {
        return ui::Orange;
    }
    switch (special) {
    case SpecialTileType::Industrial: return Rgb(72, 145, 176);
    case SpecialTileType::LandingZone: return Rgb(255, 92, 42);
    case SpecialTileType::UlvaneObjective: return UlvaneBlue;
    case SpecialTileType::VictoryGoal: return Rgb(116, 255, 86);
    case SpecialTileType::JumpGate: return Rgb(181, 91, 255);
    case SpecialTileType::SupplyCrate:
    case SpecialTileType::Factory: return Rgb(255, 211, 70);
    case SpecialTileType::Recruitment: return Rgb(44, 224, 255);
    case SpecialTileType::Hospital: return Rgb(90, 255, 155);
    default: return ui::Transparent;
    }
}

// A shared gate gets a stronger wash, 0.28 against 0.1, split into the two sides' colours.
void DrawSpecialTileTint(ui::Gui& gui, Rect rect, SpecialTileType special, std::optional<SpecialFactionAccess> access) {
    if (IsSharedGate(special, access)) {
        FillHalves(gui, rect, 0.28f);
    } else if (const Color accent = SpecialTileAccent(special, access); accent.a > 0) {
        gui.DrawSolidRect(rect, accent.WithAlpha(0.1f));
    }
}

// Spent uses are checked before the type, so a used-up tile of any kind shows the cover and no
// moving lights.
void DrawSpecialTileSignal(ui::Gui& gui, Rect rect, const rules::ZentarisModel& model, GridPos cell) {
    const SpecialTileType special = model.Specials[cell];
    if (special == SpecialTileType::None) {
        return;
    }
    // Asking for the uses of a tile without settings would give it some, and drawing must not change the match.
    if (model.SpecialSettings[cell] && RemainingSpecialUses(model, cell) == 0) {
        DrawUsedUp(gui, rect);
    } else if (special == SpecialTileType::UlvaneObjective) {
        DrawUlvaneSignal(gui, rect);
    } else if (special == SpecialTileType::LandingZone) {
        DrawLandingZoneSignal(gui, rect, cell);
    } else {
        DrawPulseSignal(gui, rect, cell, special, AccessOf(model, cell));
    }
}

void DrawLandingZoneSignal(ui::Gui& gui, Rect rect, GridPos cell) {
    constexpr int Lights = 20;
    // Staggers the zones: the next column is 0.213 of a cycle ahead and the next row 0.497, so
    // neighbours don't blink together.
    const double phase = (3 * cell.Col + 7 * cell.Row) * 0.071;
    const float sweep = core::Fraction(phase + 0.72 * gui.Time());
    for (int light = 0; light < Lights; ++light) {
        const float turn = Share(light, Lights);
        const float glow = SweepGlow(turn - sweep);
        // On a tile 100 pixels wide a light grows from about 3 pixels to 5.3 as a sweep passes.
        // The factor comes after the minimum, so on small tiles a dim light can be under 2 pixels.
        const float size = std::max(2.0f, 0.042f * rect.width) * (0.72f + 0.55f * glow);
        DrawLight(gui, OnRing(rect, 0.34f, Top + turn), size,
                  Lerp(LandingAmber, LandingRed, glow).WithAlpha(0.12f + 0.83f * glow));
    }

    const float contraction = core::Fraction(phase + 0.9 * gui.Time());
    // The sine is 0 at both ends of the contraction, so the ring is invisible when it jumps from
    // its smallest size back to its largest.
    const Color ring = LandingAmber.WithAlpha(0.48f * std::sin(core::Pi * contraction));
    DrawDottedRing(gui, rect, core::Lerp(0.35f, 0.16f, contraction), 10, ring, ring);
}

void DrawUlvaneSignal(ui::Gui& gui, Rect rect) {
    constexpr int Lights = 24;
    constexpr float TailLength = 0.32f;
    const float head = core::Fraction(1.35 * gui.Time());
    const float size = std::max(2.0f, 0.045f * rect.width);
    for (int light = 0; light < Lights; ++light) {
        const float turn = Share(light, Lights);
        // How far the head has passed this light. The difference is negative for lights ahead of
        // it and has to wrap, -0.1 to 0.9, or they would count as part of the tail.
        const float behindHead = core::Fraction(head - turn);
        // The tail dims from 0.95 at the head to 0.12 at its end; half way along, at 0.16, it is
        // 0.535. The remaining lights keep a faint 0.08 so that the whole circle stays visible.
        const float alpha = behindHead < TailLength ? 0.95f - 0.83f * behindHead / TailLength : 0.08f;
        DrawLight(gui, OnRing(rect, 0.31f, Top + turn), size, UlvaneBlue.WithAlpha(alpha));
    }

    const float expansion = core::Fraction(0.8 * gui.Time());
    // Reaches 0 at full size, so the restart of the ring doesn't show.
    const Color ring = UlvaneBlue.WithAlpha((1 - expansion) * 0.42f);
    DrawDottedRing(gui, rect, 0.18f + 0.2f * expansion, 12, ring, ring);
}

void DrawSpecialTileGlyph(ui::Gui& gui, Rect rect, SpecialTileType special, Color color) {
    // The minimum of 2 pixels takes over on tiles narrower than about 36 pixels, where the glyph
    // covers a larger share of the tile to stay readable.
    const float unit = std::max(2.0f, 0.055f * rect.width);
    const Color ink = color.WithAlpha(0.82f);
    for (const auto& [tile, bar, lineWidth] : GlyphBars) {
        if (tile != special) {
            continue;
        }
        const Rect shape = Rect{bar.x * unit, bar.y * unit, bar.width * unit, bar.height * unit}.Moved(rect.Centre());
        if (lineWidth > 0) {
            // The line width is in glyph units as well, so it has to be scaled along with the bar.
            gui.DrawCellOutline(shape, ink, lineWidth * unit);
        } else {
            gui.DrawSolidRect(shape, ink);
        }
    }
}

void DrawFactionSplitOutline(ui::Gui& gui, Rect rect, float width, float alpha) {
    // The top and bottom strips change colour in the middle, while each side strip has one colour
    // over its full height.
    FillHalves(gui, {rect.x, rect.y, rect.width, width}, alpha);
    FillHalves(gui, {rect.x, rect.Bottom() - width, rect.width, width}, alpha);
    gui.DrawSolidRect({rect.x, rect.y, width, rect.height}, ui::Cyan.WithAlpha(alpha));
    gui.DrawSolidRect({rect.Right() - width, rect.y, width, rect.height}, ui::Orange.WithAlpha(alpha));
}

} // namespace zentara::assets
