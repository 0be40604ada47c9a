/*
 * Answers questions about the running match from the board, the two mission runtimes and the
 * options, and keeps its counters and pending officer news. Trapped units are sorted out first, so
 * that the search for a side's possible actions passes over them. Officer news gathers in one
 * pending text, a line for each message, until the turn flow takes it.
 */
#include "match/MatchState.h"

#include "core/Localization.h"
#include "core/Math.h"
#include "core/Text.h"
#include "rules/Movement.h"
#include "rules/TurnEnd.h"

namespace zentara::match {

using namespace rules;

namespace {

constexpr float LowSkill = 0.18f;
constexpr float MediumSkill = 0.5f;
constexpr float HardSkill = 0.9f;
constexpr float UnskilledRating = 100;
constexpr float MasterRating = 2400;

/// A saved match may hold any count.
void Count(int& counter) {
    // A restored count may already be at the limit of int, where a plain increment would overflow.
    counter = core::SaturatingAdd(counter, 1);
}

} // namespace

void MatchStatistics::RecordDirectHit(Player side) {
    Count(Of(side).shots);
    Count(Of(side).hits);
}

void MatchStatistics::RecordLoss(Player side) {
    Count(Of(side).losses);
}

bool MatchState::IsTrapped(GridPos cell) const {
    return model.HoldsUnitOf(cell, Player::P1) &&
           (chapterOneMission.IsLocked(cell) || genericMission.IsLocked(cell, model));
}

bool MatchState::CanAnyUnitAct(Player side) const {
    return model.Cells().Any([&](GridPos cell) {
        if (!model.HoldsUnitOf(cell, side) || IsTrapped(cell))
            return false;
        // Once a unit ability has been used this turn, a unit counts only if it has a legal
        // target.
        const bool mayUseOfficers = !model.UnitAbilityUsedThisTurn();
        return (mayUseOfficers && CanTakeTheTurn(model, cell)) || !LegalTargets(model, cell).empty();
    });
}

std::optional<GridPos> MatchState::TryGetBoardDetail() const {
    // A selected cell outside the board gives nothing; the inspected cell is not tried in its
    // place.
    const auto cell = interaction.selected ? interaction.selected : interaction.inspectedCell;
    return cell && model.IsInside(*cell) ? cell : std::nullopt;
}

float MatchState::CurrentBotSkill() const {
    // A rating of 1250 lies halfway from 100 to 2400 and gives 0.5, the same as medium skill. A
    // rating of 0 or less falls through to the difficulty.
    if (fallback.quickMatchBotActive && fallback.quickMatchBotRating > 0)
        return core::SmoothStep(
            0, 1, core::InverseLerp(UnskilledRating, MasterRating, static_cast<float>(fallback.quickMatchBotRating)));
    switch (options.aiDifficulty) {
    case AiDifficulty::Low: return LowSkill;
    case AiDifficulty::Hard: return HardSkill;
    default: return MediumSkill;
    }
}

void MatchState::AppendPendingOfficerStatus(std::string_view message) {
    if (core::IsBlank(message))
        return;
    if (!pendingOfficerStatus.empty())
        pendingOfficerStatus += '\n';
    pendingOfficerStatus += message;
}

void MatchState::QueueOfficerRetreatStatus(const UnitPtr& unit) {
    if (!unit || !unit->IsOfficer())
        return;
    const OfficerUnitSettings& officer = *unit->Officer;
    const std::string words = T(officer.RetreatStatusGerman, officer.RetreatStatusEnglish);
    // Parting words that are blank in the current language are replaced by a sentence with the
    // officer's name.
    AppendPendingOfficerStatus(core::IsBlank(words) ? officer.DisplayName + T(" zieht sich aus der Mission zurück.",
                                                                              " withdraws from the mission.")
                                                    : words);
}

} // namespace zentara::match
