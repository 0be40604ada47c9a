#pragma once

#include "assets/LinkAddresses.h"
#include "assets/Pictures.h"
#include "core/Localization.h"
#include "game/MenuLinks.h"
#include "match/MatchState.h"
#include "missions/StoryProgress.h"
#include "ui/Navigation.h"

namespace zentara::platform {
class Links;
}

namespace zentara::game {

/// A place on the menu and what a press there does.
struct MenuArea {
    Rect rect;
    std::function<void()> act;
    /// An ordinary button acts when it is clicked; a tap area, on the press.
    bool actsOnClick = false;
};

/// A rectangle in percent of the menu's; note that the top comes before the left.
constexpr Rect MenuRect(Rect menu, float top, float left, float width, float height) {
    return {menu.x + menu.width * left / 100, menu.y + menu.height * top / 100, menu.width * width / 100,
            menu.height * height / 100};
}

/// The chat and the sound button share a row.
constexpr Rect ChatMenuButton(Rect row) {
    return {row.x, row.y, row.width / 2 - 6, row.height};
}
constexpr Rect ChatSoundButton(Rect row) {
    return {row.x + row.width / 2, row.y, row.width / 2, row.height};
}

inline constexpr int MenuChapters = 3;

/// The choices and entries that all layouts of the main menu offer.
class MenuParts {
public:
    MenuParts(match::MatchState& match, core::Preferences& preferences, ui::Navigation& navigation,
              const assets::Pictures& pictures, const assets::LinkAddresses& addresses, platform::Links& browser);

    MenuLinks links;
    match::MatchOptions& options;
    const assets::Pictures& pictures;
    const assets::LinkAddresses& addresses;
    const missions::StoryProgress progress;

    void StartTraining();
    void SelectDifficulty(int difficulty);
    void SelectArenaSpeed(int speed);
    void SelectLanguage(GameLanguage language);
    void ShowHelp() { navigation_.Show(ui::ScreenMode::Help); }
    void Quit() { navigation_.RequestQuit(); }

    /// These add nothing when the entry is hidden or its picture is missing.
    void AddAdminEntry(std::vector<MenuArea>& areas);
    void AddLink(std::vector<MenuArea>& areas, Rect rect, assets::Picture picture, const std::string& address);

    /// The story block as framed buttons beside the upright backdrop and the plain menu.
    void AddStoryButtons(std::vector<MenuArea>& areas);
    void DrawStoryButtons(ui::Gui& gui) const;

    void DrawAdminMenuEntry(ui::Gui& gui) const;
    void DrawBuildVersion(ui::Gui& gui, Rect menu) const;
    std::string ChatCaption() const;
    std::string SoundCaption() const;

private:
    match::StatusLine& status_;
    core::Preferences& preferences_;
    ui::Navigation& navigation_;
    platform::Links& browser_;
};

} // namespace zentara::game
