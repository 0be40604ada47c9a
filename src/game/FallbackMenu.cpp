/*
 * Lays out and draws a plain main menu from fixed rectangles. Areas says what a click on each
 * place does, and Draw paints the same places with their current values. Both use the same
 * constants, so a button moves together with its click area. A click changes the match options
 * directly, and the next Draw shows the result.
 */
#include "game/MenuLayouts.h"
#include "ui/Gui.h"

namespace zentara::game::FallbackMenu {
namespace {

// The switches share one column and size and differ in height alone. Their rows are 68 apart: 182,
// then 318, 386 and 454, with the chat and sound buttons in the row at 250.
constexpr Rect ToggleRect(float top) {
    return {620, top, 250, 52};
}

constexpr Rect FrameRect{350, 35, 580, 650};
constexpr Rect ModeRect = ToggleRect(182);
constexpr Rect ChatRect{390, 250, 240, 52};
constexpr Rect SoundRect{640, 250, 250, 52};
constexpr Rect ArenaRect = ToggleRect(318);
constexpr Rect SpeedRect = ToggleRect(386);
constexpr Rect MapRect = ToggleRect(454);
constexpr Rect StartRect{430, 536, 420, 62};
// Help and exit together span the start button's width, from 430 to 850, with a gap of 20 between
// them.
constexpr Rect HelpRect{430, 614, 200, 46};
constexpr Rect ExitRect{650, 614, 200, 46};

void ToggleRow(ui::Gui& gui, Rect button, std::string_view label, std::string_view value) {
    // The label runs from 410 to 620, where the switch begins.
    gui.Label({410, button.y, 210, button.height}, label);
    gui.Button(button, value);
}

std::string_view SpeedName(int speed) {
    switch (speed) {
    case 1: return "LANGSAM";
    case 2: return "MITTEL";
    // Also catches speeds outside the usual range, so a caption is shown for whatever number is
    // stored.
    default: return "SCHNELL";
    }
}

} // namespace

std::vector<MenuArea> Areas(MenuParts& menu) {
    // The actions below refer to menu and its options rather than to copies, so both must outlive
    // the returned areas. The arena speed goes round from 1 to the fastest and back: the fastest
    // speed modulo itself is 0, and adding 1 gives 1. At speed 1 the step leads to 2.
    match::MatchOptions& options = menu.options;
    // Its own buttons act on the click; the story and administration entries it shares are tap areas.
    std::vector<MenuArea> areas = {
        {ModeRect, [&] { options.versusComputer = !options.versusComputer; }, true},
        {ChatRect, menu.links.openChatPopup, true},
        {SoundRect, menu.links.openSoundPopup, true},
        {ArenaRect, [&] { options.arenaOn = !options.arenaOn; }, true},
        {SpeedRect, [&] { options.arenaSpeed = options.arenaSpeed % match::MatchOptions::FastestArenaSpeed + 1; },
         true},
        {MapRect, [&] { options.randomMap = !options.randomMap; }, true},
        {StartRect, menu.links.openMatchSetup, true},
        {HelpRect, [&] { menu.ShowHelp(); }, true},
        {ExitRect, [&] { menu.Quit(); }, true},
    };
    // The shared entries are added after the menu's own buttons. Their drawing counterparts are
    // the last two calls in Draw.
    menu.AddAdminEntry(areas);
    menu.AddStoryButtons(areas);
    return areas;
}

void Draw(ui::Gui& gui, const MenuParts& menu) {
    // Drawing changes nothing: menu is const, and what the buttons return is ignored, since the
    // clicks are handled through Areas.
    const match::MatchOptions& options = menu.options;
    gui.DrawSignalWindowFrame(FrameRect, Rgb(12, 26, 40, 245));
    gui.DrawBrandTitle({390, 55, 500, 70}, ui::Align::MiddleCenter);
    gui.Label({390, 120, 500, 36},
              T("Taktik auf dem Raster. Entscheidung in der Arena.", "Tactics on the board. Action in the arena."),
              ui::SubtitleStyle);

    // The switches show the value in force now, not the one a click would bring.
    ToggleRow(gui, ModeRect, T("MODUS", "MODE"),
              options.versusComputer ? "TRAINING" : T("SPIELER vs SPIELER", "PLAYER vs PLAYER"));
    gui.Button(ChatRect, menu.ChatCaption());
    gui.Button(SoundRect, menu.SoundCaption());
    ToggleRow(gui, ArenaRect, "ARENA FIGHT", options.arenaOn ? "AN" : "AUS");
    ToggleRow(gui, SpeedRect, "ARENA SPEED", SpeedName(options.arenaSpeed));
    ToggleRow(gui, MapRect, T("KARTE", "MAP"), options.randomMap ? T("ZUFALL", "RANDOM") : "STANDARD");
    gui.Button(StartRect, T("SPIEL STARTEN", "START GAME"));
    gui.Button(HelpRect, T("ANLEITUNG", "HOW TO PLAY"));
    gui.Button(ExitRect, T("BEENDEN", "EXIT"));

    menu.DrawStoryButtons(gui);
    menu.DrawAdminMenuEntry(gui);
}

} // namespace zentara::game::FallbackMenu
