/*
 * Drives a match from one finished action to the next turn. Finishing a turn checks the objectives
 * for the side that acted, ends the turn through the gateway, skips a frozen side, gathers officer
 * news, advances the missions, and then shows victory or opens the next turn. Attacks, drops and
 * Talia's retreat lead into that path, unless a player still has to choose a cell. An online guest
 * only sends its request to end the turn. News collected on the way waits in the pending text
 * until the next turn opens.
 */
#include "match/TurnFlow.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "match/ActionGateway.h"
#include "match/MatchAutosave.h"
#include "match/MatchEnding.h"
#include "match/MatchLinks.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "rules/AllianceOfficers.h"
#include "rules/Factories.h"
#include "rules/MoveSearch.h"
#include "rules/Movement.h"
#include "rules/Names.h"
#include "rules/TurnEnd.h"
#include "rules/Victory.h"

#include <utility>

namespace zentara::match {

using namespace rules;

namespace {

/// The leftmost cell of the lowest row to which she may go.
std::optional<GridPos> FindTaliaRetreat(const ZentarisModel& model, GridPos origin, const UnitPtr& talia) {
    std::optional<GridPos> found;
    for (const GridPos cell : model.Cells()) {
        // The comparison is strict, so the first valid cell found in a row stays. The row is
        // compared first, which spares the rule check for cells that could not win.
        if ((!found || cell.Row > found->Row) && IsValidTaliaRetreat(model, origin, cell, talia))
            found = cell;
    }
    return found;
}

/// Closing a factory's popup ends a turn without moves, so a side that can open one is not stranded.
bool IsStranded(const MatchState& state, Player side) {
    // A factory counts only while its cell is empty.
    const ZentarisModel& model = state.model;
    return !state.CanAnyUnitAct(side) &&
           !model.Cells().Any([&](GridPos cell) { return !model.Board[cell] && CanOrderFactory(model, cell, side); });
}

} // namespace

void TurnFlow::FinishTurn() {
    // Selection, target mode and choice belong to the action just done and must not reach into the
    // next turn.
    ResetInteraction();
    if (gateway_.IsOnlineGuest()) {
        gateway_.EndTurn(); // all that follows happens on the host
        return;
    }
    // This has to come before the turn ends, because the objectives are judged for the side that
    // is still to move.
    if (CheckObjectives())
        return;

    const bool turnEnded = gateway_.EndTurn().Success;
    // Skipping comes before the missions advance, so they see the side that will really play. It
    // also comes before the news, so that the notice of the skip stands first in the pending text.
    SkipFrozenSide();
    CollectOfficerNews();
    if (AdvanceMissions())
        return;
    // A refused end leaves the same side to move, which would be passed again and again.
    if (turnEnded && MustPass())
        return FinishTurn();

    if (state_.model.GameOver())
        ending_.ShowVictory();
    else
        OpenNextTurn();
    autosave_.SaveActiveMatch();
}

void TurnFlow::ContinueAfterUnitAbility() {
    ResetInteraction();
    // The search knows nothing of trapped units.
    const Player side = state_.model.Turn();
    // Both tests are needed: a move found by the search may belong to a trapped unit, which the
    // second test leaves out. If either fails, the turn ends without a further action.
    if (!TryFindBestMove(state_.model, side, random_) || !state_.CanAnyUnitAct(side))
        return FinishTurn();
    // This is added to the ability's result, giving for example "Target marked: −1 DEF for 2
    // rounds. Move or attack with another unit."
    state_.status +=
        core::TextPair::Format(" Andere Einheit bewegen oder angreifen.", " Move or attack with another unit.");
    // The same side moves again, so a computer needs a new time for its next action.
    ScheduleComputer();
    autosave_.SaveActiveMatch();
}

// Returns true once the attack is under way, which includes a request still pending; false means
// that it was refused.
bool TurnFlow::Attack(GridPos from, GridPos to) {
    if (!state_.options.arenaOn || !links_.duel)
        return ResolveDirectCombatWithStatistics(from, to);

    // Offline duels start with seed 0. Online, the seed comes with the gateway's answer, so the
    // arena cannot open before a success.
    int seed = 0;
    if (state_.online.onlineMatch) {
        const MatchActionResult result = gateway_.Execute(MatchActionType::BeginArenaCombat, from, to);
        if (!result.Success)
            return result.Pending;
        seed = result.ArenaSeed;
    }
    links_.duel->StartArena(from, to, seed);
    return true;
}

void TurnFlow::BeginAircraftDrop(GridPos aircraft) {
    // With no field to drop on, a target mode could not be completed, so the turn ends at once.
    if (!TryFindDropField(state_.model, aircraft))
        return FinishTurn();
    state_.interaction.Select(aircraft);
    state_.interaction.target = {TargetKind::AircraftDrop, state_.model.UnitAt(aircraft), aircraft};
    state_.status = core::TextPair::Format("Absetzpunkt erreicht – grünes Nachbarfeld für eine Frachteinheit wählen.",
                                           "Drop point reached – choose a green adjacent tile for one cargo unit.");
}

// Returns true while a player still has to choose the cell, which tells the caller to leave the
// turn open. False lets the caller finish the turn, whether there is no refuge or the computer has
// already retreated.
bool TurnFlow::BeginTaliaRetreat(const UnitPtr& talia) {
    const auto origin = state_.model.TryFindUnitPosition(talia);
    const auto refuge = origin ? FindTaliaRetreat(state_.model, *origin, talia) : std::nullopt;
    if (!refuge)
        return false;

    // The computer takes the cell found above and needs no target mode.
    if (state_.options.versusComputer && talia->Owner == Player::P2) {
        gateway_.ExecuteOfficerAction(OfficerAbilityType::TaliaRetreat, *origin, refuge);
        return false;
    }
    // On the host, P2's choice belongs to the guest. The host publishes that it is needed and
    // leaves its own interaction alone.
    if (gateway_.IsOnlineHost() && talia->Owner == Player::P2) {
        gateway_.PublishIfHost({.Success = true, .UnitId = talia->UnitId, .RequiresTaliaRetreat = true});
        return true;
    }
    state_.interaction.selected.reset();
    state_.interaction.target = {TargetKind::TaliaRetreat, talia, *origin};
    state_.status = core::TextPair::Format(
        "TALIA-RÜCKZUG: Freies Feld bis zu 3 Felder entfernt wählen oder Talia anklicken, um zu bleiben.",
        "TALIA RETREAT: Choose a free tile up to 3 tiles away or click Talia to stay.");
    autosave_.SaveActiveMatch();
    return true;
}

std::string TurnFlow::ReportAirStrike(const AirStrikeResolution& strike) {
    state_.statistics.RecordDirectHit(strike.Attacker);
    // The loss goes to the target's owner, whereas the shot above goes to the attacker.
    if (strike.TargetDefeated)
        state_.statistics.RecordLoss(strike.Target->Owner);
    if (!strike.TargetEvaded)
        links_.sounds.PlayExplosion(strike.Target->Type);
    return AirStrikeReport(strike);
}

void TurnFlow::CollectOfficerRetreats() {
    // Each call takes one officer out of the model, and the loop runs until none is left, so no
    // farewell is queued twice.
    while (const UnitPtr officer = state_.model.TryConsumeTimedOfficerRetreat())
        state_.QueueOfficerRetreatStatus(officer);
}

void TurnFlow::PlayMovementConfirmation(const UnitPtr& unit) {
    // The first mission is long enough to want a new line each round.
    if (unit)
        links_.sounds.PlayMovementConfirmation(*unit, state_.chapterOneMission.Active() ? state_.model.Round() : 0);
}

void TurnFlow::ScheduleComputer() {
    // On a person's turn the time already set is left as it is.
    if (state_.IsComputersTurn())
        state_.aiMoveAt = clock_.GameTime() + ComputerPauseSeconds;
}

void TurnFlow::ResetInteraction() {
    state_.interaction = {};
    links_.stage.ReleaseBoardPointer();
}

bool TurnFlow::ResolveDirectCombatWithStatistics(GridPos from, GridPos to) {
    // Both units are taken from the board before the attack, since a defeat or a retreat may
    // change the cells. Their owners are still needed afterwards for the statistics.
    const UnitPtr attacker = state_.model.Board[from];
    const UnitPtr defender = state_.model.Board[to];
    links_.sounds.PlayShot(attacker->Type);
    const MatchActionResult result = gateway_.Execute(MatchActionType::StrategicAttack, from, to);
    // A refused or pending attack counts no shots and ends no turn.
    if (!result.Success)
        return result.Pending;

    MatchStatistics& statistics = state_.statistics;
    // With return fire and a second attack, the attacker gains two shots and two hits and the
    // defender one of each.
    statistics.RecordDirectHit(attacker->Owner);
    if (result.DefenderReturnedFire)
        statistics.RecordDirectHit(defender->Owner);
    if (result.SecondAttack)
        statistics.RecordDirectHit(attacker->Owner);
    if (result.AttackerDefeated)
        statistics.RecordLoss(attacker->Owner);
    if (result.DefenderDefeated)
        statistics.RecordLoss(defender->Owner);
    for (const UnitPtr& fighter : {attacker, defender}) {
        if (fighter->OfficerRetreated)
            state_.QueueOfficerRetreatStatus(fighter);
    }

    // The turn ends here unless Talia's retreat is waiting for a choice; in that case it ends once
    // the retreat is carried out.
    if (!result.RequiresTaliaRetreat || !BeginTaliaRetreat(attacker))
        FinishTurn();
    return true;
}

bool TurnFlow::CheckObjectives() {
    ZentarisModel& model = state_.model;
    // The chapter one mission decides by its own state, and the special victory check below is not
    // run.
    if (state_.chapterOneMission.Active()) {
        state_.chapterOneMission.ResolveAfterAction(model);
        if (state_.chapterOneMission.State().Ended)
            ending_.CompleteChapterOneMission();
        return state_.chapterOneMission.State().Ended;
    }

    const Player side = model.Turn();
    missions::GenericMissionRuntime& mission = state_.genericMission;
    mission.ResolveBeforeObjectiveCheck(model, side);
    // The mission gets its say before and after this check, and the predicate tells the check
    // which objectives the mission manages itself.
    const bool isDecided = CheckSpecialVictory(
        model, side, [&](const SpecialTileSettings& objective) { return mission.ManagesObjective(objective); });
    mission.ResolveAfterObjectiveCheck(model, side);
    if (isDecided) {
        // A decided match returns before the turn is ended, so the host publishes the result here.
        gateway_.PublishIfHost({.Success = true});
        ending_.ShowVictory();
    }
    return isDecided;
}

bool TurnFlow::AdvanceMissions() {
    state_.genericMission.ProcessRound(state_.model);
    // A chapter one round begins only when P1 is to move, so P2's half of the round does not count
    // as a new one.
    if (!state_.chapterOneMission.Active() || state_.model.Turn() != Player::P1)
        return false;
    state_.chapterOneMission.BeginPlayerRound(state_.model);
    if (state_.chapterOneMission.State().Ended)
        ending_.CompleteChapterOneMission();
    return state_.chapterOneMission.State().Ended;
}

void TurnFlow::SkipFrozenSide() {
    // The side is kept because the message must name the one that is skipped, and ending its turn
    // changes who is to move.
    const Player side = state_.model.Turn();
    if (state_.model.GameOver() || !ShouldSkipFrozenTurn(state_.model, side))
        return;
    state_.AppendPendingOfficerStatus(T("Spieler {0} setzt wegen Nyx Vars Freeze aus.",
                                        "Player {0} skips the turn due to Nyx Var's freeze.", PlayerNumber(side)));
    gateway_.EndTurn();
}

void TurnFlow::CollectOfficerNews() {
    // Arrivals, strikes and retreats are drained in this order, which is also the order of their
    // lines. Reporting a strike counts it in the statistics as well, so each may be consumed only
    // once.
    while (const UnitPtr officer = state_.model.TryConsumeTimedOfficerArrival())
        state_.AppendPendingOfficerStatus(UnitDisplayName(officer) +
                                          T(" betritt das Schlachtfeld.", " enters the battlefield."));
    while (const auto strike = state_.model.TryConsumeAirStrike())
        state_.AppendPendingOfficerStatus(ReportAirStrike(*strike));
    CollectOfficerRetreats();
}

// There is no button to pass, and the rules do not end every match for want of a move: a player may be left with only
// the HQ, with trapped or frozen units, or waiting for an officer. Two stranded players would pass for ever.
bool TurnFlow::MustPass() const {
    const Player side = state_.model.Turn();
    // The computer's own turn is left to its scheduled action. Against the computer one stranded
    // side is enough to pass; between two people the opponent must be able to do something.
    return !state_.model.GameOver() && !state_.IsComputersTurn() && IsStranded(state_, side) &&
           (state_.options.versusComputer || !IsStranded(state_, Opponent(side)));
}

void TurnFlow::OpenNextTurn() {
    if (state_.chapterOneMission.Active())
        state_.status = state_.chapterOneMission.Status();
    else
        state_.status = TurnStatus(state_);
    // Later texts win: officer news replaces the turn line, and mission notices replace both. The
    // exchange empties the pending text, so the news is not shown again next turn.
    if (!state_.pendingOfficerStatus.empty())
        state_.status = std::exchange(state_.pendingOfficerStatus, {});
    ApplyGenericMissionNotices(state_, links_.storyNames);
    // The computer's factories get their orders before its first action is scheduled.
    if (state_.IsComputersTurn())
        QueueConfiguredFactories(state_.model, Player::P2);
    ScheduleComputer();
}

} // namespace zentara::match
