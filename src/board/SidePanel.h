#pragma once

#include "board/InfoCards.h"
#include "board/PanelIcons.h"
#include "board/StatusBox.h"

namespace zentara::match {
class AbilityCommands;
class MatchPlayer;
} // namespace zentara::match

namespace zentara::board {

// In the panel's own coordinates.
inline constexpr Rect BoardMainMenuRect{632, 26, 276, 44};
inline constexpr Rect BoardSoundRect{974, 26, 276, 44};
inline constexpr Rect BoardNewGameRect{791, 68, 300, 44};

class PanelSlide;

/// The panel right of the board: menu buttons, whose turn it is, the info card with its abilities, and the status.
/// During a mission the campaign fills all below the top buttons.
class SidePanel {
public:
    SidePanel(const match::MatchState& state, const match::MatchPlayer& player, match::AbilityCommands& abilities,
              const assets::Assets& assets, const BoardHooks& hooks, const PanelSlide& slide);

    // Each of these is true when it took this frame's input.

    /// The portrait, the menu and sound buttons and the status text, which work whoever is to move.
    bool HandleBoardLocalUiPress(const ui::Input& input);
    bool ScrollStatus(const ui::Input& input);
    /// The ability buttons and NEW GAME.
    bool HandleBoardPanelPress(const ui::Input& input);

    void Draw(ui::Gui& gui);

private:
    std::optional<Vec2> PanelPress(const ui::Input& input) const;
    bool TryOpenOfficerProfile() const;
    bool TryPressAbility(Vec2 press);

    void DrawContent(ui::Gui& gui);
    void DrawBoardPanelFrame(ui::Gui& gui) const;
    void DrawBoardTopActions(ui::Gui& gui) const;
    void DrawSkirmishPanel(ui::Gui& gui);
    void DrawBoardFactionHeader(ui::Gui& gui) const;
    void DrawBoardActionButton(ui::Gui& gui, Rect rect, std::string_view text, BoardButtonIcon icon) const;
    void DrawBoardPanelTab(ui::Gui& gui) const;

    const match::MatchState& state_;
    const match::MatchPlayer& player_;
    match::AbilityCommands& abilities_;
    const assets::Assets& assets_;
    const BoardHooks& hooks_;
    const PanelSlide& slide_;
    InfoCards cards_;
    StatusBox statusBox_;
};

} // namespace zentara::board
