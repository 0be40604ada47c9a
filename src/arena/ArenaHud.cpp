/*
 * Draws the side panels, the key hint, the buttons, the touch controls and the dimmed pause or
 * countdown view. Each function turns the state it is handed into draw calls and keeps nothing
 * between frames. Coordinates are those of the whole screen, as in FieldRect, so these calls must
 * stay outside the translation that ArenaScreen applies while it draws the field.
 */
#include "arena/ArenaHud.h"

#include "arena/Arena.h"
#include "arena/ArenaControls.h"
#include "arena/ArenaLayout.h"
#include "arena/ArenaLook.h"
#include "core/Localization.h"

namespace zentara::arena {

namespace {

struct PanelLayout {
    Rect name;
    Rect hitPoints;
    Rect ammunition;
    Rect dash;
};

// The field spans x 190 to 1090 and the panels lap over both its edges, so they have to be drawn
// after it.
constexpr PanelLayout AttackerPanel{{24, 121, 202, 45}, {40, 212, 170, 36}, {40, 318, 170, 34}, {40, 396, 170, 30}};
constexpr PanelLayout DefenderPanel{
    {1054, 121, 202, 45}, {1072, 212, 166, 36}, {1072, 318, 166, 34}, {1072, 396, 166, 30}};

constexpr Rect HintFrameRect{480, 600, 305, 64};
constexpr Rect HintTextRect{490, 605, 285, 54};
constexpr Rect PauseTitleRect{410, 320, 460, 100};
constexpr Rect CountdownRect{410, 329.5f, 460, 116};

constexpr Vec2 JoystickCentre{390, 625};
constexpr float KnobRadius = 31;
constexpr float KnobTravel = 55;
constexpr Rect FireButtonRect{805, 572, 135, 105};

constexpr Color DarkText{0.015f, 0.05f, 0.09f};
constexpr ui::Style MeterStyle = CaptionStyle.Bold();

void DrawShadowedLabel(ui::Gui& gui, Rect rect, std::string_view text, const ui::Style& style, float depth) {
    gui.Label(rect.Moved(depth, depth), text, style.WithColor(DarkText));
    gui.Label(rect, text, style);
}

void DrawArenaMeter(ui::Gui& gui, std::string_view caption, Rect rect, float value, float maximum, Color color) {
    gui.DrawRoundedRect(rect, {0.015f, 0.02f, 0.035f, 0.96f}, 3);
    // A maximum of 0 gives an empty bar instead of a division by zero, and Filled holds the
    // fraction between 0 and 1. Hit points of 3 out of 4 fill three quarters of the inset width.
    gui.DrawRoundedRect(Filled(rect.Inset(4), maximum > 0 ? value / maximum : 0), color.WithAlpha(0.72f), 2);
    DrawShadowedLabel(gui, rect, caption, MeterStyle, 1);
}

std::string AmmunitionCaption(const Fighter& fighter) {
    const int reserve = fighter.marcusReserve.shots;
    return reserve > 0 ? T("MUN {0} · RES {1}", "AMMO {0} · RES {1}", fighter.shots, reserve)
                       : T("MUN {0}", "AMMO {0}", fighter.shots);
}

std::string DashCaption(const ArenaDashState& dash) {
    return dash.cooldown > 0 ? T("SCHUB {0}s", "DASH {0}s", Tenths(dash.cooldown)) : T("SCHUB BEREIT", "DASH READY");
}

} // namespace

void DrawArenaHud(ui::Gui& gui, const Fighter& fighter, std::string_view name) {
    const PanelLayout& panel = fighter.side == Side::Attacker ? AttackerPanel : DefenderPanel;
    const Color color = FighterColor(fighter.side);
    gui.Label(panel.name, name, ui::DifficultyButtonStyle);
    DrawArenaMeter(gui, "HP " + Tenths(fighter.hp), panel.hitPoints, fighter.hp, fighter.maxHp, color);
    DrawArenaMeter(gui, AmmunitionCaption(fighter), panel.ammunition, static_cast<float>(fighter.shots),
                   static_cast<float>(fighter.config.shots), color);
    // The value is what has already run off the cooldown, so the bar grows while the fighter waits
    // and is full when the cooldown reaches 0.
    DrawArenaMeter(gui, DashCaption(fighter.dash), panel.dash, ArenaDashCooldown - fighter.dash.cooldown,
                   ArenaDashCooldown, color);
}

void DrawControlHint(ui::Gui& gui, bool twoPlayers) {
    gui.DrawChamferedFrame(HintFrameRect, Rgb(12, 26, 40, 245), Rgb(24, 112, 157), 3, 8);
    // A player alone may use either set of keys, since ArenaScreen combines them, so that text
    // names both.
    gui.Label(HintTextRect,
              twoPlayers ? T("P1 WASD + LEER + L-SHIFT\nP2 PFEILE + ENTER + R-SHIFT",
                             "P1 WASD + SPACE + L-SHIFT\nP2 ARROWS + ENTER + R-SHIFT")
                         : T("WASD/PFEILE + LEER/ENTER\nSCHUB: jeweilige SHIFT-Taste",
                             "WASD/ARROWS + SPACE/ENTER\nDASH: corresponding SHIFT key"),
              ui::ControlHintStyle);
}

void DrawArenaButtons(ui::Gui& gui, bool mayRetreat) {
    gui.Hotspot(PauseButtonRect);
    // The presses are read in ArenaScreen::UpdateInput; what is drawn here does not decide whether
    // a retreat is accepted.
    if (mayRetreat)
        gui.Hotspot(RetreatButtonRect);
    else
        gui.DrawRoundedRect(RetreatButtonRect, {0.04f, 0.05f, 0.07f, 0.78f}, 10);
}

void DrawTouchControls(ui::Gui& gui, const FighterInput& touch, const ArenaDashState& dash) {
    gui.DrawDisc(JoystickCentre, ArenaTouchController::JoystickRadius, {0.12f, 0.32f, 0.42f, 0.65f});
    // A movement of length 1 puts the knob's centre 55 out. With its radius of 31 it then reaches
    // 86, which is 14 past the rim of 72.
    gui.DrawDisc(JoystickCentre + touch.movement * KnobTravel, KnobRadius, {0.18f, 0.88f, 1, 0.9f});

    const ui::Style onBright = ui::SubtitleStyle.Bold().WithColor(DarkText);
    gui.DrawRoundedRect(FireButtonRect, touch.fire ? ui::Orange : Color{1, 0.45f, 0.18f, 0.72f}, 52);
    gui.Label(FireButtonRect, T("FEUER", "FIRE"), onBright);

    const bool isReady = dash.cooldown <= 0;
    gui.DrawRoundedRect(TouchDashZone, isReady ? ui::Cyan : Color{0.12f, 0.25f, 0.3f, 0.8f}, 20);
    gui.Label(TouchDashZone, isReady ? T("SCHUB", "DASH") : Tenths(dash.cooldown) + "s",
              isReady ? onBright : ui::SubtitleStyle);
}

void DrawPauseOrCountdown(ui::Gui& gui, const Bout& bout) {
    // The pause is asked first, so it hides a countdown that has not run out.
    if (bout.paused) {
        gui.DrawSolidRect(FieldRect, {0, 0, 0, 0.68f});
        gui.Label(PauseTitleRect, T("PAUSE", "PAUSED"), ui::TitleStyle);
    } else if (bout.countdownRemaining > 0) {
        // The fight call takes the last ArenaCountdownFightDuration seconds of the countdown, so
        // they are taken off before counting. Rounding up shows a second from its start: 2.4 left
        // reads 3, and 1.0 reads 1.
        const int secondsToGo = core::CeilToInt(bout.countdownRemaining - ArenaCountdownFightDuration);
        gui.DrawSolidRect(FieldRect, {0, 0, 0, 0.46f});
        DrawShadowedLabel(gui, CountdownRect, bout.HasFightBegun() ? "FIGHT!" : std::to_string(secondsToGo),
                          ui::TitleStyle, 3);
    }
}

} // namespace zentara::arena
