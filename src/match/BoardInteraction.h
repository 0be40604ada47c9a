#pragma once

#include "rules/GridPos.h"
#include "rules/UnitState.h"

#include <optional>

namespace zentara::match {

enum class TargetKind {
    None,
    UnitAbility,
    JarekBreachingOrder,
    MaraTakeover,
    KaelBlitzkrieg,
    CassianGate,
    CassianConversion,
    TaliaRetreat,
    LyraGate,
    AirStrike,
    AircraftDrop,
};

/// An action that waits for the next tap on the board to name its target.
struct TargetMode {
    TargetKind kind = TargetKind::None;
    rules::UnitPtr unit;
    rules::GridPos origin;
    rules::UnitAbilityType ability = rules::UnitAbilityType::None; ///< For TargetKind::UnitAbility.
};

enum class ChoiceKind { None, Factory, LyraGate, CassianGate };

/// A question about a cell that a popup puts to the player.
struct CellChoice {
    ChoiceKind kind = ChoiceKind::None;
    rules::GridPos cell;   ///< The factory or the gate.
    rules::GridPos origin; ///< Where the officer stands.
};

/// What the player is in the middle of. The end of a turn forgets all of it.
struct BoardInteraction {
    std::optional<rules::GridPos> selected;      ///< An own unit, chosen to act.
    std::optional<rules::GridPos> inspectedCell; ///< Shown in the info card, but not chosen.
    TargetMode target;
    CellChoice choice;

    void Select(rules::GridPos cell) {
        selected = cell;
        inspectedCell.reset();
    }

    void Inspect(rules::GridPos cell) {
        selected.reset();
        inspectedCell = cell;
    }

    void Deselect() {
        selected.reset();
        inspectedCell.reset();
    }
};

} // namespace zentara::match
