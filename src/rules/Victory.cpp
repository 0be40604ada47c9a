/*
 * Decides a match by which side still has an HQ on the board, or by mission objectives. For
 * objectives, CheckSpecialVictory first looks for a missed deadline, then advances the side's open
 * cells, and last tests whether the required ones are all completed. Progress and completion are
 * kept in separate grids of the model for P1 and P2, and completed cells are not advanced again.
 */
#include "rules/Victory.h"

#include "rules/SpecialTiles.h"

#include <algorithm>
#include <fmt/format.h>

namespace zentara::rules {
namespace {

char ObjectiveLetter(MissionObjectiveType type) {
    switch (type) {
    case MissionObjectiveType::Hold: return 'H';
    case MissionObjectiveType::Rescue: return 'R';
    case MissionObjectiveType::Landing: return 'L';
    case MissionObjectiveType::Support: return 'S';
    case MissionObjectiveType::Priority: return 'P';
    default: return 'G';
    }
}

std::vector<GridPos> RequiredObjectives(const ZentarisModel& model, Player player) {
    return model.Cells().Where([&](GridPos cell) {
        return IsMissionObjectiveFor(model, cell, player) && model.GetSpecialSettings(cell).ObjectiveRequired;
    });
}

/// Counts one turn of the side towards an open objective; true when that completes it.
bool AdvanceObjective(ZentarisModel& model, GridPos cell, Player player) {
    const SpecialTileSettings& settings = model.GetSpecialSettings(cell);
    int& progress = (player == Player::P1 ? model.ObjectiveProgressP1 : model.ObjectiveProgressP2)[cell];
    // Zero or negative turns count as one; with a goal of 0, an empty cell's progress of 0 would
    // already pass the Hold test.
    const int goal = std::max(1, settings.ObjectiveTurns);
    // HoldsUnitOf must come first, as it proves that Board[cell] is not null.
    const bool held = model.HoldsUnitOf(cell, player) && !model.Board[cell]->IsNyxGhost;
    switch (settings.ObjectiveLogic) {
    case MissionObjectiveLogic::Hold:
    case MissionObjectiveLogic::Defend:
        // The held turns must be consecutive. With a goal of 3, two held turns, a gap and three
        // held turns count 1, 2, 0, 1, 2, 3. If the use is refused at the goal, progress stays and
        // the next held turn tries again.
        progress = held ? core::SaturatingAdd(progress, 1) : 0;
        return progress >= goal && TryConsumeSpecialUse(model, cell);
    case MissionObjectiveLogic::Evacuate:
        // The use is requested last, so it is spent only when a unit can leave. The HQ is barred
        // because removing it would make HasHQ fail for its side.
        if (held && model.Board[cell]->Type != UnitType::HQ && TryConsumeSpecialUse(model, cell)) {
            model.Board[cell] = nullptr;
            progress = core::SaturatingAdd(progress, 1);
        }
        // Unlike Hold, an empty turn keeps the count: with a goal of 2, two units may leave many
        // turns apart.
        return progress >= goal;
    default: return held && TryConsumeSpecialUse(model, cell);
    }
}

bool IsOverdue(const ZentarisModel& model, const SpecialTileSettings& objective) {
    // A deadline of 5 still allows round 5 and is missed from round 6; 0 or less means no
    // deadline.
    return objective.ObjectiveDeadlineRound > 0 && model.Round() > objective.ObjectiveDeadlineRound;
}

} // namespace

std::optional<GridPos> FindHQ(const ZentarisModel& model, Player player) {
    return model.Cells().First(
        [&](GridPos cell) { return model.HoldsUnitOf(cell, player) && model.Board[cell]->Type == UnitType::HQ; });
}

bool HasHQ(const ZentarisModel& model, Player player) {
    return FindHQ(model, player).has_value();
}

bool CheckVictory(ZentarisModel& model) {
    // Both sides are looked up before any result is set, so losing both HQs gives a draw. An HQ in
    // cargo does not count, since FindHQ looks at board cells only.
    const bool allianceStands = HasHQ(model, Player::P1);
    const bool diduriziStand = HasHQ(model, Player::P2);
    if (allianceStands && diduriziStand) {
        return false;
    }
    if (allianceStands) {
        model.EndMission("Spieler 1 gewinnt – HQ von Spieler 2 zerstört!");
    } else if (diduriziStand) {
        model.EndMission("Spieler 2 gewinnt – HQ von Spieler 1 zerstört!");
    } else {
        model.EndMission("Unentschieden – beide HQ wurden zerstört.");
    }
    return true;
}

bool IsMissionObjective(const ZentarisModel& model, GridPos cell) {
    if (!model.IsInside(cell)) {
        return false;
    }
    // Reads the optional directly, because GetSpecialSettings would store defaults in each cell
    // asked about.
    const auto& settings = model.SpecialSettings[cell];
    return model.Specials[cell] == SpecialTileType::VictoryGoal || (settings && settings->IsMissionObjective);
}

bool IsMissionObjectiveFor(const ZentarisModel& model, GridPos cell, Player player) {
    // The order matters: the first test keeps cells outside the board, and cells that are no
    // objective, away from GetSpecialSettings.
    return IsMissionObjective(model, cell) && CanFactionUse(model.GetSpecialSettings(cell), player);
}

int MissionObjectiveCount(const ZentarisModel& model, Player player) {
    return static_cast<int>(RequiredObjectives(model, player).size());
}

std::string ObjectiveCode(const SpecialTileSettings& settings) {
    return ObjectiveLetter(settings.ObjectiveType) + std::to_string(std::max(1, settings.ObjectiveIndex));
}

std::string ObjectiveCode(const std::optional<SpecialTileSettings>& settings) {
    return ObjectiveCode(settings.value_or(SpecialTileSettings{}));
}

bool CheckSpecialVictory(ZentarisModel& model, Player player, const ObjectiveFilter& externallyManaged) {
    Grid<bool>& completed = player == Player::P1 ? model.ObjectiveCompletedP1 : model.ObjectiveCompletedP2;
    const std::vector<GridPos> required = RequiredObjectives(model, player);
    for (const GridPos cell : required) {
        const SpecialTileSettings& objective = model.GetSpecialSettings(cell);
        // This runs before any progress is made, so an objective with deadline 5 cannot be rescued
        // by completing it in round 6.
        if (!completed[cell] && IsOverdue(model, objective)) {
            model.EndMission(fmt::format("Spieler {} verliert – Missionsziel {} wurde nicht rechtzeitig erfüllt!",
                                         PlayerNumber(player), ObjectiveCode(objective)));
            return true;
        }
    }

    for (const GridPos cell : model.Cells()) {
        const bool isOpen = IsMissionObjectiveFor(model, cell, player) && !completed[cell];
        // The filter is tested for being set first, as calling an empty std::function throws. A
        // required objective that it picks still has to be marked completed elsewhere before the
        // side can win here.
        if (isOpen && !(externallyManaged && externallyManaged(model.GetSpecialSettings(cell)))) {
            completed[cell] = AdvanceObjective(model, cell, player);
        }
    }

    const auto isCompleted = [&](GridPos cell) { return completed[cell]; };
    // all_of is true for an empty list, so without the first test a side with no required
    // objectives would win at once.
    if (required.empty() || !std::all_of(required.begin(), required.end(), isCompleted)) {
        return false;
    }
    model.EndMission(fmt::format("Spieler {} gewinnt – alle Missionsziele erfüllt!", PlayerNumber(player)));
    return true;
}

} // namespace zentara::rules
