/*
 * Edits one officer unit on the board, found through the cell that TryOpen stores in the document.
 * Input and drawing first pass KeepsItsOfficer, since ListControls dereferences the unit, its
 * officer settings and the cell without a check. The rows write straight into the unit; steps that
 * touch several values go through OfficerEdits. Some officers get an extra ability row, which
 * moves the rows below it. The two retreat messages are typed through the shared TextFocus, which
 * is cleared on opening and closing.
 */
#include "creator/OfficerSettingsPopup.h"

#include "core/Localization.h"
#include "creator/OfficerEdits.h"
#include "creator/SettingRows.h"
#include "creator/TextFocus.h"
#include "creator/Texts.h"
#include "rules/OfficerCatalog.h"

namespace zentara::creator {

using namespace rules;

namespace {

constexpr StepRange CombatValues{0, 30};
constexpr StepRange MoveValues{0, 12};

constexpr Vec2 EntrySpot{285, 405};
// Used by the retreat round or, for ElaraVoss, by the return delay.
constexpr Vec2 LeavingSpot{625, 405};
constexpr Vec2 LeftAbilitySpot{285, 444};
constexpr Vec2 RightAbilitySpot{625, 444};

/// The rows at the bottom, which give way to an ability row.
struct LowerRows {
    float defeatY;
    float messageY;
    float messageHeight;
};
// The defeat row starts at 444, exactly where an ability row would be, so this layout fits only
// when ListAbility has listed nothing.
constexpr LowerRows UsualRows{444, 512, 82};
// The defeat row moves down by 42 and the message boxes lose 28 in height, so that they end at
// 602, still above the button at 620.
constexpr LowerRows RowsBelowAbility{486, 548, 54};

// Lists the label as a side effect and returns where the stepper goes, so it is called once for
// each row.
StepperRects HalfRow(Form& form, Vec2 spot, std::string_view label) {
    form.Label({spot.x, spot.y, 150, 32}, label, SettingStyle.WithSize(14));
    return StepperRects::At({spot.x + 155, spot.y}, {36, 32}, 96, 4);
}

void ListDuration(Form& form, Vec2 spot, std::string_view label, int& rounds) {
    // A stored value below 1 is shown as 1 and stepped from there. Showing the row alone does not
    // change what is stored.
    const int shown = std::max(1, rounds);
    if (const int direction = form.Stepper(HalfRow(form, spot, label), fmt::format("{} R", shown)))
        rounds = Stepped(shown, direction, {1, LastSettableRound});
}

void ListInfantry(Form& form, Vec2 spot, std::string_view label, OfficerUnitSettings& officer,
                  int OfficerUnitSettings::*load) {
    // Limits only what is shown: a stored 20 appears as 12 until a step writes a new value. The
    // member pointer lets both loads share this row, and StepElaraInfantry adjusts the cargo
    // capacity to them.
    const int shown = core::Clamp(officer.*load, 0, MostElaraInfantry);
    if (const int direction = form.Stepper(HalfRow(form, spot, label), std::to_string(shown)))
        StepElaraInfantry(officer, load, direction);
}

void ListStatistics(Form& form, UnitState& unit) {
    OfficerUnitSettings& officer = *unit.Officer;
    // These values stand alone, so the stepper changes them directly through the reference.
    const auto list = [&](float y, std::string_view label, Bilingual hint, int& value, StepRange range) {
        form.Stepper(SettingRow(form, y, label, hint.Text()), std::to_string(value), value, range);
    };
    list(170, "ATK",
         {"Angriffswert dieser Offizierseinheit in dieser Mission.",
          "Attack value of this officer unit in this mission."},
         officer.Attack, CombatValues);
    list(228, "DEF",
         {"Verteidigungswert dieser Offizierseinheit in dieser Mission.",
          "Defence value of this officer unit in this mission."},
         officer.Defence, CombatValues);
    list(286, "MOV", {"Bewegungsreichweite pro Zug.", "Movement range per turn."}, officer.Move, MoveValues);

    const auto hitPointsRow = SettingRow(form, 344, "HP",
                                         T("Maximale Lebenspunkte; die Einheit startet vollständig repariert.",
                                           "Maximum hit points; the unit starts fully repaired."));
    // Hit points need their own step, because the unit's current Hp has to follow the new maximum.
    if (const int direction = form.Stepper(hitPointsRow, std::to_string(officer.MaxHp)))
        StepMaxHp(unit, direction);
}

void ListRounds(Form& form, OfficerUnitSettings& officer) {
    const std::string entry = std::to_string(std::max(1, officer.EntryRound));
    if (const int direction = form.Stepper(HalfRow(form, EntrySpot, T("EINTRITT", "ENTRY")), entry))
        StepEntryRound(officer, direction);

    // Ends the function here, so the retreat round has no row for this officer. StepEntryRound
    // still moves a retreat round that is set.
    if (officer.OfficerId == OfficerCatalog::ElaraVoss)
        return ListDuration(form, LeavingSpot, T("RÜCKKEHR NACH", "RETURN AFTER"), officer.ElaraReturnDelay);
    const std::string retreat = officer.RetreatRound > 0 ? std::to_string(officer.RetreatRound) : T("NIE", "NEVER");
    if (const int direction = form.Stepper(HalfRow(form, LeavingSpot, T("RÜCKZUGRUNDE", "RETREAT ROUND")), retreat))
        StepRetreatRound(officer, direction);
}

/// False for an officer whose ability has no settings.
bool ListAbility(Form& form, OfficerUnitSettings& officer) {
    if (officer.OfficerId == OfficerCatalog::MarcusRhen) {
        ListDuration(form, LeftAbilitySpot, T("LUFTSCHLAG ALLE", "AIR STRIKE EVERY"), officer.AirStrikeInterval);
        int& limit = officer.AirStrikeLimit;
        // A limit of 0 stands for no limit and is shown as the infinity sign.
        form.Stepper(HalfRow(form, RightAbilitySpot, T("MAX. IM LEVEL", "MAX PER LEVEL")),
                     limit > 0 ? std::to_string(limit) : "∞", limit, {0, 99});
    } else if (officer.OfficerId == OfficerCatalog::ElaraVoss) {
        ListInfantry(form, LeftAbilitySpot, T("INF. ERSTER EINTRITT", "INF. FIRST ENTRY"), officer,
                     &OfficerUnitSettings::ElaraFirstEntryInfantry);
        ListInfantry(form, RightAbilitySpot, T("INF. WEITERE", "INF. LATER ENTRIES"), officer,
                     &OfficerUnitSettings::ElaraLaterEntryInfantry);
    } else if (officer.OfficerId == OfficerCatalog::TaliaRourke) {
        ListDuration(form, LeftAbilitySpot, T("DROHNEN-COOLDOWN", "DRONE COOLDOWN"), officer.TaliaDroneCooldown);
        ListDuration(form, RightAbilitySpot, T("DEBUFF-DAUER", "DEBUFF DURATION"), officer.TaliaDroneDebuffDuration);
    } else {
        // Tells ListControls that the ability row is free and the usual layout applies.
        return false;
    }
    return true;
}

void ListOwner(Form& form, Player& owner) {
    form.Label({230, 132, 250, 32}, T("BESITZER", "OWNER"), SettingStyle);
    ListOption(form, {550, 130, 180, 34}, SideName(false), owner, Player::P1);
    ListOption(form, {750, 130, 180, 34}, SideName(true), owner, Player::P2);
}

void ListDefeatMode(Form& form, float y, OfficerDefeatMode& mode) {
    form.Label({285, y + 2, 250, 32}, T("BEI NIEDERLAGE", "ON DEFEAT"), SettingStyle);
    ListOption(form, {550, y, 180, 34}, T("RÜCKZUG", "RETREAT"), mode, OfficerDefeatMode::Retreat);
    ListOption(form, {750, y, 180, 34}, T("ZERSTÖRT", "DESTROYED"), mode, OfficerDefeatMode::Destroyed);
}

} // namespace

bool OfficerSettingsPopup::TryOpen(GridPos cell) {
    const UnitPtr& unit = document_.board.UnitAt(cell);
    if (!unit || !unit->IsOfficer())
        return false;
    // Has to be set before the popup is shown, because ListControls reads the cell for its
    // heading.
    document_.officerCell = cell;
    // Ends any text entry begun elsewhere, so that typing does not go into a field outside this
    // popup.
    focus_.Clear();
    Show();
    return true;
}

void OfficerSettingsPopup::Close() {
    document_.officerCell.reset();
    focus_.Clear();
    CreatorPopup::Close();
}

void OfficerSettingsPopup::UpdateInput(ui::Input& input) {
    // The officer may have gone since the last pass, for instance after the board was changed, so
    // the check is repeated for input and for drawing.
    if (KeepsItsOfficer())
        CreatorPopup::UpdateInput(input);
}

void OfficerSettingsPopup::Draw(ui::Gui& gui) {
    if (KeepsItsOfficer())
        CreatorPopup::Draw(gui);
}

bool OfficerSettingsPopup::KeepsItsOfficer() {
    if (!document_.CurrentCreatorOfficerUnit())
        Close();
    // Asked after the possible Close, so the callers skip their pass when the popup has just been
    // closed or was not open.
    return IsOpen();
}

void OfficerSettingsPopup::ListControls(Form& form) {
    // Relies on KeepsItsOfficer having found a unit in this pass.
    UnitState& unit = *document_.CurrentCreatorOfficerUnit();
    OfficerUnitSettings& officer = *unit.Officer;

    form.Window({190, 38, 900, 642}, 0.82f);
    form.Label({230, 56, 820, 44}, T("OFFIZIER EINSTELLEN", "CONFIGURE OFFICER"), ui::PopupTitleStyle);
    form.Label({230, 96, 820, 26}, ThingOnTile(officer.DisplayName, *document_.officerCell), HintStyle);
    ListOwner(form, unit.Owner);
    ListStatistics(form, unit);
    ListRounds(form, officer);

    // ListAbility has to run first: whether it listed a row decides where everything below it
    // goes.
    const LowerRows rows = ListAbility(form, officer) ? RowsBelowAbility : UsualRows;
    ListDefeatMode(form, rows.defeatY, officer.DefeatMode);
    ListRetreatMessage(form, {230, rows.messageY, 400, rows.messageHeight},
                       T("RÜCKZUGSMELDUNG · DE", "RETREAT MESSAGE · DE"), CreatorTextField::OfficerRetreatGerman);
    ListRetreatMessage(form, {650, rows.messageY, 400, rows.messageHeight},
                       T("RÜCKZUGSMELDUNG · EN", "RETREAT MESSAGE · EN"), CreatorTextField::OfficerRetreatEnglish);

    // There is nothing left to apply, as each row has already written its value; the button
    // reports and closes. There is no way back to the earlier values here.
    if (ApplyAndCloseButton(form, {795, 620, 255, 40})) {
        message_ = T("Offizier-Einstellungen übernommen", "Officer settings applied");
        // Stays at the end, since Close resets the officer cell that the heading above
        // dereferences.
        Close();
    }
}

void OfficerSettingsPopup::ListRetreatMessage(Form& form, Rect box, std::string_view label, CreatorTextField field) {
    form.Label({box.x, box.y - 25, box.width, 25}, label);
    // While the field has the focus, TextFocus draws the text in place of the plain box. Both
    // messages use the same focus, so one of them is edited at a time.
    if (focus_.Field() == field) {
        form.Frame(box, ui::Orange);
        if (ui::Gui* gui = form.Drawing())
            focus_.Draw(*gui);
    } else if (form.TextBox(box, document_.GetCreatorText(field), true, false)) {
        focus_.Focus(field);
        // Hands over the box, because from the next pass on the focus draws this text itself.
        focus_.ShowIn(box);
        focus_.CallUpKeyboard();
    }
}

} // namespace zentara::creator
