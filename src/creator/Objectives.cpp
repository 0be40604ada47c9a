/*
 * Edits mission objectives in place on the board: an objective is a cell whose special settings
 * carry a flag, a type, an index and a logic, so there is no separate list to keep in step. Adding
 * an objective and changing its type both go through SetType, which replaces type, index and logic
 * together. TraitsOf is the one table behind labels, default logics and the logics offered for a
 * type.
 */
#include "creator/Objectives.h"

#include "core/Localization.h"
#include "creator/Stepping.h"
#include "rules/Victory.h"

namespace zentara::creator {

using namespace rules;
using Logic = MissionObjectiveLogic;
using Type = MissionObjectiveType;

namespace {

// In each entry of TraitsOf, defaultLogic is also one of logics, so an objective fresh from
// SetType has a place in the cycle of its type.
struct TypeTraits {
    std::string_view label;
    Logic defaultLogic;
    std::vector<Logic> logics;
};

constexpr Type Types[] = {Type::Goal, Type::Hold, Type::Rescue, Type::Landing, Type::Support, Type::Priority};
constexpr Logic Logics[] = {Logic::InstantVictory, Logic::Reach,    Logic::Hold,
                            Logic::Capture,        Logic::Evacuate, Logic::Defend};

TypeTraits TraitsOf(Type type) {
    switch (type) {
    case Type::Goal: return {"GOAL", Logic::Reach, {Logic::Reach, Logic::Capture}};
    case Type::Hold: return {"HOLD", Logic::Hold, {Logic::Hold, Logic::Defend}};
    case Type::Rescue: return {"RESCUE", Logic::Reach, {Logic::Reach}};
    case Type::Landing: return {"LANDING", Logic::Evacuate, {Logic::Reach, Logic::Evacuate}};
    case Type::Support: return {"SUPPORT", Logic::Defend, {Logic::Reach, Logic::Capture, Logic::Defend}};
    case Type::Priority: return {"PRIORITY", Logic::Capture, {Logic::Reach, Logic::Capture}};
    }
    // Reached only by a value outside the cases above, which is then treated as a goal that can
    // only be reached.
    return {"GOAL", Logic::Reach, {Logic::Reach}};
}

void SetType(ZentarisModel& board, GridPos cell, Type type) {
    SpecialTileSettings& settings = board.GetSpecialSettings(cell);
    settings.ObjectiveType = type;
    // The cell itself is left out of the count, so its old index has no effect. If goals 1 and 2
    // exist and goal 1 is shifted to HOLD and back, it returns as goal 3.
    settings.ObjectiveIndex = NextCreatorObjectiveIndex(board, type, cell);
    settings.ObjectiveLogic = TraitsOf(type).defaultLogic;
}

} // namespace

std::vector<GridPos> CreatorObjectivePositions(const ZentarisModel& board) {
    return board.Cells().Where([&](GridPos cell) { return IsMissionObjective(board, cell); });
}

int NextCreatorObjectiveIndex(const ZentarisModel& board, Type type, GridPos excludedCell) {
    // Starting from 0 gives the first objective of a type index 1. Gaps are not filled: indices 1
    // and 4 lead to 5.
    int highest = 0;
    for (const GridPos cell : CreatorObjectivePositions(board)) {
        const SpecialTileSettings& settings = board.GetSpecialSettings(cell);
        if (cell != excludedCell && settings.ObjectiveType == type)
            highest = std::max(highest, settings.ObjectiveIndex);
    }
    // At the largest int the index stays there instead of overflowing.
    return core::SaturatingAdd(highest, 1);
}

void AddObjective(ZentarisModel& board, GridPos cell) {
    if (IsMissionObjective(board, cell))
        return;
    // Only an empty cell becomes a VictoryGoal. DeleteObjective relies on this to tell which tiles
    // should vanish with their objective.
    if (board.Specials[cell] == SpecialTileType::None)
        board.Specials[cell] = SpecialTileType::VictoryGoal;
    SetType(board, cell, Type::Goal);
    SpecialTileSettings& settings = board.GetSpecialSettings(cell);
    settings.IsMissionObjective = true;
    // Replaces the access that an existing special tile had, even if it was open to both sides.
    settings.Access = SpecialFactionAccess::Player1;
    settings.ObjectiveRequired = true;
    settings.ObjectiveDeadlineRound = 0;
    settings.ObjectiveTurns = 1;
}

void DeleteObjective(ZentarisModel& board, GridPos cell) {
    board.GetSpecialSettings(cell).IsMissionObjective = false;
    // A VictoryGoal goes together with its settings. Another special tile, such as a factory,
    // loses only the flag and keeps its unit, limit and other values.
    if (board.Specials[cell] == SpecialTileType::VictoryGoal) {
        board.Specials[cell] = SpecialTileType::None;
        board.SpecialSettings[cell].reset();
    }
}

void ShiftMissionObjectiveType(ZentarisModel& board, GridPos cell, int direction) {
    SetType(board, cell, Cycled(Types, board.GetSpecialSettings(cell).ObjectiveType, direction));
}

Logic ShiftMissionObjectiveLogic(Logic current, int direction) {
    return Cycled(Logics, current, direction);
}

Logic ShiftObjectiveLogicForType(Type type, Logic current, int direction) {
    // The list belongs to a temporary that lives until the end of this statement, so the result
    // has to be returned by value.
    return Cycled(TraitsOf(type).logics, current, direction);
}

std::string_view MissionObjectiveTypeLabel(Type type) {
    // The view stays valid after the temporary traits are gone, because it points to a string
    // literal.
    return TraitsOf(type).label;
}

std::string MissionObjectiveLogicLabel(Logic logic) {
    switch (logic) {
    case Logic::InstantVictory: return T("SOFORTIGER SIEG", "INSTANT VICTORY");
    case Logic::Hold: return T("HALTEN", "HOLD");
    case Logic::Capture: return T("EINNEHMEN", "CAPTURE");
    case Logic::Evacuate: return T("EVAKUIEREN", "EVACUATE");
    case Logic::Defend: return T("VERTEIDIGEN", "DEFEND");
    // Covers Reach and also any value without a case of its own.
    default: return T("ERREICHEN", "REACH");
    }
}

} // namespace zentara::creator
