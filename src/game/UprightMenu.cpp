/*
 * Lays out the upright main menu: a backdrop picture with press areas measured against it, and a
 * few entries beside it. Areas says where a press counts and what it does, and Draw paints the
 * menu. Both call Hotspots, so an entry added there gets its action and its highlight together.
 * The difficulty rows and the parts' own additions come from Areas alone and are not in the
 * highlight loop of Draw.
 */
#include "game/MenuLayouts.h"
#include "ui/Gui.h"

namespace zentara::game::UprightMenu {

using assets::Picture;

namespace {

// Centred on x = 640: 404.64 + 470.72 / 2.
constexpr Rect Menu{404.64215f, 0, 470.71567f, 720};
constexpr Rect ChatSoundRow = MenuRect(Menu, 59.5f, 23, 56.2f, 7.1f);

// Beside the backdrop.
constexpr Rect DevelopmentLinkRect{900, 238, 166, 55};
constexpr Rect OnlineMenuEntryRect{1080, 228, 170, 44};
constexpr Rect ExitMenuEntryRect{1080, 280, 170, 44};

constexpr int DifficultyCount = 3;

// Takes an index from 0 to DifficultyCount - 1; the first measure becomes 40.3, 44.85 and 49.4.
constexpr Rect DifficultyRect(int index) {
    return MenuRect(Menu, 40.3f + 4.55f * index, 4.45f, 18.25f, 4.1f);
}

/// The areas that light up under the pointer.
std::vector<MenuArea> Hotspots(MenuParts& menu) {
    // The actions keep `menu` and its options by reference and run after this function has
    // returned, so the MenuParts must outlive the list.
    match::MatchOptions& options = menu.options;
    return {
        {OnlineMenuEntryRect, menu.links.openOnlinePopup},
        {ExitMenuEntryRect, [&] { menu.Quit(); }},
        {MenuRect(Menu, 50.8f, 23, 56.2f, 7.9f), [&] { menu.StartTraining(); }},
        {ChatMenuButton(ChatSoundRow), menu.links.openChatPopup},
        {ChatSoundButton(ChatSoundRow), menu.links.openSoundPopup},
        {MenuRect(Menu, 67.25f, 29, 33, 5.1f), [&] { options.arenaOn = true; }},
        {MenuRect(Menu, 67.25f, 62.5f, 10, 5.1f), [&] { options.arenaOn = false; }},
        {MenuRect(Menu, 72.4f, 34.3f, 9, 4.2f), [&] { menu.SelectArenaSpeed(1); }},
        {MenuRect(Menu, 72.4f, 46.3f, 12, 4.2f), [&] { menu.SelectArenaSpeed(2); }},
        {MenuRect(Menu, 72.4f, 60.7f, 8.5f, 4.2f), [&] { menu.SelectArenaSpeed(3); }},
        {MenuRect(Menu, 77, 43, 10.8f, 5.5f), [&] { options.randomMap = false; }},
        {MenuRect(Menu, 77, 54.1f, 16.5f, 5.5f), [&] { options.randomMap = true; }},
        {MenuRect(Menu, 85.1f, 23, 56.2f, 7.6f), [&] { menu.StartTraining(); }},
        {MenuRect(Menu, 88.5f, 88, 8, 7), [&] { menu.ShowHelp(); }},
        {MenuRect(Menu, 91.8f, 3, 10.5f, 6), [&] { menu.SelectLanguage(GameLanguage::German); }},
        {MenuRect(Menu, 91.8f, 13.7f, 10.5f, 6), [&] { menu.SelectLanguage(GameLanguage::English); }},
    };
}

void DrawChatMenuButtons(ui::Gui& gui, const MenuParts& menu) {
    // Painted over the backdrop first, so that the picture does not show around the two buttons.
    gui.DrawSolidRect(ChatSoundRow, Rgb(2, 12, 21));
    gui.DrawGraphicMenuButton(ChatMenuButton(ChatSoundRow), menu.ChatCaption(),
                              menu.links.chatAgeEligible() ? ui::Cyan : ui::MenuRed);
    gui.DrawGraphicMenuButton(ChatSoundButton(ChatSoundRow), menu.SoundCaption(),
                              menu.links.audioEnabled() ? ui::MenuYellow : ui::MenuRed);
}

} // namespace

std::vector<MenuArea> Areas(MenuParts& menu) {
    std::vector<MenuArea> areas = Hotspots(menu);
    // `index` is captured by value, because the loop variable is gone by the time the action runs.
    for (int index = 0; index < DifficultyCount; ++index)
        areas.push_back({DifficultyRect(index), [&menu, index] { menu.SelectDifficulty(index); }});
    menu.AddAdminEntry(areas);
    menu.AddLink(areas, DevelopmentLinkRect, Picture::DevelopmentLink, menu.addresses.DevelopmentDiscordInviteUrl);
    menu.AddStoryButtons(areas);
    return areas;
}

void Draw(ui::Gui& gui, MenuParts& menu) {
    // The backdrop comes first, since whatever is drawn before it would be covered.
    gui.DrawTexture(Menu, menu.pictures.Get(Picture::MenuBackdrop));
    DrawChatMenuButtons(gui, menu);
    gui.DrawTextureFitted(DevelopmentLinkRect, menu.pictures.Get(Picture::DevelopmentLink));
    menu.DrawStoryButtons(gui);
    menu.DrawAdminMenuEntry(gui);
    gui.DrawGraphicMenuButton(OnlineMenuEntryRect, T("SPIELER GEGEN SPIELER", "PLAYER VS PLAYER"), ui::Cyan, true,
                              true);
    gui.DrawGraphicMenuButton(ExitMenuEntryRect, T("BEENDEN", "EXIT"), ui::Orange);
    // Only the rectangles are used here; the actions of this second list are never run.
    for (const MenuArea& area : Hotspots(menu))
        gui.Hotspot(area.rect);
    menu.DrawBuildVersion(gui, Menu);
}

} // namespace zentara::game::UprightMenu
