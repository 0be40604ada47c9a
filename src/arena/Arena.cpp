/*
 * Takes a duel from the board to its result and back. StartArena builds the bout, UpdateArena
 * counts it down and then fights it frame by frame, and EndArena writes the result and passes
 * control to the turn logic. The bout outlives its end so that it can still be drawn, which is why
 * IsRunning, and not the mere presence of a bout, guards the work. Online, both devices simulate
 * the fight from exchanged input, while the host publishes its state and the guest applies it.
 */
#include "arena/Arena.h"

#include "arena/DuelResult.h"
#include "assets/ArenaArt.h"
#include "core/Clock.h"
#include "core/Localization.h"
#include "match/Match.h"
#include "rules/AllianceOfficers.h"
#include "rules/UnitEffects.h"
#include "ui/Navigation.h"

#include <utility>

namespace zentara::arena {

using namespace rules;

void Arena::StartArena(GridPos from, GridPos to, int seed) {
    const match::MatchState& state = match_.state;
    const ZentarisModel& model = state.model;
    const UnitPtr& attacker = model.UnitAt(from);
    const UnitPtr& defender = model.UnitAt(to);
    if (!attacker || !defender || attacker->Owner == defender->Owner)
        return;

    // Saved while the board is still shown, so that a restart resumes the match before the duel.
    match_.autosave.SaveActiveMatch();
    match_.links.stage.ReleaseBoardPointer();

    DuelSetup setup{.combatants = {CombatantOn(model, from), CombatantOn(model, to)},
                    .startedAt = clock_.GameTime(),
                    .seed = seed,
                    .decides = !match_.gateway.IsOnlineGuest()};
    // Reading the order also clears it, so it is spent once the duel starts, whatever the outcome.
    // The save above was made while it was still set.
    setup.combatants.attacker.breachingOrder = std::exchange(attacker->JarekBreachingOrder, false);
    // The computer plays whichever side P1 does not: if P1 attacks, the defender gets the skill.
    // In other matches neither side is given one here.
    if (state.options.versusComputer && !IsOnline())
        setup.computerSkill[attacker->Owner == Player::P1 ? Side::Defender : Side::Attacker] = state.CurrentBotSkill();

    const std::string_view backdrop = assets::ArenaBackdropName(model.Terrain[to], model.TerrainTiles[to]);
    // Without this reset IsRunning would stay false after an earlier duel. The screen is switched
    // last, so the arena counts as running only once the new bout is in place.
    hasEnded_ = false;
    bout_.emplace(
        Bout{.duel = Duel(setup, random_),
             .cells = {from, to},
             .backdrop = backdrop,
             .prototypeWinterArenaActive = usePrototypeArenaSoldiers && backdrop == assets::WinterArenaBackdrop,
             .lastUnpausedAt = setup.startedAt});
    navigation_.Show(ui::ScreenMode::Arena);
}

void Arena::ReceiveOnlineArenaInput(Player sender, const ArenaInputMessage& input) {
    if (!IsOnline() || !IsRunning() || IsFrozen() || sender == match_.state.LocalPlayer())
        return;
    bout_->remoteInput.Receive(input, clock_.UnscaledTime());
    // Only the host acts on a retreat, and only when it comes from the attacker's owner. This is
    // where a request sent by the guest's RequestRetreat arrives.
    if (input.Retreat && match_.gateway.IsOnlineHost() && sender == OwnerOf(Side::Attacker))
        RetreatArena();
}

// Overwrites the guest's own simulation with the host's state; on the host or offline the message
// is ignored.
void Arena::ApplyOnlineArenaState(const ArenaStateMessage& state) {
    if (IsRunning() && match_.gateway.IsOnlineGuest())
        ApplyArenaState(bout_->duel.State(), state);
}

bool Arena::IsRunning() const {
    return bout_ && !hasEnded_ && navigation_.IsShowing(ui::ScreenMode::Arena);
}

bool Arena::IsSteeredHere(Side side) const {
    return IsSharedDevice() || OwnerOf(side) == match_.state.LocalPlayer();
}

bool Arena::IsSharedDevice() const {
    return !IsOnline() && !match_.state.options.versusComputer;
}

bool Arena::FightsThisFrame() const {
    return IsRunning() && !IsFrozen() && !bout_->paused && bout_->HasFightBegun();
}

void Arena::UpdateArena(const LocalControls& controls) {
    if (!IsRunning() || IsFrozen() || bout_->paused)
        return;
    if (!bout_->countdownStartedAt)
        BeginCountdown();
    // Read before the countdown is reduced, so the frame that uses up the delay does not fight
    // yet. With 0.01 s of delay left and a frame of 0.016 s, fighting starts in the next frame.
    const bool fights = FightsThisFrame();
    RunDown(bout_->countdownRemaining, clock_.DeltaTime());
    // Not reached while paused or frozen, so it keeps the time of the last frame that counted.
    bout_->lastUnpausedAt = clock_.GameTime();
    if (fights)
        Fight(controls);
}

bool Arena::TogglePause() {
    // TakesCommands does not look at the pause itself, so the same call can also resume.
    if (!TakesCommands())
        return false;
    bout_->paused = !bout_->paused;
    return true;
}

bool Arena::RequestRetreat() {
    if (!TakesCommands() || !IsSteeredHere(Side::Attacker))
        return false;
    // A guest only asks for the retreat and keeps fighting until the duel ends; elsewhere it takes
    // effect at once.
    if (!match_.gateway.IsOnlineGuest())
        RetreatArena();
    else if (peer_)
        peer_->SendArenaInput({.Retreat = true});
    return true;
}

bool Arena::IsOnline() const {
    return match_.state.online.onlineMatch;
}

bool Arena::IsFrozen() const {
    return IsOnline() && peer_ && peer_->IsOpponentDeparturePending();
}

bool Arena::TakesCommands() const {
    return IsRunning() && !IsFrozen() && bout_->HasFightBegun();
}

// Needs a bout, so callers check IsRunning first or work on a duel that is just ending.
Player Arena::OwnerOf(Side side) const {
    return bout_->duel.State().fighters[side].Unit().Owner;
}

// The countdown runs down by the whole of the first frame that counts it, so it starts where the frame before ended:
// where the arena first showed, as it takes no input before. Online, each device counts both fighters from its own
// countdown, as it counts the rest of the fight: no time is taken from the peer's messages, which a pause or the relay
// may hold back.
void Arena::BeginCountdown() {
    Bout& bout = *bout_;
    bout.countdownStartedAt = clock_.PreviousGameTime();
    bout.duel.CountSpecialsFrom(*bout.countdownStartedAt);
}

void Arena::Fight(const LocalControls& controls) {
    if (controls.retreat)
        RequestRetreat();
    // The retreat may have ended the duel already. Going on would simulate a finished bout and run
    // EndArena a second time.
    if (!IsRunning())
        return;

    BySide<FighterInput> inputs = controls.inputs;
    if (IsOnline())
        ExchangeInput(inputs);
    // A send that fails ends the session, and the duel with it.
    if (!IsRunning())
        return;

    Simulate(inputs);
    // An outcome already set before the frame's simulation also leads here, as Simulate then takes
    // no step.
    if (bout_->duel.State().outcome)
        EndArena();
    else if (peer_ && match_.gateway.IsOnlineHost())
        peer_->PublishArenaState(CaptureArenaState(bout_->duel.State()));
}

void Arena::ExchangeInput(BySide<FighterInput>& inputs) {
    const Side localSide = IsSteeredHere(Side::Attacker) ? Side::Attacker : Side::Defender;
    // A reference into the same inputs; the next line replaces only the opposite side, so it stays
    // valid and unchanged.
    const FighterInput& local = inputs[localSide];
    inputs[Other(localSide)] = bout_->remoteInput.Take(clock_.UnscaledTime());
    // A dash is sent as a running count instead of a flag: after the third press, messages carry 3
    // until the next one.
    if (local.dash)
        ++bout_->localDashSequence;
    if (peer_)
        peer_->SendArenaInput({bout_->localDashSequence, local.movement.x, local.movement.y, local.fire});
}

void Arena::Simulate(BySide<FighterInput> inputs) {
    Duel& duel = bout_->duel;
    // Splits a long frame into equal steps no longer than the limit. If the limit were 0.02 s, a
    // frame of 0.05 s would give 3 steps of about 0.0167 s, ending 0.0333, 0.0167 and 0 s before
    // the current game time. A frame of zero length gives no step.
    const int steps = core::CeilToInt(clock_.DeltaTime() / Duel::LongestStep);
    const float speedScale = ArenaSpeedScale(match_.state.options.arenaSpeed);
    for (int stepsLeft = steps - 1; stepsLeft >= 0 && !duel.State().outcome; --stepsLeft) {
        const float delta = clock_.DeltaTime() / static_cast<float>(steps);
        duel.Step({clock_.GameTime() - static_cast<double>(delta) * stepsLeft, delta, speedScale}, inputs);
        Report(duel.State().events);
        // A press counts for one dash, so only the first step sees it; movement and fire hold for
        // the whole frame.
        inputs.attacker.dash = inputs.defender.dash = false;
    }
}

void Arena::Report(const DuelEvents& events) {
    for (const UnitType shooter : events.shotSounds)
        match_.links.sounds.PlayShot(shooter);
    for (const UnitType blast : events.explosionSounds)
        match_.links.sounds.PlayExplosion(blast);
    for (const Side side : BothSides) {
        // Statistics belong to players, not sides, since either player can be the attacker. The
        // saturating sums stop at the limit instead of overflowing.
        match::SideStatistics& statistics = match_.state.statistics.Of(OwnerOf(side));
        statistics.shots = core::SaturatingAdd(statistics.shots, events.shots[side]);
        statistics.hits = core::SaturatingAdd(statistics.hits, events.hits[side]);
    }
}

void Arena::RetreatArena() {
    bout_->duel.State().outcome = DuelOutcome::AttackerRetreated;
    EndArena();
}

void Arena::EndArena() {
    match::MatchState& state = match_.state;
    const DuelState& duel = bout_->duel.State();
    // Requires an outcome to be set. It is copied because it is still needed after the turn has
    // been finished.
    const DuelOutcome outcome = *duel.outcome;
    const UnitPtr attacker = duel.fighters.attacker.combatant.unit;
    // Evaluated before the result is written to the same match state, so it describes the attacker
    // as the duel left it.
    const bool struckFromHiding = outcome != DuelOutcome::BothFell && IsTaliaHidden(state.model, attacker) &&
                                  attacker->TaliaHiddenAttackAvailable;

    WriteDuelResult(state, bout_->cells, duel);
    // Set before the board and turn calls, so that IsRunning is already false during them.
    hasEnded_ = true;
    match_.links.stage.ShowBoard();
    if (outcome == DuelOutcome::AttackerRetreated)
        state.status = core::TextPair::Format("Angreifer hat sich zurückgezogen.", "Attacker retreated.");

    if (struckFromHiding) {
        EndTaliaHiddenAttack(state.model, attacker);
        // If this begins a retreat, the turn is not finished here.
        if (match_.turns.BeginTaliaRetreat(attacker))
            return;
    }
    match_.turns.FinishTurn();
    // Written after FinishTurn so that this message is the one left standing; once the game is
    // over, the status is not touched.
    if (outcome == DuelOutcome::OutOfAmmunition && !state.model.GameOver())
        state.status =
            core::TextPair::Format("Arena beendet – keine Munition. Beide Einheiten bleiben auf ihren Feldern.",
                                   "Arena ended – out of ammunition. Both units remain on their original tiles.");
}

} // namespace zentara::arena
