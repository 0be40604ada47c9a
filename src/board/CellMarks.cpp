/*
 * Works out the highlighted cells from the selection and the target mode by asking the rules,
 * without changing the match. The two lists are filled independently: an aircraft drop uses only
 * the legal cells, an air strike can fill both, and the other abilities use only the targets.
 */
#include "board/CellMarks.h"

#include "board/BoardPalette.h"
#include "match/MatchState.h"
#include "rules/AllianceOfficers.h"
#include "rules/DiduriziOfficers.h"
#include "rules/Movement.h"
#include "rules/OfficerGates.h"
#include "rules/UnitAbilities.h"

namespace zentara::board {

using match::TargetKind;
using match::TargetMode;
using rules::GridPos;

namespace {

bool IsTarget(const rules::ZentarisModel& model, const TargetMode& mode, GridPos cell) {
    switch (mode.kind) {
    case TargetKind::AirStrike: return CanExecuteMarcusAirStrike(model, mode.unit, cell);
    case TargetKind::LyraGate: return IsValidLyraGateTarget(model, mode.origin, cell, mode.unit);
    case TargetKind::TaliaRetreat: return IsValidTaliaRetreat(model, mode.origin, cell, mode.unit);
    case TargetKind::CassianGate: return CanCassianAffectGate(model, mode.origin, cell, mode.unit);
    // The rule returns a chance, not a yes or no: a cell counts as soon as the attempt could
    // succeed, however unlikely. The takeover below works the same way.
    case TargetKind::CassianConversion: return CassianConversionChance(model, mode.origin, cell, mode.unit) > 0;
    case TargetKind::KaelBlitzkrieg: return IsValidKaelBlitzkriegMove(model, mode.origin, cell, mode.unit);
    case TargetKind::JarekBreachingOrder: return IsValidJarekBreachingOrderTarget(model, mode.origin, cell, mode.unit);
    case TargetKind::MaraTakeover: return MaraTakeoverChance(model, mode.origin, cell, mode.unit) > 0;
    case TargetKind::UnitAbility: return IsValidUnitAbilityTarget(model, mode.origin, cell, mode.unit, mode.ability);
    // No ability waits, or the mode is a drop, whose cells FindLegalCells supplies.
    default: return false;
    }
}

Color TargetColor(TargetKind kind) {
    switch (kind) {
    case TargetKind::AirStrike: return Rgb(255, 132, 44);
    case TargetKind::LyraGate: return LyraViolet;
    case TargetKind::TaliaRetreat: return TaliaGreen;
    case TargetKind::CassianGate: return Rgb(255, 142, 45);
    case TargetKind::CassianConversion: return CassianRed;
    case TargetKind::KaelBlitzkrieg: return Rgb(255, 174, 42);
    case TargetKind::JarekBreachingOrder: return ui::Cyan;
    case TargetKind::MaraTakeover: return MaraCrimson;
    // Used for unit abilities. Modes without targets get it too, where it colours nothing.
    default: return Gold;
    }
}

std::vector<GridPos> FindLegalCells(const match::MatchState& state, const rules::CellRange& visible) {
    const TargetMode& mode = state.interaction.target;
    if (mode.kind == TargetKind::AircraftDrop)
        return visible.Where([&](GridPos cell) { return IsLegalDrop(state.model, mode.origin, cell); });
    // While an air strike waits, the selected unit's moves stay marked; the other abilities hide
    // them.
    const bool showsMoves = mode.kind == TargetKind::None || mode.kind == TargetKind::AirStrike;
    // The selection may be empty, so it is tested before it is dereferenced. LegalTargets is not
    // given the visible range, so its list may include cells out of view.
    if (showsMoves && state.interaction.selected)
        return LegalTargets(state.model, *state.interaction.selected);
    return {};
}

} // namespace

CellMarks FindCellMarks(const match::MatchState& state, const rules::CellRange& visible) {
    const TargetMode& mode = state.interaction.target;
    return {.legal = FindLegalCells(state, visible),
            .targets = visible.Where([&](GridPos cell) { return IsTarget(state.model, mode, cell); }),
            .targetColor = TargetColor(mode.kind)};
}

} // namespace zentara::board
