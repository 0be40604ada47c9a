/*
 * Runs the screen on which a player paints the army, for one unit or for all. Presses change an
 * ArmyDraft, and the hex field and colour picker are kept in step with the draft's current colour.
 * Drawing reads the same draft, so the preview shows colours that are not saved yet. Saving sends
 * the draft's scheme to the profile service and takes over what comes back. A request slot holds
 * the busy state and the status line, and opening the screen starts from a fresh copy of the local
 * scheme.
 */
#include "social/ArmyDesignerScreen.h"

#include "assets/UnitArt.h"
#include "core/Text.h"
#include "rules/UnitRules.h"
#include "services/IPlayerProfileService.h"
#include "social/ProfileHooks.h"
#include "social/ProfileWidgets.h"
#include "ui/Gui.h"
#include "ui/Input.h"
#include "ui/Navigation.h"

namespace zentara::social {
namespace {

// These rectangles serve both the input and the drawing code, so moving one moves the button
// together with its press area.
constexpr Rect ArmyDesignerPreviousUnitRect{120, 145, 70, 44};
constexpr Rect ArmyDesignerNextUnitRect{500, 145, 70, 44};
constexpr Rect ArmyDesignerPreviewRect{120, 205, 450, 395};
constexpr Rect ArmyDesignerGlobalRect{625, 145, 245, 44};
constexpr Rect ArmyDesignerOverrideRect{885, 145, 245, 44};
constexpr Rect ArmyDesignerColorARect{625, 250, 155, 42};
constexpr Rect ArmyDesignerColorBRect{790, 250, 155, 42};
constexpr Rect ArmyDesignerHexRect{955, 250, 175, 42};
constexpr Rect ArmyDesignerSvRect{625, 310, 255, 240};
constexpr Rect ArmyDesignerHueRect{895, 310, 34, 240};
constexpr Rect ArmyDesignerGradientRect{955, 320, 175, 42};
constexpr Rect ArmyDesignerDirectionRect{955, 375, 175, 42};
constexpr Rect ArmyDesignerBackRect{125, 630, 210, 48};
constexpr Rect ArmyDesignerOriginalRect{365, 630, 255, 48};
constexpr Rect ArmyDesignerResetUnitRect{650, 630, 265, 48};
constexpr Rect ArmyDesignerSaveRect{945, 630, 210, 48};

constexpr int RegionCount = 3;
// A '#' and six digits.
constexpr int HexLength = 7;

// The three tabs start at x = 625, 795 and 965, each 160 wide with a gap of 10.
constexpr Rect RegionTabRect(int region) {
    return {625 + 170 * static_cast<float>(region), 200, 160, 38};
}

// For display: unreadable text shows as white, and alpha is forced to full. ApplyHex calls
// assets::ParseColor directly because it has to notice bad input.
Color ParseArmyColor(std::string_view hex) {
    return assets::ParseColor(hex).value_or(ui::White).WithAlpha(1);
}

// Filters what goes into the hex field. Letters are raised to upper case, and a '#' survives only
// as the first character kept: "zz#a#1" becomes "#A1".
std::string KeepHexCharacters(std::string_view text) {
    std::string kept;
    for (const char character : core::ToUpper(text)) {
        const bool isDigit = (character >= '0' && character <= '9') || (character >= 'A' && character <= 'F');
        if (isDigit || (character == '#' && kept.empty()))
            kept += character;
    }
    return kept;
}

// An unknown direction shows the upward arrow, in line with ArmyDraft::TurnDirection, which also
// treats it as upwards.
std::string_view ArrowOf(int direction) {
    using Region = ArmyDraft::Region;
    return direction == Region::Rightwards ? "→" : direction == Region::Diagonal ? "↗" : "↑";
}

// The fill is the chosen colour at 45 percent brightness, so it is darker than the colour that
// will be applied.
void DrawColorButton(ui::Gui& gui, Rect rect, std::string_view label, std::string_view hex, bool selected) {
    constexpr Color Shade{0.45f, 0.45f, 0.45f};
    gui.DrawChamferedFrame(rect, ParseArmyColor(hex) * Shade, selected ? ui::MenuYellow : ui::Cyan, selected ? 3 : 1,
                           5);
    gui.Label(rect, label, ui::PopupChoiceStyle);
}

} // namespace

// The blur callback captures this, so the screen must stay at the same address while the editor
// can call it.
ArmyDesignerScreen::ArmyDesignerScreen(services::IPlayerProfileService& profiles, assets::UnitArt& units,
                                       ui::Navigation& navigation)
    : profiles_(profiles), units_(units), navigation_(navigation), picker_(ArmyDesignerSvRect, ArmyDesignerHueRect),
      hex_(ArmyDesignerHexRect, ui::RankingInputStyle.Aligned(ui::Align::MiddleCenter),
           {.limit = HexLength,
            .selecting = ui::Selecting::All,
            .pressSetsCaret = false,
            .editsAtEnd = true,
            .deleteErasesAtEnd = false,
            .layout = platform::KeyboardLayout::AsciiCapable,
            .filter = KeepHexCharacters,
            .onBlur = [this] { ApplyHex(); }}) {}

void ArmyDesignerScreen::Open() {
    if (!units_.Colors().HasArmyColorsReward())
        return;
    // A new draft drops unsaved edits from an earlier visit. It must be in place before
    // ShowCurrentColor reads it.
    draft_ = ArmyDraft(units_.Colors().LocalScheme());
    request_.Reset();
    ShowCurrentColor();
    Notify(closeRankings);
    navigation_.Show(ui::ScreenMode::ArmyDesigner);
}

void ArmyDesignerScreen::CloseToProfile() {
    // Blurring can run ApplyHex, which may leave a status or an error, so the request slot is
    // reset afterwards.
    hex_.Blur();
    request_.Reset();
    navigation_.Show(ui::ScreenMode::Menu);
    Notify(reopenRankings);
}

void ArmyDesignerScreen::UpdateInput(ui::Input& input) {
    // The reward is checked on every update, not just in Open, so the screen closes if it goes
    // away.
    if (!units_.Colors().HasArmyColorsReward())
        return navigation_.Show(ui::ScreenMode::Menu);
    // Comes before the buttons: if the press takes the focus from the field, the typed colour is
    // already in the draft when, for example, Save reads it.
    hex_.Update(input);
    if (input.Pressed(ArmyDesignerBackRect))
        return CloseToProfile();
    // Back is handled above this line and so works during a save; the picker and the other buttons
    // wait.
    if (request_.IsBusy())
        return;

    // At most one of these branches runs per update. A selection changes what is being edited and
    // just refreshes the tools. An edit changes the scheme as well, so the painted textures and
    // the status must be renewed through NoteChange.
    if (const std::optional<Color> picked = picker_.Update(input)) {
        SetColor(*picked);
    } else if (PressSelection(input)) {
        ShowCurrentColor();
    } else if (PressEdit(input)) {
        ShowCurrentColor();
        NoteChange();
    } else if (input.Pressed(ArmyDesignerSaveRect)) {
        Save();
    }
}

bool ArmyDesignerScreen::PressSelection(const ui::Input& input) {
    for (int region = 0; region < RegionCount; ++region) {
        if (input.Pressed(RegionTabRect(region))) {
            draft_.SelectRegion(region);
            return true;
        }
    }
    if (input.Pressed(ArmyDesignerPreviousUnitRect))
        draft_.ShiftUnit(-1);
    else if (input.Pressed(ArmyDesignerNextUnitRect))
        draft_.ShiftUnit(1);
    else if (input.Pressed(ArmyDesignerGlobalRect))
        draft_.EditArmy();
    else if (input.Pressed(ArmyDesignerColorARect))
        draft_.SelectColor(false);
    else if (input.Pressed(ArmyDesignerColorBRect))
        draft_.SelectColor(true);
    else
        return false;
    return true;
}

// Choosing "this unit" counts as an edit and not as a selection, because it can add an override to
// the scheme and turns the original colours off.
bool ArmyDesignerScreen::PressEdit(const ui::Input& input) {
    if (input.Pressed(ArmyDesignerOverrideRect))
        draft_.EditUnit();
    else if (input.Pressed(ArmyDesignerGradientRect))
        draft_.ToggleGradient();
    else if (input.Pressed(ArmyDesignerDirectionRect))
        draft_.TurnDirection();
    else if (input.Pressed(ArmyDesignerOriginalRect))
        draft_.RestoreOriginalColors();
    else if (input.Pressed(ArmyDesignerResetUnitRect))
        draft_.ResetUnit();
    else
        return false;
    return true;
}

// Brings both tools to the draft's colour. Needed whenever the unit, the region, the colour slot
// or the scheme changes other than through the picker.
void ArmyDesignerScreen::ShowCurrentColor() {
    hex_.SetText(draft_.CurrentColorHex());
    picker_.Show(ParseArmyColor(draft_.CurrentColorHex()));
}

/// Leaves the picker as it is: a grey does not say which hue it was picked from.
void ArmyDesignerScreen::SetColor(Color color) {
    draft_.SetColor(ToHex(color));
    // Reads the text back from the draft, so the field shows what was really stored.
    hex_.SetText(draft_.CurrentColorHex());
    NoteChange();
}

void ArmyDesignerScreen::ApplyHex() {
    // The '#' may be left out: "FF8800" becomes "#FF8800" and is accepted. The length test turns
    // away other forms that the parser might accept, such as "#F80".
    const std::string hex = hex_.Text().starts_with('#') ? hex_.Text() : "#" + hex_.Text();
    if (const std::optional<Color> color = assets::ParseColor(hex); color && hex.size() == HexLength)
        SetColor(*color);
    else
        request_.SetError(core::TextPair("Ungültige HEX-Farbe.", "Invalid HEX color."));
    // After a bad entry this puts the last valid colour back into the field, while the error stays
    // in the status line. After a good one it moves the picker, which SetColor leaves alone.
    ShowCurrentColor();
}

void ArmyDesignerScreen::NoteChange() {
    // Drops textures painted with the former colours, so the next draw paints the preview anew.
    units_.Colors().Cache().Clear();
    request_.SetStatus({});
}

void ArmyDesignerScreen::Save() {
    request_.Run(
        profiles_.SaveArmyColorsAsync(draft_.Scheme()),
        {.working = core::TextPair("Armeefarben werden gespeichert …", "Saving army colors …"),
         .failure = core::TextPair("Armeefarben konnten nicht gespeichert werden.", "Could not save army colors."),
         .logPrefix = "[ARMY COLORS] Save failed: "},
        [this](const protocol::PlayerProfileData& saved) {
            // The returned scheme is loaded first, because the draft is then replaced from
            // LocalScheme(). This way the draft holds what was stored, not what was sent. The
            // callback leaves the draft alone when the save fails.
            units_.Colors().LoadLocalArmyColorScheme(saved.ArmyColorsJson);
            draft_.ReplaceScheme(units_.Colors().LocalScheme());
            request_.SetStatus(core::TextPair("Armeefarben gespeichert.", "Army colors saved."));
        });
}

void ArmyDesignerScreen::Draw(ui::Gui& gui) {
    gui.DrawSignalWindowFrame({80, 25, 1120, 675}, Rgb(3, 17, 28, 252));
    gui.Label({300, 55, 680, 50}, "SET YOUR ARMY COLORS", ui::PopupTitleStyle);
    DrawPreview(gui);
    DrawSelection(gui);
    DrawColorTools(gui);
    DrawFooter(gui);
}

void ArmyDesignerScreen::DrawPreview(ui::Gui& gui) {
    const rules::UnitType type = draft_.Unit().Unit;
    gui.Button(ArmyDesignerPreviousUnitRect, "‹", ui::DifficultyButtonStyle.WithSize(ArrowSize));
    gui.Label({200, 145, 290, 44}, core::ToUpper(rules::UnitName(type)), ui::PopupChoiceStyle);
    gui.Button(ArmyDesignerNextUnitRect, "›", ui::DifficultyButtonStyle.WithSize(ArrowSize));

    const platform::Texture sprite = units_.TextureFor(rules::Player::P1, type);
    gui.DrawSignalWindowFrame(ArmyDesignerPreviewRect, Rgb(2, 12, 23, 245));
    // Paints the sprite with the draft's scheme, which is what makes the preview live.
    gui.DrawTextureFitted({165, 245, 360, 285}, units_.Colors().Cache().Get(sprite, type, draft_.Scheme()));
    gui.Label({150, 550, 390, 30}, T("LIVE-VORSCHAU", "LIVE PREVIEW"),
              ui::RankingHeaderStyle.Aligned(ui::Align::MiddleCenter));
}

void ArmyDesignerScreen::DrawSelection(ui::Gui& gui) const {
    gui.Button(ArmyDesignerGlobalRect, T("GESAMTE ARMEE", "ENTIRE ARMY"), ui::OptionStyle(!draft_.EditsUnit()));
    gui.Button(ArmyDesignerOverrideRect, T("DIESE EINHEIT", "THIS UNIT"), ui::OptionStyle(draft_.EditsUnit()));
    for (int region = 0; region < RegionCount; ++region) {
        gui.Button(RegionTabRect(region), draft_.Unit().Regions[static_cast<std::size_t>(region)].Text(),
                   ui::OptionStyle(region == draft_.RegionIndex()));
    }
    // May be the army's region even for a single unit, when that unit has none of its own.
    const ArmyDraft::Region& region = draft_.CurrentRegion();
    DrawColorButton(gui, ArmyDesignerColorARect, T("FARBE 1", "COLOR 1"), region.ColorAHex, !draft_.EditsSecondColor());
    DrawColorButton(gui, ArmyDesignerColorBRect, T("FARBE 2", "COLOR 2"), region.ColorBHex, draft_.EditsSecondColor());
}

void ArmyDesignerScreen::DrawColorTools(ui::Gui& gui) {
    const ArmyDraft::Region& region = draft_.CurrentRegion();
    hex_.Draw(gui);
    picker_.Draw(gui);
    gui.Button(ArmyDesignerGradientRect,
               region.Gradient ? T("VERLAUF: AN", "GRADIENT: ON") : T("VERLAUF: AUS", "GRADIENT: OFF"),
               ui::OptionStyle(region.Gradient));
    gui.Button(ArmyDesignerDirectionRect, T("RICHTUNG: {}", "DIRECTION: {}", ArrowOf(region.GradientDirection)),
               ui::DifficultyButtonStyle);
    gui.Label({955, 440, 175, 95},
              T("Farben werden nicht-destruktiv auf Metall, Licht und Schatten angewendet.",
                "Colors preserve metal, lighting and shadows non-destructively."),
              ui::RankingMutedStyle.Wrapped());
}

void ArmyDesignerScreen::DrawFooter(ui::Gui& gui) const {
    gui.Label({625, 572, 505, 28}, request_.Status(), ui::RankingMutedStyle);
    // Held in a variable so that it lasts to the end of the function and covers all four buttons.
    // The status label is drawn before it and is not affected.
    const auto enabled = gui.EnabledIf(!request_.IsBusy());
    gui.Button(ArmyDesignerBackRect, T("ZURÜCK", "BACK"));
    gui.Button(ArmyDesignerOriginalRect, T("ORIGINALFARBEN", "ORIGINAL COLORS"), ui::DifficultyButtonStyle);
    gui.Button(ArmyDesignerResetUnitRect, T("EINHEIT ZURÜCKSETZEN", "RESET UNIT"), ui::DifficultyButtonStyle);
    gui.Button(ArmyDesignerSaveRect, request_.IsBusy() ? T("SPEICHERT …", "SAVING …") : T("SPEICHERN", "SAVE"),
               ui::DifficultySelectedStyle);
}

} // namespace zentara::social
