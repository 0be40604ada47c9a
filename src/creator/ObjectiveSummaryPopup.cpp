/*
 * Lists the board's objectives and edits the selected one. Edits go straight into the board's
 * settings, so the closing button has nothing left to store. The popup keeps only the objectives'
 * cells and a selected index, and ReadObjectives must run after an objective is added or deleted
 * to bring both in line with the board. Presses on the list are handled in UpdateInput, those on
 * the other controls in ListControls.
 */
#include "creator/ObjectiveSummaryPopup.h"

#include "assets/TileTexts.h"
#include "core/Localization.h"
#include "creator/GridViewport.h"
#include "creator/Objectives.h"
#include "creator/SettingRows.h"
#include "creator/Texts.h"
#include "rules/Victory.h"
#include "ui/Gui.h"

namespace zentara::creator {

using namespace rules;

namespace {

constexpr Rect ListRect{174, 130, 932, 262};
// A row's frame is 40 high and starts 6 below the row's top, which leaves 8 between two frames.
constexpr float RowPitch = 48;
constexpr float ListMargin = 6;
constexpr StepRange Turns{1, 99};
// Starts at 0, unlike Turns, because 0 stands for no deadline.
constexpr StepRange Deadlines{0, 99};

constexpr SpecialFactionAccess Accesses[] = {SpecialFactionAccess::Both, SpecialFactionAccess::Player1,
                                             SpecialFactionAccess::Player2};

struct AccessLook {
    std::string name;
    Color color;
};

AccessLook LookOf(SpecialFactionAccess access) {
    switch (access) {
    case SpecialFactionAccess::Player1: return {SideName(false), ui::Cyan};
    case SpecialFactionAccess::Player2: return {SideName(true), ui::Orange};
    default: return {T("BEIDE", "BOTH"), ui::RankingMutedStyle.color};
    }
}

std::string Heading(int count) {
    if (count == 0)
        return T("Noch keine Ziele. Markiere auf der Karte ein Feld und füge es hier als Ziel hinzu.",
                 "No objectives yet. Select a map tile and add it here as an objective.");
    return T("{} definierte Ziele · Pflichtziele entscheiden über Sieg oder Fristniederlage.",
             "{} defined objectives · Required objectives determine victory or deadline defeat.", count);
}

// A required objective with deadline 5 reads "REQUIRED · BY ROUND 5"; with 0 the second half
// becomes "NO DEADLINE".
std::string Obligation(const SpecialTileSettings& objective) {
    const int deadline = objective.ObjectiveDeadlineRound;
    return (objective.ObjectiveRequired ? T("PFLICHT", "REQUIRED") : "OPTIONAL") + " · " +
           (deadline > 0 ? T("BIS RUNDE {}", "BY ROUND {}", deadline) : T("OHNE FRIST", "NO DEADLINE"));
}

// Lists the row's label and returns the place for its stepper, so one call inside the stepper's
// arguments sets up the whole row.
StepperRects ObjectiveRow(Form& form, float y, std::string_view label) {
    form.Label({170, y, 300, 32}, label, SettingStyle);
    return StepperRects::At({530, y}, {38, 32}, 108, 6);
}

} // namespace

ObjectiveSummaryPopup::ObjectiveSummaryPopup(ZentarisModel& board, const GridViewport& viewport)
    : board_(board), viewport_(viewport), list_(ListRect, {.alwaysShowsBar = false, .gapAfterRows = 2 * ListMargin}) {}

// The selection outlasts closing and is only clamped to the new count, while the list starts at
// the top again.
void ObjectiveSummaryPopup::Open() {
    ReadObjectives();
    list_.ScrollTo(0);
    Show();
}

void ObjectiveSummaryPopup::UpdateInput(ui::Input& input) {
    list_.Update(input);
    if (const auto press = list_.PressedAt(input)) {
        // Takes off the margin above the first frame: a press at 110 gives (110 - 6) / 48, a
        // little over 2, so row 2. Rounding down matters for a press inside that margin, which
        // becomes -1 and is refused instead of counting as row 0.
        if (const int row = core::FloorToInt((press->y - ListMargin) / RowPitch); row >= 0 && row < Count())
            selection_ = row;
    }
    CreatorPopup::UpdateInput(input);
}

void ObjectiveSummaryPopup::ListControls(Form& form) {
    form.Window({130, 24, 1020, 672}, 0.82f);
    form.Label({170, 42, 940, 42}, T("MISSIONSZIELE DEFINIEREN", "DEFINE MISSION OBJECTIVES"), ui::PopupTitleStyle);
    form.Label({170, 86, 940, 38}, Heading(Count()), HintStyle);
    form.Frame(ListRect.Inset(-4), SteelBlue);
    // The rows need a Gui and are skipped when the form is not drawing; their presses do not pass
    // through the form.
    if (ui::Gui* gui = form.Drawing())
        list_.DrawRows(*gui, Count(), RowPitch, [&](int row, float top) { DrawRow(*gui, row, top); });

    // Must stay disabled without a selected tile, because AddSelectedTile reads the tile
    // unchecked.
    if (form.Button({170, 406, 280, 36}, T("MARKIERTES FELD HINZUFÜGEN", "ADD SELECTED TILE"), ActionStyle,
                    viewport_.selectedTile.has_value()))
        AddSelectedTile();
    if (form.Button({460, 406, 190, 36}, T("ZIEL LÖSCHEN", "DELETE OBJECTIVE"), ActionStyle, Count() > 0)) {
        DeleteObjective(board_, objectives_[selection_]);
        // Has to happen before the controls below use the selection. Deleting the last of three
        // rows moves it from 2 to 1; deleting the only row leaves a count of 0, and the settings
        // are not listed.
        ReadObjectives();
    }
    // The selection is 0 for an empty list as well, so the count alone tells whether there is an
    // objective to index.
    if (Count() > 0) {
        ListSteppers(form, objectives_[selection_]);
        ListSwitches(form, objectives_[selection_]);
    }
    if (ApplyAndCloseButton(form, {870, 640, 240, 40}))
        Close();
}

void ObjectiveSummaryPopup::DrawRow(ui::Gui& gui, int row, float top) const {
    const GridPos cell = objectives_[row];
    const SpecialTileSettings& objective = board_.GetSpecialSettings(cell);
    const AccessLook access = LookOf(objective.Access);

    const Rect frame{ListMargin, top + ListMargin, 892, 40};
    gui.DrawChamferedFrame(frame, Rgb(5, 24, 38), access.color, 2, 4);
    if (row == selection_)
        gui.DrawCellOutline(frame, ui::White, 2);
    const auto column = [&](float x, float width, const std::string& text) {
        gui.Label({x, frame.y, width, frame.height}, text, ui::RankingRowStyle);
    };
    column(18, 120, ObjectiveCode(objective) + " · " + CellName(cell));
    column(146, 300, access.name + " · " + MissionObjectiveLogicLabel(objective.ObjectiveLogic));
    column(456, 430, Obligation(objective));
}

void ObjectiveSummaryPopup::ListSteppers(Form& form, GridPos cell) {
    SpecialTileSettings& objective = board_.GetSpecialSettings(cell);

    const std::string type =
        fmt::format("{} · {}", MissionObjectiveTypeLabel(objective.ObjectiveType), ObjectiveCode(objective));
    if (const int direction = form.Stepper(ObjectiveRow(form, 458, T("TYP / CODE", "TYPE / CODE")), type))
        ShiftMissionObjectiveType(board_, cell, direction);

    MissionObjectiveLogic& logic = objective.ObjectiveLogic;
    // The objective's type has a say in which rule comes next, so the step is not a plain cycle
    // through the rules.
    if (const int direction =
            form.Stepper(ObjectiveRow(form, 504, T("PRÜFUNG", "EVALUATION")), MissionObjectiveLogicLabel(logic)))
        logic = ShiftObjectiveLogicForType(objective.ObjectiveType, logic, direction);

    int& turns = objective.ObjectiveTurns;
    // The text shows at least 1, even where the stored number is still 0.
    form.Stepper(ObjectiveRow(form, 550, T("ANZAHL / ZÜGE", "COUNT / TURNS")), std::to_string(std::max(1, turns)),
                 turns, Turns);

    int& deadline = objective.ObjectiveDeadlineRound;
    // Stepping down from round 1 reaches 0, which reads as no deadline.
    form.Stepper(ObjectiveRow(form, 596, T("FRIST", "DEADLINE")),
                 deadline > 0 ? T("RUNDE {}", "ROUND {}", deadline) : T("KEINE", "NONE"), deadline, Deadlines);
}

void ObjectiveSummaryPopup::ListSwitches(Form& form, GridPos cell) {
    SpecialTileSettings& objective = board_.GetSpecialSettings(cell);
    // Goes round in the order of Accesses: both, first side, second side, and both again.
    if (form.Button({720, 458, 180, 34}, LookOf(objective.Access).name, ToolStyle))
        objective.Access = Cycled(Accesses, objective.Access, 1);

    bool& required = objective.ObjectiveRequired;
    if (form.Choice({910, 458, 200, 34}, required ? T("PFLICHTZIEL", "REQUIRED") : T("OPTIONALES ZIEL", "OPTIONAL"),
                    required))
        required = !required;
    // The steppers' "+" reach into the rule's box; the words keep clear of them.
    form.Label({720, 508, 390, 94}, assets::MissionObjectiveLogicDescription(objective),
               HintStyle.WithColor(ui::Cyan).Padded(12, 0, 0, 0));
}

void ObjectiveSummaryPopup::AddSelectedTile() {
    const GridPos cell = *viewport_.selectedTile;
    AddObjective(board_, cell);
    ReadObjectives();
    // The place in the list is decided by CreatorObjectivePositions, not by the order of adding,
    // so the tile is looked up by its cell.
    selection_ = static_cast<int>(std::find(objectives_.begin(), objectives_.end(), cell) - objectives_.begin());

    const float top = RowPitch * static_cast<float>(selection_);
    // The list must learn the new count before Reveal, which may have to scroll to a row that was
    // not there at the last drawing.
    list_.SetRowCount(Count(), RowPitch);
    // Row 5 starts at 240 and its frame ends at 286; revealing down to 294 keeps some space below
    // the frame.
    list_.Reveal(top, top + RowPitch + ListMargin);
}

void ObjectiveSummaryPopup::ReadObjectives() {
    objectives_ = CreatorObjectivePositions(board_);
    // For an empty list the inner minimum is -1, and the outer maximum brings it back to 0.
    selection_ = std::max(0, std::min(selection_, Count() - 1));
}

} // namespace zentara::creator
