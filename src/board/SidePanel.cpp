/*
 * Draws the side panel and turns presses on it into ability presses, menu requests and officer
 * profiles. Apart from the clip and the tab, its rectangles are in the panel's own coordinates;
 * drawing and input both go through the slide's transform, so what is seen and what is pressed
 * agree. Both press handlers get their point from PanelPress, which yields nothing until the panel
 * is fully open.
 */
#include "board/SidePanel.h"

#include "assets/Assets.h"
#include "board/AbilityButtons.h"
#include "board/BoardHooks.h"
#include "board/PanelSlide.h"
#include "core/Localization.h"
#include "match/AbilityCommands.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "rules/OfficerCatalog.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::board {

using assets::Picture;
using rules::Player;

namespace {

/// On the design canvas: the panel slides out under the screen's frame.
constexpr Rect PanelClip{0, 0, 1272, 720};

constexpr Rect FrameRect{616, 6, 650, 665};
constexpr Rect FirstNameRect{632, 122, 280, 52};
constexpr Rect SecondNameRect{970, 122, 280, 52};
constexpr Rect VersusRect{906, 129, 70, 36};
constexpr Rect RoundRect{620, 181, 642, 46};
constexpr Rect HintRect{650, 269, 582, 92};
constexpr Rect StatusRect{620, 552, 642, 98};

// Grows the rect evenly above and below: a name plate 52 high with a fraction of 0.35 gains 18.2,
// or 9.1 on each side. The text keeps the original rect.
Rect ExpandedButtonBackgroundRect(Rect rect, float extraHeightFraction) {
    return rect.Inset(0, -rect.height * extraHeightFraction / 2);
}

// The side to move gets its full colour, the other a darker tone of its own.
Color NameColor(Player side, bool isToMove) {
    if (isToMove)
        return assets::SideColor(side);
    return side == Player::P1 ? Rgb(32, 142, 182) : Rgb(181, 93, 25);
}

} // namespace

// All arguments are kept by reference, so they must outlive the panel.
SidePanel::SidePanel(const match::MatchState& state, const match::MatchPlayer& player,
                     match::AbilityCommands& abilities, const assets::Assets& assets, const BoardHooks& hooks,
                     const PanelSlide& slide)
    : state_(state), player_(player), abilities_(abilities), assets_(assets), hooks_(hooks), slide_(slide),
      cards_(state, assets, hooks) {}

bool SidePanel::HandleBoardLocalUiPress(const ui::Input& input) {
    const auto press = PanelPress(input);
    if (!press)
        return false;
    // The portrait comes last, and a press on it counts as taken only if the detail cell holds an
    // officer; otherwise the caller may still use the press.
    if (BoardMainMenuRect.Contains(*press))
        hooks_.confirmMainMenu();
    else if (BoardSoundRect.Contains(*press))
        hooks_.openSoundPopup();
    else
        return cards_.Layout().PictureFrame().Contains(*press) && TryOpenOfficerProfile();
    return true;
}

// Until the panel is fully open the status box is not updated at all, so it cannot scroll while
// sliding.
bool SidePanel::ScrollStatus(const ui::Input& input) {
    return slide_.IsFullyOpen() && statusBox_.UpdateInput(input.Transformed(slide_.PanelTransform()));
}

bool SidePanel::HandleBoardPanelPress(const ui::Input& input) {
    const auto press = PanelPress(input);
    if (!press)
        return false;
    if (!BoardNewGameRect.Contains(*press))
        return TryPressAbility(*press);
    // In a mission the press on this rect still counts as taken, but asks for no new game.
    if (!state_.IsMission())
        hooks_.confirmNewGame();
    return true;
}

std::optional<Vec2> SidePanel::PanelPress(const ui::Input& input) const {
    if (!slide_.IsFullyOpen())
        return std::nullopt;
    return input.Transformed(slide_.PanelTransform()).PointerPress();
}

// False when no detail cell is chosen, the cell is empty or its unit is no officer. For an officer
// it is true even if no profile opens, as when the catalog does not know the id, the index is not
// selectable or there is no story hook.
bool SidePanel::TryOpenOfficerProfile() const {
    const auto cell = state_.TryGetBoardDetail();
    const rules::UnitPtr unit = cell ? state_.model.Board[*cell] : nullptr;
    if (!unit || !unit->IsOfficer())
        return false;
    const auto place = rules::OfficerCatalog::TryLocate(unit->Officer->OfficerId);
    if (place && rules::OfficerCatalog::IsSelectable(place->index) && hooks_.story)
        hooks_.story->OpenOfficerProfile(place->enemy, place->index);
    return true;
}

// The two buttons are tested before the row that holds them, so Elsewhere means a press in the row
// but beside both. A press outside yields false without reaching the ability commands.
bool SidePanel::TryPressAbility(Vec2 press) {
    const Rect row = cards_.Layout().AbilityRow();
    if (LeftAbilityButtonRect(row).Contains(press))
        return abilities_.Press(match::ButtonSpot::LeftHalf);
    if (RightAbilityButtonRect(row).Contains(press))
        return abilities_.Press(match::ButtonSpot::RightHalf);
    return row.Contains(press) && abilities_.Press(match::ButtonSpot::Elsewhere);
}

void SidePanel::Draw(ui::Gui& gui) {
    const auto clip = gui.Clipped(PanelClip);
    // A completely hidden panel skips its content, but the tab is still drawn since it is the way
    // to bring the panel back. The tab is placed by TabRect in canvas coordinates and so stays
    // outside the panel's transform.
    if (slide_.Offset() < PanelSlide::BoardPanelHiddenOffset)
        DrawContent(gui);
    DrawBoardPanelTab(gui);
}

void SidePanel::DrawContent(ui::Gui& gui) {
    // The transform holds as long as this object lives, so it must stay a named local until
    // everything below is drawn.
    const auto placed = gui.Transformed(slide_.PanelTransform());
    DrawBoardPanelFrame(gui);
    DrawBoardTopActions(gui);
    if (state_.IsMission() && hooks_.story)
        hooks_.story->DrawMissionPanel(gui, cards_, statusBox_);
    else
        DrawSkirmishPanel(gui);
}

void SidePanel::DrawBoardPanelFrame(ui::Gui& gui) const {
    gui.DrawPlate(FrameRect, ui::ImageButtonPlate);
}

void SidePanel::DrawBoardTopActions(ui::Gui& gui) const {
    DrawBoardActionButton(gui, BoardMainMenuRect, T("HAUPTMENÜ", "MAIN MENU"), BoardButtonIcon::Castle);
    const std::string sound = hooks_.isSoundOn() ? T("SOUND: AN", "SOUND: ON") : T("SOUND: AUS", "SOUND: OFF");
    DrawBoardActionButton(gui, BoardSoundRect, sound, BoardButtonIcon::Speaker);
}

void SidePanel::DrawSkirmishPanel(ui::Gui& gui) {
    DrawBoardActionButton(gui, BoardNewGameRect, T("NEUES SPIEL", "NEW GAME"), BoardButtonIcon::Swords);
    DrawBoardFactionHeader(gui);
    // The round is padded to two digits: round 3 reads 03 / 20.
    gui.Label(RoundRect, fmt::format("{0} {1:02} / 20", T("RUNDE", "ROUND"), state_.model.Round()),
              ui::BoardRoundStyle);

    if (const auto cell = state_.TryGetBoardDetail()) {
        cards_.DrawInfoCard(gui, *cell);
    } else {
        gui.Label(HintRect, T("WÄHLE EINE EINHEIT AUS\nGrün markierte Felder sind legale Ziele.",
                              "SELECT A UNIT\nGreen tiles are legal targets."));
    }

    const std::string heading = state_.options.arenaOn
                                    ? T("ARENA FIGHT AN · Echtzeitkampf", "ARENA FIGHT ON · Real-time combat")
                                    : T("ARENA FIGHT AUS · Direkte Berechnung", "ARENA FIGHT OFF · Direct resolution");
    statusBox_.DrawBoardStatusPanel(gui, StatusRect, heading, state_.status.Text(), ui::Cyan, false);
}

void SidePanel::DrawBoardFactionHeader(ui::Gui& gui) const {
    for (const Player side : {Player::P1, Player::P2}) {
        const Rect plate = side == Player::P1 ? FirstNameRect : SecondNameRect;
        const bool isToMove = state_.model.Turn() == side;
        gui.DrawPlate(ExpandedButtonBackgroundRect(plate, 0.35f), ui::ImageButtonPlate);
        gui.Label(plate.Inset(16, 0), MatchParticipantName(state_, player_, side),
                  ui::BoardHeaderStyle.WithColor(NameColor(side, isToMove)));
        // The line is centred under the name: 45 + 190 + 45 makes the plate's 280.
        if (isToMove)
            gui.DrawSolidRect({plate.x + 45, plate.Bottom() - 6, 190, 2}, assets::SideColor(side));
    }
    // Drawn after both names because it overlaps them: it spans x 906 to 976, while the name
    // plates end at 912 and begin again at 970.
    gui.DrawPlate(ExpandedButtonBackgroundRect(VersusRect, 0.45f), ui::ImageButtonPlate);
    gui.Label(VersusRect, "VS", ui::BoardRoundStyle);
}

void SidePanel::DrawBoardActionButton(ui::Gui& gui, Rect rect, std::string_view text, BoardButtonIcon icon) const {
    // On a button 276 wide and 44 high the icon box is 44 by 26, and the text starts 72 from the
    // left with a width of 194.
    const Rect iconBox{rect.x + 16, rect.y + 10, 44, rect.height - 18};
    const float textLeft = iconBox.Right() + 12;
    gui.DrawPlate(rect.Inset(0, -2), ui::ImageButtonPlate);
    DrawBoardButtonIcon(gui, iconBox, assets_.pictures, icon);
    gui.Label({textLeft, rect.y, rect.Right() - 10 - textLeft, rect.height}, text, ui::BoardButtonLabelStyle);
}

void SidePanel::DrawBoardPanelTab(ui::Gui& gui) const {
    // A part that starts at the right edge with a negative width reads the picture backwards, so
    // the handle is turned round while the panel is collapsed.
    constexpr Rect Mirrored{1, 0, -1, 1};
    gui.DrawTexturePart(slide_.TabRect(), assets_.pictures.Get(Picture::BoardPanelHandle),
                        slide_.IsCollapsed() ? Mirrored : platform::WholeTexture);
}

} // namespace zentara::board
