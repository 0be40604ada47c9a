/*
 * Lays out the landscape main menu, paints it and supplies its clickable areas. Draw and Areas use
 * the same rectangles, so what is seen and what can be clicked stay in step when a rectangle is
 * changed. Draw paints in layers from the backdrop upwards, while Areas pairs rectangles with
 * actions, and the order of its list matters where two of them overlap. The actions change the
 * options or call the menu's links, and the next Draw shows the result.
 */
#include "game/MenuBeams.h"
#include "game/MenuLayouts.h"
#include "ui/DesignCanvas.h"
#include "ui/Gui.h"

#include <algorithm>

namespace zentara::game::LandscapeMenu {

using assets::Picture;

namespace {

constexpr Rect Menu = ui::DesignRect;

// MenuRect takes the top edge before the left one, then width and height. Row 2 starts at 46.45 +
// 2 * 7.65 = 61.75. The other columns step by 7.7 and reach 61.85 there, so the three formulas are
// not interchangeable.
constexpr Rect LandscapeLeftButtonRect(int row) {
    return MenuRect(Menu, 46.45f + 7.65f * row, 11.35f, 17.55f, 6.8f);
}
constexpr Rect LandscapeMiddleButtonRect(int row) {
    return MenuRect(Menu, 46.45f + 7.7f * row, 38.5f, 22.6f, 6.8f);
}
constexpr Rect LandscapeRightButtonRect(int row) {
    return MenuRect(Menu, 46.45f + 7.7f * row, 69.2f, 19.3f, 6.8f);
}

constexpr Rect OnlineRect = LandscapeMiddleButtonRect(0);
constexpr Rect RankingsRect = LandscapeMiddleButtonRect(1);
constexpr Rect TrainingRect = LandscapeMiddleButtonRect(2);
// The negative inset makes this button taller than its neighbours, since it has to hold the toggle
// and a row of speeds.
constexpr Rect ArenaRect = LandscapeMiddleButtonRect(3).Inset(0, -0.175f * OnlineRect.height);
constexpr Rect ArenaToggleRect{ArenaRect.x, ArenaRect.y + 1, ArenaRect.width, 0.52f * ArenaRect.height};
constexpr Rect ChatSoundRow = LandscapeMiddleButtonRect(4);
constexpr Rect StoryRect = LandscapeRightButtonRect(0);
// Story takes row 0 and the chapters follow from row 1, so MenuChapters may be at most 3 before a
// chapter button would cover this one.
constexpr Rect FutureRect = LandscapeRightButtonRect(4);
constexpr Rect ExitRect = LandscapeRightButtonRect(5);
constexpr Rect HelpRect = MenuRect(Menu, 90.8f, 94.1f, 3.8f, 7.8f);
constexpr Rect ReportBugRect = MenuRect(Menu, 92, 19, 13, 7.5f);
// A strip three times as wide as high, 8 above the story button. At a width of 300 it is 100 high
// and starts 108 above that button.
constexpr Rect DevelopmentLinkRect{StoryRect.x, StoryRect.y - StoryRect.width / 3 - 8, StoryRect.width,
                                   StoryRect.width / 3};

// Repeats the gap between the first two buttons, so the credits follow the chat row at the
// column's usual spacing.
constexpr float CreditsTop = ChatSoundRow.Bottom() + (RankingsRect.y - OnlineRect.Bottom());
// The credits may reach 36 below the exit button but keep 20 clear of the menu's bottom edge. With
// the menu ending at 720 and the button at 690, the smaller of 700 and 726 gives 700.
constexpr float CreditsBottom = std::min(Menu.Bottom() - 20, ExitRect.Bottom() + 36);
constexpr Rect CreditsRect{ChatSoundRow.x + 12, CreditsTop, ChatSoundRow.width - 24, CreditsBottom - CreditsTop};

// Index runs from 0 to 2, one third of the width each. With an arena button 100 high, the speeds
// cover 48 to 98 and the toggle 1 to 53, so they overlap by 5.
constexpr Rect ArenaSpeedRect(int index) {
    return {ArenaRect.x + index * ArenaRect.width / 3, ArenaRect.y + 0.48f * ArenaRect.height, ArenaRect.width / 3,
            0.5f * ArenaRect.height};
}

constexpr Rect LanguageChoiceRect(GameLanguage language) {
    return MenuRect(Menu, 74.3f, language == GameLanguage::German ? 19.5f : 25.15f, 5.5f, 8.1f);
}

// The order must match the values of AiDifficulty, because the selector compares the array index
// with the enum.
constexpr Bilingual Difficulties[] = {{"LEICHT", "EASY"}, {"MITTEL", "MEDIUM"}, {"SCHWER", "HARD"}};
// An index here is one less than the stored arenaSpeed, which counts from 1.
constexpr Bilingual Speeds[] = {{"LANGSAM", "SLOW"}, {"MITTEL", "MED"}, {"SCHNELL", "FAST"}};

struct OutsideLink {
    Rect rect;
    Picture picture;
    // A pointer to member lets the table be constexpr although the addresses are only loaded at
    // run time; Areas applies it to the loaded LinkAddresses.
    std::string assets::LinkAddresses::*address;
};

constexpr OutsideLink OutsideLinks[] = {
    {MenuRect(Menu, 73.4f, 5.5f, 9.5f, 9.5f), Picture::KickstarterLink, &assets::LinkAddresses::KickstarterUrl},
    {MenuRect(Menu, 83.75f, 5.5f, 9.5f, 8), Picture::DiscordLink, &assets::LinkAddresses::DiscordInviteUrl},
    {MenuRect(Menu, 83.75f, 16.5f, 9.5f, 8), Picture::YoutubeLink, &assets::LinkAddresses::YoutubeUrl},
    {MenuRect(Menu, 83.75f, 27.5f, 4.5f, 8), Picture::ZentaraWebsite, &assets::LinkAddresses::ZentaraWebsiteUrl},
};

// The plate is drawn without a caption, so that the arena button can put four captions on a single
// one.
void DrawPlate(ui::Gui& gui, Rect rect) {
    gui.Label(rect, {}, ui::PvpPopupButtonStyle);
}

void DrawButton(ui::Gui& gui, Rect rect, std::string_view label, Color color = ui::MenuText) {
    DrawPlate(gui, rect);
    gui.DrawLandscapeMenuLabel(rect, label, color);
}

void DrawDifficultySelector(ui::Gui& gui, match::AiDifficulty current) {
    for (int index = 0; index < std::ssize(Difficulties); ++index)
        DrawButton(gui, LandscapeLeftButtonRect(index), Difficulties[index].Text(),
                   index == static_cast<int>(current) ? ui::MenuYellow : ui::MenuText);
}

void DrawArenaButton(ui::Gui& gui, const match::MatchOptions& options) {
    constexpr Color ChosenSpeed = Rgb(255, 220, 138);
    DrawPlate(gui, ArenaRect);
    gui.DrawLandscapeMenuLabel(ArenaToggleRect, "ARENA FIGHT: " + (options.arenaOn ? T("AN", "ON") : T("AUS", "OFF")),
                               options.arenaOn ? ui::MenuYellow : ui::MenuRed);
    for (int index = 0; index < std::ssize(Speeds); ++index) {
        // No speed is marked while the arena is off, even though arenaSpeed keeps its value. With
        // the arena on and arenaSpeed 2, index 1 is marked.
        const bool isChosen = options.arenaOn && options.arenaSpeed == index + 1;
        gui.DrawLandscapeMenuLabel(ArenaSpeedRect(index), Speeds[index].Text(), isChosen ? ChosenSpeed : ui::MenuText);
        if (isChosen) // the two tones alone are hard to tell apart
            gui.DrawSolidRect(Rect::Around(ArenaSpeedRect(index).Centre() + Vec2{0, 9}, 40, 2), ui::MenuYellow);
    }
}

void DrawMiddleColumn(ui::Gui& gui, const MenuParts& menu) {
    DrawButton(gui, OnlineRect, T("SPIELER GEGEN SPIELER", "PLAYER VS PLAYER"));
    DrawButton(gui, RankingsRect, T("RANGLISTEN", "RANKINGS"), ui::Orange);
    DrawButton(gui, TrainingRect, "TRAINING");
    DrawArenaButton(gui, menu.options);
    // Red only signals that chat is not available to this player; Areas still adds the button, and
    // a click still goes to openChatPopup.
    DrawButton(gui, ChatMenuButton(ChatSoundRow), menu.ChatCaption(),
               menu.links.chatAgeEligible() ? ui::MenuText : ui::MenuRed);
    DrawButton(gui, ChatSoundButton(ChatSoundRow), menu.SoundCaption());
    menu.links.drawKickstarterCredits(gui, CreditsRect);
}

Color ChapterColor(const missions::StoryProgress& progress, int chapter) {
    // Completed is tested first, so a chapter that is both completed and unlocked shows orange
    // rather than yellow.
    if (progress.IsChapterCompleted(chapter))
        return ui::Orange;
    return progress.IsChapterUnlocked(chapter) ? ui::MenuYellow : ui::MenuRed;
}

void DrawRightColumn(ui::Gui& gui, const MenuParts& menu) {
    gui.DrawTextureFitted(DevelopmentLinkRect, menu.pictures.Get(Picture::DevelopmentLink));
    DrawButton(gui, StoryRect, T("STORY-MODUS", "STORY MODE"));
    for (int chapter = 1; chapter <= MenuChapters; ++chapter)
        DrawButton(gui, LandscapeRightButtonRect(chapter), T("KAPITEL {0}", "CHAPTER {0}", chapter),
                   ChapterColor(menu.progress, chapter));
    DrawButton(gui, FutureRect, T("ZUKUNFT", "FUTURE"));
    DrawButton(gui, ExitRect, T("BEENDEN", "EXIT"));
}

/// The flags are painted into the backdrop further left: plain scenery covers them there, and they are stamped anew.
void DrawLanguageSelector(ui::Gui& gui, const platform::Texture& backdrop) {
    // Both parts are shares of the backdrop, which fills Menu, so 0.12 by 0.122 drawn at 12 by
    // 12.2 keeps its scale. The painted flags start at 14.1, where the scenery goes, and are
    // stamped again at 19.1. The two targets overlap from 19.1 to 26.1, so the scenery must be
    // drawn first.
    constexpr Rect Scenery{0.012f, 0.721f, 0.12f, 0.122f};
    constexpr Rect Flags{0.141f, 0.721f, 0.12f, 0.122f};
    gui.DrawTexturePart(MenuRect(Menu, 72.1f, 14.1f, 12, 12.2f), backdrop, Scenery);
    gui.DrawTexturePart(MenuRect(Menu, 72.1f, 19.1f, 12, 12.2f), backdrop, Flags);
    gui.Hotspot(LanguageChoiceRect(GameLanguage::German));
    gui.Hotspot(LanguageChoiceRect(GameLanguage::English));
    gui.DrawCellOutline(LanguageChoiceRect(Localization::Current()), ui::MenuYellow, 3);
}

void DrawLink(ui::Gui& gui, Rect rect, const platform::Texture& picture) {
    // Without a picture there is no hotspot either, so an invisible link does not react to the
    // pointer.
    if (!picture)
        return;
    gui.Hotspot(rect);
    gui.DrawTextureFitted(rect, picture);
}

} // namespace

// The actions hold a reference to menu, which must outlive the returned list. Links named
// directly, such as openStoryPopup, are copied when the list is built and must be set by then; the
// chapter action looks its link up at the click.
std::vector<MenuArea> Areas(MenuParts& menu) {
    std::vector<MenuArea> areas = {
        {ExitRect, [&] { menu.Quit(); }},
        {StoryRect, menu.links.openStoryPopup},
        {OnlineRect, menu.links.openOnlinePopup},
        {RankingsRect, menu.links.openRankingsPopup},
        {TrainingRect, [&] { menu.StartTraining(); }},
        {ChatMenuButton(ChatSoundRow), menu.links.openChatPopup},
        {ChatSoundButton(ChatSoundRow), menu.links.openSoundPopup},
        {HelpRect, [&] { menu.ShowHelp(); }},
    };
    // The chapter is captured by value because the loop variable changes and is gone by the time
    // of the click.
    for (int chapter = 1; chapter <= MenuChapters; ++chapter)
        areas.push_back(
            {LandscapeRightButtonRect(chapter), [&menu, chapter] { menu.links.openStoryMissionPopup(chapter); }});

    // The speeds come before the toggle, which overlaps their top edge.
    for (int index = 0; index < std::ssize(Speeds); ++index)
        areas.push_back({ArenaSpeedRect(index), [&menu, index] { menu.SelectArenaSpeed(index + 1); }});
    areas.push_back({ArenaToggleRect, [&] { menu.options.arenaOn = !menu.options.arenaOn; }});

    for (int index = 0; index < std::ssize(Difficulties); ++index)
        areas.push_back({LandscapeLeftButtonRect(index), [&menu, index] { menu.SelectDifficulty(index); }});
    for (const GameLanguage language : {GameLanguage::German, GameLanguage::English})
        areas.push_back({LanguageChoiceRect(language), [&menu, language] { menu.SelectLanguage(language); }});

    menu.AddAdminEntry(areas);
    menu.AddLink(areas, DevelopmentLinkRect, Picture::DevelopmentLink, menu.addresses.DevelopmentDiscordInviteUrl);
    for (const OutsideLink& link : OutsideLinks)
        menu.AddLink(areas, link.rect, link.picture, menu.addresses.*link.address);
    // The same condition as in DrawLink, so the report button is clickable only when it is also
    // drawn.
    if (menu.pictures.Get(Picture::ReportBug))
        areas.push_back({ReportBugRect, menu.links.openBugReportPopup});
    return areas;
}

void Draw(ui::Gui& gui, const MenuParts& menu, const platform::Texture& particle) {
    // Kept for DrawLanguageSelector, which has to cut its pieces from the very picture that is on
    // screen.
    const platform::Texture backdrop = menu.pictures.Get(Picture::MenuLandscapeBackdrop);
    gui.DrawTexture(Menu, backdrop);
    // Painted above the backdrop but below the buttons, which would otherwise be covered by the
    // particles.
    DrawMenuBeamParticles(gui, particle);

    DrawDifficultySelector(gui, menu.options.aiDifficulty);
    DrawMiddleColumn(gui, menu);
    DrawRightColumn(gui, menu);
    DrawLanguageSelector(gui, backdrop);
    // Drawn after the language selector, whose scenery starts at 14.1 and would otherwise cover
    // the right edge of the first link's rectangle, which ends at 5.5 + 9.5 = 15.
    for (const OutsideLink& link : OutsideLinks)
        DrawLink(gui, link.rect, menu.pictures.Get(link.picture));
    DrawLink(gui, ReportBugRect, menu.pictures.Get(Picture::ReportBug));
    gui.Hotspot(HelpRect);
    menu.DrawAdminMenuEntry(gui);
    menu.DrawBuildVersion(gui, Menu);
}

} // namespace zentara::game::LandscapeMenu
