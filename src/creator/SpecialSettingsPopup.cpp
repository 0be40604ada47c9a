/*
 * Edits the settings of one special tile, writing each change straight to the board. TryOpen
 * stores the cell, and input and drawing check first that it still lies on the board. ListControls
 * then reads the tile type and its settings anew in each pass and builds the popup from shared
 * rows, for access and usage limit, with the rows of that tile type between them. The layout uses
 * fixed heights, so the rows of a type have to fit between 225 and the usage limit at 445; only
 * healing goes below it.
 */
#include "creator/SpecialSettingsPopup.h"

#include "assets/TileTexts.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "creator/MapBrush.h"
#include "creator/Objectives.h"
#include "creator/SettingRows.h"
#include "creator/Texts.h"
#include "rules/Names.h"

namespace zentara::creator {

using namespace rules;

namespace {

// The order in which the unit stepper goes through the types. Factories, supply tiles and spawning
// tiles share it.
constexpr UnitType FactoryUnits[] = {UnitType::Mech, UnitType::Tank,     UnitType::Scout,  UnitType::Artillery,
                                     UnitType::HQ,   UnitType::Aircraft, UnitType::Soldier};

constexpr StepRange GoalTurns{1, 20};
constexpr StepRange GateChannels{1, 99};
constexpr StepRange SpawnIntervals{1, 20};
// Includes 0, which ListUsageLimit shows as unlimited.
constexpr StepRange UsageLimits{0, 99};
constexpr StepRange Healing{1, 10};

void ListAccess(Form& form, SpecialFactionAccess& access, bool spawner) {
    form.Label({285, 164, 190, 32}, spawner ? T("BESITZER", "OWNER") : T("FRAKTION / ZUGANG", "FACTION / ACCESS"),
               SettingStyle);
    // A spawner needs one owner, so it gets no button for both sides. TryOpen has already replaced
    // that value, so one of the two remaining buttons matches.
    if (!spawner)
        ListOption(form, {500, 162, 140, 34}, T("BEIDE", "BOTH"), access, SpecialFactionAccess::Both);
    ListOption(form, {650, 162, 140, 34}, T("SPIELER 1", "PLAYER 1"), access, SpecialFactionAccess::Player1);
    ListOption(form, {800, 162, 140, 34}, T("SPIELER 2", "PLAYER 2"), access, SpecialFactionAccess::Player2);
}

void ListUnit(Form& form, const StepperRects& row, UnitType& unit) {
    // A direction of 0 means that no arrow was used, and the unit stays as it is.
    if (const int direction = form.Stepper(row, core::ToUpper(UnitName(unit))))
        unit = Cycled(FactoryUnits, unit, direction);
}

void ListGoal(Form& form, SpecialTileSettings& settings) {
    const auto logicRow = SettingRow(form, 225, T("ZIELLOGIK", "OBJECTIVE LOGIC"),
                                     T("Bestimmt, wie dieses Missionsziel ausgewertet wird.",
                                       "Determines how this mission objective is evaluated."));
    // Steps through all logics, whatever the ObjectiveType. InstantVictory can therefore be set
    // here, although no type has it in its own list.
    if (const int direction = form.Stepper(logicRow, MissionObjectiveLogicLabel(settings.ObjectiveLogic)))
        settings.ObjectiveLogic = ShiftMissionObjectiveLogic(settings.ObjectiveLogic, direction);

    const auto turnsRow = SettingRow(form, 305, T("ANZAHL / ZÜGE", "COUNT / TURNS"),
                                     T("Züge für HALTEN/VERTEIDIGEN oder Einheiten für EVAKUIEREN.",
                                       "Turns for HOLD/DEFEND or units for EVACUATE."));
    // One number serves several logics: it counts turns for holding and defending, but units for
    // evacuation. It stays as it is when the logic changes.
    form.Stepper(turnsRow, std::to_string(settings.ObjectiveTurns), settings.ObjectiveTurns, GoalTurns);
}

void ListGate(Form& form, SpecialTileSettings& settings) {
    const auto row =
        SettingRow(form, 225, T("GATE-KANAL", "GATE CHANNEL"),
                   T("Gates mit demselben Kanal werden miteinander verknüpft.", "Gates sharing a channel are linked."));
    form.Stepper(row, std::to_string(settings.GateChannel), settings.GateChannel, GateChannels);
}

void ListSpawning(Form& form, SpecialTileSettings& settings) {
    const auto intervalRow = SettingRow(form, 285, T("SPAWNTAKT", "SPAWN INTERVAL"),
                                        T("Bestimmt den Takt der neuen Einheiten.", "Sets the cadence for new units."));
    form.Stepper(intervalRow, T("ALLE {} RUNDEN", "EVERY {} ROUNDS", settings.ProductionInterval),
                 settings.ProductionInterval, SpawnIntervals);

    const auto unitRow =
        SettingRow(form, 365, T("EINHEIT", "UNIT"),
                   T("Einheitentyp, der auf diesem Feld erscheint.", "Unit type spawned on this tile."));
    // FactoryUnit is the same field that factories and supply tiles edit; here it is the unit that
    // appears on the tile.
    ListUnit(form, unitRow, settings.FactoryUnit);
}

void ListFactory(Form& form, SpecialTileSettings& settings) {
    const auto row = SettingRow(form, 285, T("KI-STANDARDEINHEIT", "AI DEFAULT UNIT"),
                                T("Die KI bestellt diese Einheit automatisch. Spieler wählen im Spiel selbst.",
                                  "AI orders this unit automatically. Players choose in game."));
    ListUnit(form, row, settings.FactoryUnit);
    // Takes the place of a second row. The turn counts are fixed text in both languages, not read
    // from the rules, so a change to the build times has to be repeated here.
    form.Label({550, 365, 387, 52},
               T("SOLDAT / SCOUT 2 ZÜGE · TANK / MECH / ART 3 ZÜGE · FLUGZEUG 4 ZÜGE",
                 "SOLDIER / SCOUT 2 TURNS · TANK / MECH / ART 3 TURNS · AIRCRAFT 4 TURNS"),
               HintStyle);
}

void ListSupply(Form& form, SpecialTileSettings& settings) {
    const auto unitRow =
        SettingRow(form, 285, T("NACHSCHUBEINHEIT", "SUPPLY UNIT"),
                   T("Einheitentyp, der durch den Nachschub erzeugt wird.", "Unit type spawned by this supply tile."));
    ListUnit(form, unitRow, settings.FactoryUnit);

    const auto triggerRow = SettingRow(form, 365, T("AUSLÖSER", "TRIGGER"),
                                       T("Betreten wirkt auf dem Feld; Annäherung auf einem direkten Nachbarfeld.",
                                         "Enter triggers on the tile; approach triggers from an adjacent tile."));
    const bool onEnter = settings.SupplyTrigger == SupplyTriggerMode::OnEnter;
    // With two modes, either arrow simply switches to the other one. onEnter was read before the
    // step, so label and switch start from the same mode.
    if (form.Stepper(triggerRow, onEnter ? T("BETRETEN", "ENTER TILE") : T("ANNÄHERUNG", "APPROACH")) != 0)
        settings.SupplyTrigger = onEnter ? SupplyTriggerMode::OnApproach : SupplyTriggerMode::OnEnter;
}

void ListHealing(Form& form, SpecialTileSettings& settings) {
    const auto row =
        SettingRow(form, 525, T("HEILUNG PRO RUNDE", "HEALING PER ROUND"),
                   T("Wirkt am Beginn jeder neuen vollen Runde.", "Applied at the beginning of every new full round."));
    form.Stepper(row, fmt::format("+{} HP", settings.HealingPerRound), settings.HealingPerRound, Healing);
}

void ListUsageLimit(Form& form, int& limit) {
    const auto row = SettingRow(form, 445, T("ANZAHL NUTZUNGEN", "USAGE LIMIT"),
                                T("0 bedeutet unbegrenzt; jede erfolgreiche Aktivierung verbraucht eine Nutzung.",
                                  "0 means unlimited; each successful activation consumes one use."));
    // Zero is shown as a word, so that it does not read as a tile that can no longer be used.
    form.Stepper(row, limit > 0 ? std::to_string(limit) : T("UNBEGRENZT", "UNLIMITED"), limit, UsageLimits);
}

void ListOwnRows(Form& form, SpecialTileType special, SpecialTileSettings& settings) {
    switch (special) {
    case SpecialTileType::VictoryGoal: ListGoal(form, settings); break;
    case SpecialTileType::JumpGate: ListGate(form, settings); break;
    // Both types bring units at an interval, so they share their rows.
    case SpecialTileType::LandingZone:
    case SpecialTileType::Recruitment: ListSpawning(form, settings); break;
    case SpecialTileType::Factory: ListFactory(form, settings); break;
    case SpecialTileType::SupplyCrate: ListSupply(form, settings); break;
    case SpecialTileType::Hospital: ListHealing(form, settings); break;
    // Other tile types have just the access buttons, the usage limit and the description.
    default: break;
    }
}

} // namespace

bool SpecialSettingsPopup::TryOpen(GridPos cell) {
    // A cell without a special tile has nothing to set, so the popup stays as it was and the
    // caller learns that it did not open.
    if (board_.Specials[cell] == SpecialTileType::None)
        return false;
    SpecialFactionAccess& access = board_.GetSpecialSettings(cell).Access;
    // Access is a reference into the board, so a spawner open to both sides belongs to player 1 as
    // soon as the popup opens, even if nothing else is changed.
    if (IsCreatorSpawner(board_.Specials[cell]) && access == SpecialFactionAccess::Both)
        access = SpecialFactionAccess::Player1;
    cell_ = cell;
    Show();
    return true;
}

void SpecialSettingsPopup::UpdateInput(ui::Input& input) {
    // The listing indexes the board with cell_, so it runs only after the check.
    if (KeepsItsCell())
        CreatorPopup::UpdateInput(input);
}

void SpecialSettingsPopup::Draw(ui::Gui& gui) {
    if (KeepsItsCell())
        CreatorPopup::Draw(gui);
}

bool SpecialSettingsPopup::KeepsItsCell() {
    // The board can become smaller while the popup is open, which would leave the stored cell
    // outside it.
    if (!board_.IsInside(cell_))
        Close();
    return IsOpen();
}

void SpecialSettingsPopup::ListControls(Form& form) {
    // Read in each pass instead of being stored on opening, so the rows match what is on the tile
    // now.
    const SpecialTileType special = board_.Specials[cell_];
    SpecialTileSettings& settings = board_.GetSpecialSettings(cell_);

    form.Window({245, 58, 790, 610}, 0.8f);
    form.Label({285, 78, 710, 44}, T("MISSIONSFELD EINSTELLEN", "CONFIGURE MISSION TILE"), ui::PopupTitleStyle);
    form.Label({285, 120, 710, 28}, ThingOnTile(SpecialTileTitle(special), cell_), HintStyle);
    ListAccess(form, settings.Access, IsCreatorSpawner(special));
    // Needs the type as well as the settings, because the settings hold the fields of all tile
    // types side by side.
    ListOwnRows(form, special, settings);
    ListUsageLimit(form, settings.UsageLimit);
    // A hospital has its healing row at 525, which would overlap this text at 530. For a
    // VictoryGoal the text is made from the settings and follows a new logic; for other tiles it
    // depends on the type alone.
    if (special != SpecialTileType::Hospital)
        form.Label({285, 530, 710, 38},
                   special == SpecialTileType::VictoryGoal ? assets::MissionObjectiveLogicDescription(settings)
                                                           : assets::SpecialTileDescription(special),
                   HintStyle.WithColor(ui::Cyan));
    // The changes are already on the board, so the button only leaves a message and closes the
    // popup.
    if (ApplyAndCloseButton(form, {760, 606, 235, 40})) {
        message_ = T("Special-Einstellungen übernommen", "Special tile settings applied");
        Close();
    }
}

} // namespace zentara::creator
