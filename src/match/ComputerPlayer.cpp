/*
 * Chooses and carries out the computer's action once its scheduled time has come. A random draw
 * weighted by skill decides between a plain move and the full repertoire. The repertoire tries
 * officers first, then scores the moves, then tries unit abilities, Elara's deployment and a
 * blitzkrieg before it falls back on the chosen move. Actions go through the gateway, attacks
 * through TurnFlow, and a refused attempt lets the search go on to the next option. The order of
 * the attempts is the order of priority, and it also fixes the order of the random draws.
 */
#include "match/ComputerPlayer.h"

#include "core/Localization.h"
#include "core/Random.h"
#include "match/Abilities.h"
#include "match/ActionGateway.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "match/TurnFlow.h"
#include "rules/AllianceOfficers.h"
#include "rules/DiduriziOfficers.h"
#include "rules/Movement.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerGates.h"
#include "rules/SteadyBoard.h"
#include "rules/StrategicTargets.h"
#include "rules/UnitAbilities.h"
#include "rules/UnitRules.h"

namespace zentara::match {

using namespace rules;

namespace {

constexpr Player Side = Player::P2;

// The chance that a turn considers abilities at all.
constexpr float RepertoireBaseChance = 0.22f;
// Multiplied by the skill and added to the base: skill 0 gives 22 %, skill 0.5 gives 59 % and
// skill 1 gives 96 %.
constexpr float RepertoireChancePerSkill = 0.74f;

// A rush must beat the chosen move by more than this: against a move of 10, a rush of 15 is not
// enough but 16 is.
constexpr float BlitzkriegMargin = 5;
constexpr float ScoreThatOutranksTakeover = 100;
constexpr float LikelyTakeoverChance = 0.25f;
constexpr float LikelyTakeoverBonus = 4;
constexpr int FortifyDistance = 3;

/// The first cell with the greatest value above 0.
template <class Value>
std::optional<GridPos> BestCell(const ZentarisModel& model, Value valueOf) {
    const SteadyBoard steady(model);
    std::optional<GridPos> best;
    float bestValue = 0;
    for (const GridPos cell : model.Cells()) {
        // The comparison is strict, so values of 0, 3 and 3 yield the second cell. If nothing
        // exceeds 0 the result is empty, which callers read as no target.
        if (const auto value = static_cast<float>(valueOf(cell)); value > bestValue) {
            best = cell;
            bestValue = value;
        }
    }
    return best;
}

// Ranks facilities for a takeover. A jump gate starts low but can pass a factory: a strategic
// value of 13 makes 25 against 24.
int FacilityValue(const ZentarisModel& model, GridPos cell) {
    switch (model.Specials[cell]) {
    case SpecialTileType::Factory: return 24;
    case SpecialTileType::LandingZone: return 22;
    case SpecialTileType::Recruitment: return 20;
    case SpecialTileType::Hospital: return 14;
    case SpecialTileType::SupplyCrate: return 12;
    case SpecialTileType::JumpGate: return 12 + CassianGateStrategicValue(model, cell, Side);
    default: return 0;
    }
}

float TakeoverScore(const ZentarisModel& model, GridPos mara, GridPos cell) {
    // The chance does not scale the score. It only rules out hopeless cells and adds the bonus
    // from 25 % upwards, so a landing zone at 30 % scores 26 and at 20 % scores 22.
    const float chance = MaraTakeoverChance(model, mara, cell, model.Board[mara]);
    if (chance <= 0)
        return 0;
    const float bonus = chance >= LikelyTakeoverChance ? LikelyTakeoverBonus : 0;
    // Anything but a regular Alliance unit is valued as a facility, by the special on its cell.
    if (!IsRegularAllianceUnit(model.Board[cell]))
        return FacilityValue(model, cell) + bonus;
    const UnitStats stats = UnitRules::For(model.Board[cell]);
    // Attack weighs most: 10 Hp, 4 attack and 3 defence make 10 + 12 + 6 = 28 before the bonus.
    // The Hp comes from the unit's stats, not from what it has left.
    return stats.Hp + 3 * stats.Attack + 2 * stats.Defence + bonus;
}

UnitAbilityType PreferredAbility(const UnitState& unit) {
    if (unit.Type != UnitType::Mech)
        return UnitAbilityFor(unit.Type);
    // A Mech shields itself at half its Hp or less: with 20 in its stats, 10 left means Shield and
    // 11 means Melee. Doubling the left side avoids a rounded half.
    return unit.Hp * 2 <= UnitRules::For(unit).Hp ? UnitAbilityType::Shield : UnitAbilityType::Melee;
}

bool IsEnemyNear(const ZentarisModel& model, GridPos centre) {
    return model.CellsAround(centre, FortifyDistance).Any([&](GridPos cell) {
        // Narrows the surrounding cells to true walking distance: two rows and one column away
        // counts as 3 and passes, two and two counts as 4 and does not.
        return Manhattan(centre, cell) <= FortifyDistance && model.HoldsUnitOf(cell, Opponent(Side));
    });
}

std::optional<GridPos> NearestAbilityTarget(const ZentarisModel& model, GridPos from, UnitAbilityType ability) {
    // BestCell looks for the greatest value, so distance is turned round: on an 8 by 8 board a
    // target 2 away scores 14 and one 5 away scores 11. No distance on the board reaches this sum,
    // so a valid target stays above 0.
    const int beyondTheBoard = model.Rows() + model.Columns();
    return BestCell(model, [&](GridPos cell) {
        return IsValidUnitAbilityTarget(model, from, cell, model.Board[from], ability)
                   ? beyondTheBoard - Manhattan(from, cell)
                   : 0;
    });
}

} // namespace

void ComputerPlayer::ActIfDue(double gameTime) {
    if (!state_.aiMoveAt || gameTime < *state_.aiMoveAt)
        return;
    // Cleared before acting, so that a new time set during the move is not wiped out afterwards.
    state_.aiMoveAt.reset();
    PerformAiMove();
}

void ComputerPlayer::PerformAiMove() {
    // Time passes between scheduling and acting, so the turn is checked again here.
    if (state_.model.GameOver() || state_.model.Turn() != Side)
        return;
    const float skill = state_.CurrentBotSkill();
    if (random_.Value() < skill * RepertoireChancePerSkill + RepertoireBaseChance)
        PlayFullRepertoire(skill);
    else
        CarryOut(TryFindAiMove(state_.model, Side, skill, random_));
}

void ComputerPlayer::PlayFullRepertoire(float skill) {
    // Mara's check and the move search look at the same board, so it is scored once for both.
    std::optional<LegalMoves> moves;
    // Once a unit ability has been used this turn, the officer actions, Elara and the blitzkrieg
    // are all passed over.
    const bool officersMayAct = !state_.model.UnitAbilityUsedThisTurn();
    if (officersMayAct && (TryPerformNyxAiAction() || TryPerformVarekAiAction() || TryPerformCassianAiAction() ||
                           TryPerformMaraAiAction(moves)))
        return turns_.FinishTurn();

    // Still empty only when officers may not act; otherwise Mara's check has filled it, even if
    // there is no Mara on the board.
    if (!moves)
        moves.emplace(state_.model, Side);
    // Picked before the abilities are tried, although a successful one discards it. The blitzkrieg
    // needs its score for comparison.
    const auto move = moves->Pick(skill, random_);
    // A unit ability does not end the turn by itself; TurnFlow decides how it goes on.
    if (TryPerformUnitAbilityAiAction())
        turns_.ContinueAfterUnitAbility();
    else if (officersMayAct && (TryDeployElara() || TryBlitzkriegInsteadOf(move)))
        turns_.FinishTurn();
    else
        CarryOut(move);
}

// The turn ends whatever is refused, so that the computer can never stall a match.
void ComputerPlayer::CarryOut(const std::optional<MoveChoice>& move) {
    if (move && state_.model.HoldsUnitOf(move->To, Opponent(Side))) {
        // An accepted attack leaves the end of the turn to TurnFlow, so FinishTurn must not
        // follow. A refused one falls through to it.
        if (turns_.Attack(move->From, move->To))
            return;
    } else if (move) {
        const MatchActionResult result = gateway_.Execute(MatchActionType::MoveUnit, move->From, move->To);
        // The drop is looked for from where the aircraft ended up. Without a suitable field
        // nothing is unloaded and the turn still ends.
        if (const auto field =
                result.RequiresAircraftDrop ? TryFindDropField(state_.model, result.FinalPosition()) : std::nullopt)
            gateway_.Execute(MatchActionType::UnloadAircraft, result.FinalPosition(), field);
    }
    turns_.FinishTurn();
}

bool ComputerPlayer::TryPerformNyxAiAction() {
    for (const GridPos nyx : CellsOfOwnOfficer(OfficerCatalog::NyxVar)) {
        // Freezing is preferred; ghosts are tried only when the freeze is refused. The rules judge
        // whether either is possible, so there is no check here.
        if (TryOfficerAction(OfficerAbilityType::NyxFreeze, nyx) ||
            TryOfficerAction(OfficerAbilityType::NyxGhosts, nyx))
            return true;
    }
    return false;
}

bool ComputerPlayer::TryPerformVarekAiAction() {
    for (const GridPos varek : CellsOfOwnOfficer(OfficerCatalog::VarekThorne)) {
        if (TryOfficerAction(OfficerAbilityType::VarekArtillery, varek))
            return true;
    }
    return false;
}

bool ComputerPlayer::TryPerformCassianAiAction() {
    const ZentarisModel& model = state_.model;
    for (const GridPos origin : CellsOfOwnOfficer(OfficerCatalog::CassianVeyr)) {
        const UnitPtr cassian = model.Board[origin];
        const auto bestGateFor = [&](Player player) {
            return BestCell(model, [&](GridPos gate) {
                // Gates already open to Player2 are left out, so Cassian neither captures nor
                // destroys one that serves his own side.
                const bool isContested = CanCassianAffectGate(model, origin, gate, cassian) &&
                                         model.GetSpecialSettings(gate).Access != SpecialFactionAccess::Player2;
                return isContested ? CassianGateStrategicValue(model, gate, player) : 0;
            });
        };
        const auto tryOn = [&](OfficerAbilityType ability, std::optional<GridPos> target) {
            // Without a target the action is never sent, and the next option gets its turn.
            return target && TryOfficerAction(ability, origin, target);
        };
        const auto conversionChance = [&](GridPos cell) {
            return CassianConversionChance(model, origin, cell, cassian);
        };

        // Capturing looks for the gate worth most to the computer, destroying for the one worth
        // most to the opponent. Only when both fail does he try to convert the unit with the best
        // chance.
        if (tryOn(OfficerAbilityType::CassianCaptureGate, bestGateFor(Side)) ||
            tryOn(OfficerAbilityType::CassianDestroyGate, bestGateFor(Opponent(Side))) ||
            tryOn(OfficerAbilityType::CassianConvertUnit, BestCell(model, conversionChance)))
            return true;
    }
    return false;
}

bool ComputerPlayer::TryPerformMaraAiAction(std::optional<LegalMoves>& moves) {
    const ZentarisModel& model = state_.model;
    // The strong move is looked for first, with or without a Mara on the board, so that the random draws of a turn
    // do not depend on who is on it.
    moves.emplace(model, Side);
    const auto bestMove = moves->Best(random_);
    // A move scoring 100 or more is not given up for a takeover. The scored moves stay in `moves`
    // for the caller.
    if (bestMove && bestMove->Score >= ScoreThatOutranksTakeover)
        return false;

    for (const GridPos mara : CellsOfOwnOfficer(OfficerCatalog::MaraVex)) {
        const auto target = BestCell(model, [&](GridPos cell) { return TakeoverScore(model, mara, cell); });
        if (!target)
            continue;
        // Read before the action, because a takeover can change what the cell holds.
        const std::string name = TakeoverTargetName(model, *target);
        const MatchActionResult result = gateway_.ExecuteOfficerAction(OfficerAbilityType::MaraTakeover, mara, target);
        if (!result.Success)
            continue;
        // The attempt has been made, so moves scored on the earlier board no longer apply. Success
        // means that it was carried out; Outcome tells whether the target was won.
        moves.reset();
        if (result.Outcome)
            state_.AppendPendingOfficerStatus(T("Mara Vex übernimmt {0} für das Didurizi ({1} %).",
                                                "Mara Vex takes over {0} for the Didurizi ({1}%).", name,
                                                result.ChancePercent));
        else
            state_.AppendPendingOfficerStatus(T("Mara Vex scheitert bei der Übernahme von {0} ({1} %).",
                                                "Mara Vex fails to take over {0} ({1}%).", name, result.ChancePercent));
        return true;
    }
    return false;
}

bool ComputerPlayer::TryPerformUnitAbilityAiAction() {
    const ZentarisModel& model = state_.model;
    for (const GridPos cell : model.Cells()) {
        const UnitPtr unit = model.Board[cell];
        if (!unit || unit->Owner != Side || unit->IsOfficer() || !IsUnitAbilityReady(model, unit))
            continue;
        const UnitAbilityType ability = PreferredAbility(*unit);
        // An ability that acts at once needs no target; the others get the nearest valid one.
        const auto target = ActsAtOnce(ability) ? std::nullopt : NearestAbilityTarget(model, cell, ability);
        // Fortify is worth it only with an enemy within three steps. Other immediate abilities
        // always are, and targeted ones need a target.
        const bool isWorthIt =
            ability == UnitAbilityType::Fortify ? IsEnemyNear(model, cell) : ActsAtOnce(ability) || target;
        if (!isWorthIt)
            continue;
        // A refusal moves on to the next unit; the first success ends the search, so one call
        // performs at most one ability.
        if (const MatchActionResult result = gateway_.ExecuteUnitAction(ability, cell, target); result.Success) {
            state_.status = UnitAbilityResult(ability, result.AffectedCount);
            return true;
        }
    }
    return false;
}

bool ComputerPlayer::TryDeployElara() {
    const auto elara = TryFindDeployableElara(state_.model, Side);
    if (elara)
        TryOfficerAction(OfficerAbilityType::DeployElaraInfantry, *elara);
    return elara.has_value();
}

bool ComputerPlayer::TryBlitzkriegInsteadOf(const std::optional<MoveChoice>& move) {
    const auto rush = TryFindBestKaelBlitzkriegMove(state_.model, Side, random_);
    // With no move at hand any rush will do. The action is sent only after the comparison, and a
    // refusal returns false so that the caller carries out the move instead.
    return rush && (!move || rush->Score > move->Score + BlitzkriegMargin) &&
           TryOfficerAction(OfficerAbilityType::KaelBlitzkrieg, rush->From, rush->To);
}

bool ComputerPlayer::TryOfficerAction(OfficerAbilityType ability, GridPos officer, std::optional<GridPos> target) {
    return gateway_.ExecuteOfficerAction(ability, officer, target).Success;
}

// Returns a finished list, so callers can act on the board while they go through it. The officer
// test comes before the owner is read, since a cell may be empty.
std::vector<GridPos> ComputerPlayer::CellsOfOwnOfficer(std::string_view officerId) const {
    const ZentarisModel& model = state_.model;
    return model.Cells().Where(
        [&](GridPos cell) { return IsOfficer(model.Board[cell], officerId) && model.Board[cell]->Owner == Side; });
}

} // namespace zentara::match
