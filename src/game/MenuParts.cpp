/*
 * Supplies what the menu layouts share: changes to the match options, pressable areas and the
 * drawing that goes with them. Areas and drawings take their rectangles from the same constants,
 * so moving an entry there moves both. Much of the work goes out through the callbacks in `links`,
 * which have to be set before the methods that call them run, since calling an empty std::function
 * throws.
 */
#include "game/MenuParts.h"

#include "core/BuildInfo.h"
#include "platform/Links.h"
#include "ui/Gui.h"

namespace zentara::game {
namespace {

constexpr Rect AdminMenuEntryRect{1080, 20, 170, 44};
constexpr Rect StoryMenuHeaderRect{900, 302, 166, 42};

constexpr Rect StoryMenuChapterRect(int chapter) {
    // Chapters count from 1. Chapter 3 starts at 347 + 82 = 429; a step of 41 with a height of 38
    // leaves a gap of 3.
    return {900, 347 + 41.0f * (chapter - 1), 166, 38};
}

} // namespace

// Apart from the story progress, which is built here, the arguments are kept as references, so
// they must outlive the menu. Options and status line are two parts of the same match state.
MenuParts::MenuParts(match::MatchState& match, core::Preferences& preferences, ui::Navigation& navigation,
                     const assets::Pictures& pictures, const assets::LinkAddresses& addresses, platform::Links& browser)
    : options(match.options), pictures(pictures), addresses(addresses), progress(preferences), status_(match.status),
      preferences_(preferences), navigation_(navigation), browser_(browser) {}

void MenuParts::StartTraining() {
    // Set before the callback, so that the match setup opens with the choice already made.
    options.versusComputer = true;
    links.openMatchSetup();
}

void MenuParts::SelectDifficulty(int difficulty) {
    options.SelectDifficulty(match::ToDifficulty(difficulty), preferences_);
}

void MenuParts::SelectArenaSpeed(int speed) {
    // Picking a speed also switches the arena on, so no separate step is needed.
    options.arenaOn = true;
    options.arenaSpeed = speed;
}

void MenuParts::SelectLanguage(GameLanguage language) {
    // Choosing the current language again neither stores anything nor overwrites the status line.
    if (language == Localization::Current())
        return;
    Localization::Choose(language, preferences_);
    status_ = core::TextPair{"Sprache: Deutsch", "Language: English"};
}

void MenuParts::AddAdminEntry(std::vector<MenuArea>& areas) {
    if (links.adminMenuVisible())
        areas.push_back({AdminMenuEntryRect, links.openAdminMenu});
}

void MenuParts::AddLink(std::vector<MenuArea>& areas, Rect rect, assets::Picture picture, const std::string& address) {
    if (pictures.Get(picture))
        areas.push_back({rect, [this, address] { browser_.Open(address); }});
}

void MenuParts::AddStoryButtons(std::vector<MenuArea>& areas) {
    areas.push_back({StoryMenuHeaderRect, links.openStoryPopup});
    // Locked chapters get an area as well. The lock only affects how DrawStoryButtons shows them;
    // a press still reaches openStoryMissionPopup with the chapter's number.
    for (int chapter = 1; chapter <= MenuChapters; ++chapter)
        areas.push_back({StoryMenuChapterRect(chapter), [this, chapter] { links.openStoryMissionPopup(chapter); }});
}

void MenuParts::DrawStoryButtons(ui::Gui& gui) const {
    gui.DrawGraphicMenuButton(StoryMenuHeaderRect, "STORY MODE", ui::Cyan, true, true);
    for (int chapter = 1; chapter <= MenuChapters; ++chapter) {
        const bool completed = progress.IsChapterCompleted(chapter);
        gui.DrawGraphicMenuButton(StoryMenuChapterRect(chapter), T("Kapitel {0}", "Chapter {0}", chapter),
                                  completed ? ui::Orange : ui::Cyan, true,
                                  completed || progress.IsChapterUnlocked(chapter));
    }
}

void MenuParts::DrawAdminMenuEntry(ui::Gui& gui) const {
    if (!links.adminMenuVisible())
        return;
    constexpr Rect Entry = AdminMenuEntryRect;
    gui.DrawGraphicMenuButton(Entry, "ADMIN", ui::Orange);
    // The count appears only above zero, in a box 40 wide at the entry's left end.
    if (const int unread = links.unreadAdminBugReportCount(); unread > 0)
        gui.Label({Entry.x + 10, Entry.y, 40, Entry.height}, std::to_string(unread),
                  ui::SmallStyle.WithSize(14).Aligned(ui::Align::MiddleRight).WithColor(ui::Orange));
    gui.Hotspot(Entry);
}

void MenuParts::DrawBuildVersion(ui::Gui& gui, Rect menu) const {
    constexpr float NoticeGap = 18;
    // Looks unused, but is held to the end of the function so that it covers both labels.
    const auto undimmed = gui.Enabled();
    const Rect rect{menu.Right() - 250, menu.Bottom() - 36, 220, 24};
    const std::string version = fmt::format("Version: {}", core::ApplicationVersion());
    gui.Label(rect, version, ui::VersionStyle);
    // The notice uses the version's rectangle, moved left by the measured text width plus the gap,
    // so a longer version number pushes it further away.
    if (links.isCheckingForUpdates())
        gui.Label(rect.Moved(-gui.TextWidth(version, ui::VersionStyle) - NoticeGap, 0),
                  T("Prüfe auf Updates …", "Checking for updates …"), ui::VersionStyle);
}

std::string MenuParts::ChatCaption() const {
    return links.chatAgeEligible() ? "CHAT" : T("CHAT AB 16", "CHAT 16+");
}

std::string MenuParts::SoundCaption() const {
    return links.audioEnabled() ? T("SOUND: AN", "SOUND: ON") : T("SOUND: AUS", "SOUND: OFF");
}

} // namespace zentara::game
