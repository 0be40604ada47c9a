/*
 * Lets the player set up a local match and writes each tap straight into the shared match options.
 * There is no working copy: drawing reads the same options back, and closing the popup leaves them
 * as they are, so they reappear at the next opening. Input and drawing get the button rectangles
 * from the same constants and functions, which keeps what is seen and what is tapped in line. The
 * popup itself holds only the open flag.
 */
#include "board/MatchSetupPopup.h"

#include "board/MatchSetupWidgets.h"
#include "core/Localization.h"
#include "match/MatchOptions.h"
#include "match/MatchStarter.h"
#include "rules/OfficerCatalog.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::board {

using match::MatchOptions;
using rules::MapBiome;

namespace {

constexpr Rect TitleRect{110, 48, 1060, 42};
constexpr Rect ModeRect{110, 82, 1060, 26};
constexpr Rect SizeHeadingRect{130, 156, 470, 22};
constexpr Rect BiomeHeadingRect{130, 212, 960, 22};
constexpr Rect AllianceHeadingRect{110, 288, 505, 44};
constexpr Rect DiduriziHeadingRect{650, 288, 505, 44};
constexpr Rect HintRect{110, 574, 1060, 36};

/// Small enough for the gaps between the rows of buttons.
constexpr ui::Style RowHeadingStyle = ui::PopupLabelStyle.WithSize(15);

// Signed, to match the int index of the loops over the sizes.
constexpr int SizeCount = static_cast<int>(std::size(MatchOptions::RandomMapSizes));

} // namespace

void MatchSetupPopup::OpenMatchSetup() {
    // A true result means that play is blocked, and then the popup stays closed.
    if (!player_.BlockGameplayIfMaintenance())
        open_ = true;
}

void MatchSetupPopup::UpdateInput(ui::Input& input) {
    // Map and officer taps are applied before the start button is tested, so a match started in
    // this update already uses them.
    UpdateMapChoice(input);
    UpdateOfficerChoice(input);
    if (input.Pressed(MatchSetupCancelRect)) {
        // Cancelling undoes nothing; the choices made so far stay in the options.
        open_ = false;
    } else if (input.Pressed(MatchSetupStartRect)) {
        // Cleared before the call, so the popup already counts as closed while the match is being
        // started.
        open_ = false;
        starter_.StartMatch();
    }
}

void MatchSetupPopup::UpdateMapChoice(const ui::Input& input) {
    if (input.Pressed(MatchSetupStandardRect))
        options_.randomMap = false;
    if (input.Pressed(MatchSetupRandomRect))
        options_.randomMap = true;
    for (int index = 0; index < SizeCount; ++index) {
        if (input.Pressed(MatchSetupSizeRect(index))) {
            // Picking a size also switches to the random map, so the player need not press that
            // button first. The biome buttons below do the same.
            options_.randomMap = true;
            options_.randomMapSize = MatchOptions::RandomMapSizes[index];
        }
    }
    for (int index = 0; index < MatchSetupBiomeCount; ++index) {
        if (input.Pressed(MatchSetupBiomeRect(index))) {
            options_.randomMap = true;
            // The button's index is taken as the enum value, so the biomes have to be numbered
            // from 0 without gaps, up to the button count. DrawMapChoice() makes the same cast for
            // the labels.
            options_.randomMapBiome = static_cast<MapBiome>(index);
        }
    }
}

void MatchSetupPopup::UpdateOfficerChoice(const ui::Input& input) {
    // Covers just the selectable officers, whereas drawing goes through all officers of a faction.
    // Any beyond this count are visible but do not react.
    for (int index = 0; index < rules::OfficerCatalog::SelectableOfficersPerFaction; ++index) {
        // Each tap flips one officer, and the two factions are kept in separate selections under
        // the same index.
        if (input.Pressed(MatchSetupOfficerRect(false, index)))
            options_.allianceOfficerSelection.Toggle(index);
        if (input.Pressed(MatchSetupOfficerRect(true, index)))
            options_.diduriziOfficerSelection.Toggle(index);
    }
}

void MatchSetupPopup::Draw(ui::Gui& gui) {
    gui.DrawVeil(0.72f);
    gui.DrawSignalWindowFrame(MatchSetupPanelRect, Rgb(3, 18, 30));
    gui.Label(TitleRect, T("MATCH-KONFIGURATION", "MATCH SETUP"), ui::PopupTitleStyle);
    gui.Label(ModeRect, options_.versusComputer ? "TRAINING" : T("SPIELER VS SPIELER", "PLAYER VS PLAYER"),
              ui::ControlHintStyle);
    DrawMapChoice(gui);
    DrawOfficerChoice(gui);
    DrawMatchSetupImageButton(gui, MatchSetupCancelRect, T("ABBRECHEN", "CANCEL"), ui::Cyan, true, false);
    DrawMatchSetupImageButton(gui, MatchSetupStartRect, T("MATCH STARTEN", "START MATCH"), ui::Orange, true, true);
}

void MatchSetupPopup::DrawMapChoice(ui::Gui& gui) const {
    DrawOnlineSetupChoice(gui, MatchSetupStandardRect, T("STANDARDKARTE", "STANDARD MAP"), ui::Cyan, true,
                          !options_.randomMap);
    DrawOnlineSetupChoice(gui, MatchSetupRandomRect, T("ZUFALLSKARTE", "RANDOM MAP"), ui::Orange, true,
                          options_.randomMap);

    gui.Label(SizeHeadingRect, T("GRÖSSE", "SIZE"), RowHeadingStyle);
    for (int index = 0; index < SizeCount; ++index) {
        const int size = MatchOptions::RandomMapSizes[index];
        // Compares the size itself, not the index. The chosen size and biome keep their mark even
        // while the standard map is selected, showing what a switch to the random map would use.
        DrawOnlineSetupChoice(gui, MatchSetupSizeRect(index), fmt::format("{0} x {1}", size, size), ui::Cyan, true,
                              size == options_.randomMapSize);
    }

    gui.Label(BiomeHeadingRect, T("BIOM", "BIOME"), RowHeadingStyle);
    for (int index = 0; index < MatchSetupBiomeCount; ++index) {
        const auto biome = static_cast<MapBiome>(index);
        DrawOnlineSetupChoice(gui, MatchSetupBiomeRect(index), MapBiomeName(biome), ui::Orange, true,
                              biome == options_.randomMapBiome);
    }
}

void MatchSetupPopup::DrawOfficerChoice(ui::Gui& gui) const {
    const match::OfficerSelection& alliance = options_.allianceOfficerSelection;
    const match::OfficerSelection& didurizi = options_.diduriziOfficerSelection;
    // The counts are read anew at each draw, so the headings follow the toggles at once.
    gui.Label(AllianceHeadingRect, T("ALLIANZ-OFFIZIERE ({0})", "ALLIANCE OFFICERS ({0})", alliance.Count()),
              ui::PopupLabelStyle);
    gui.Label(DiduriziHeadingRect, T("DIDURIZI-OFFIZIERE ({0})", "DIDURIZI OFFICERS ({0})", didurizi.Count()),
              ui::PopupLabelStyle);
    for (int index = 0; index < rules::OfficerCatalog::OfficersPerFaction; ++index) {
        DrawMatchSetupOfficerChoice(gui, false, index, alliance.Contains(index));
        DrawMatchSetupOfficerChoice(gui, true, index, didurizi.Contains(index));
    }
    gui.Label(HintRect,
              T("Die Anzahl ergibt sich aus den ausgewählten Offizieren je Fraktion.",
                "The number is determined by the selected officers for each faction."),
              ui::ControlHintStyle);
}

} // namespace zentara::board
