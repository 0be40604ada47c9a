/*
 * Carries the match state between host and guest. An action sent by the guest's SubmitAction
 * reaches the host's ReceiveAction, is carried out there, and comes back as a whole state with its
 * result, which ReceiveState restores, hashes and shows. SessionState holds the one action that
 * may be pending and the clock times. The latest duel opening and the latest choice are kept on
 * both sides, by the host to repeat them and by the guest to recognise them. States without a
 * result, such as news of the clock, wait while a duel runs.
 */
#include "online/StateSync.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "online/MatchBridge.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "online/PeerChannel.h"
#include "online/RankedReports.h"
#include "rules/MatchStateHasher.h"

namespace zentara::online {

using namespace rules;

namespace {

void LogAction(const MatchAction& action) {
    Log::Info("[ONLINE ACTION]\nSequence: {}\nUnitId: {}\nType: {}", action.ActionSequence, action.UnitId,
              static_cast<int>(action.Type));
}

void LogSync(std::string_view hostHash, std::string_view clientHash, std::string_view result) {
    Log::Info("[ONLINE SYNC]\nHostHash: {}\nClientHash: {}\nResult: {}", hostHash, clientHash, result);
}

bool OpensDuel(const OnlineStateEnvelope& envelope) {
    return envelope.Result && envelope.Result->Success && envelope.Result->RequiresArenaCombat;
}

// An opening counts before a rejection, and a rejection before the plain OK: the boards can agree
// although the action was refused, and the player has to learn why.
core::TextPair SynchronizedStatus(const OnlineStateEnvelope& envelope) {
    if (envelope.InitialSnapshot)
        return {"Match gestartet. Synchronisierung OK.", "Match started. Synchronization OK."};
    if (envelope.Result && !envelope.Result->Success)
        return ActionRejectedMessage(envelope.Result->FailureReason);
    return {"Synchronisierung OK.", "Synchronization OK."};
}

} // namespace

// A pending action blocks further ones until a state settles it. On the host none is ever pending,
// because SubmitAction turns away everyone but the guest. The host may act on P1's turn, the guest
// on P2's.
bool StateSync::CanLocalAct(Player turn) const {
    const SessionState& session = state_.session;
    return state_.HasRole() && !session.opponentDeparturePending && !session.pendingAction &&
           !session.times.IsAgreedPauseActive(clock_.UtcNow()) && turn == (session.isHost ? Player::P1 : Player::P2);
}

MatchActionResult StateSync::SubmitAction(const MatchAction& action) {
    SessionState& session = state_.session;
    if (!session.isClientOnly)
        return MatchActionResult::Rejected("The online connection is unavailable.");
    if (session.pendingAction)
        return MatchActionResult::Rejected("An online action is already pending.");
    if (!channel_.Send(action)) {
        session_.Interrupt(ClientDisconnectMessage());
        return MatchActionResult::Rejected("The online connection was interrupted.");
    }
    // Recorded only after a successful send, so an action that never left cannot block the next
    // one. The sequence and the unit are what SettlePendingAction later compares and returns.
    session.pendingAction = {action.ActionSequence, action.UnitId, action.Type};
    state_.status = core::TextPair{"Aktion wird ausgeführt …", "Performing action …"};
    LogAction(action);
    return MatchActionResult::WaitingForHost();
}

void StateSync::ReceiveState(const OnlineStateEnvelope& envelope) {
    // Every opening names the match, also one that cannot be verified or comes again after a reconnection.
    if (envelope.InitialSnapshot)
        reports_.CaptureMatchIdentity(session_.Identity());
    // Returning before the pending action is settled and the model restored leaves a running duel,
    // or a finished match, untouched by the late state.
    if (IsNewsOfRunningDuel(envelope) || (game_.IsOnlineMatch() && game_.IsMatchOver()))
        return;
    const std::optional<int> movedUnitId = SettlePendingAction(envelope);
    SessionState& session = state_.session;
    session.times = {envelope.TurnDeadlineUnixMilliseconds, envelope.PauseEndsUnixMilliseconds,
                     envelope.PauseOfferPlayer, envelope.PauseUsed};

    // The hash is taken before the state is shown, because a duel's start changes the model.
    const bool isRestored = game_.Model().RestoreState(*envelope.Snapshot);
    const bool isVerified = VerifyRestoredModel(envelope);
    if (!isRestored)
        return;
    // Only a verified opening begins the match, and matchStarted keeps an opening repeated after a
    // reconnection from beginning it twice.
    if (isVerified && envelope.InitialSnapshot && !session.matchStarted) {
        session.matchStarted = true;
        reports_.BeginMatch();
    }

    if (OpensDuel(envelope))
        duelOpening_ = envelope;
    NoteChoice(envelope);
    // A state without a fresh result still shows the choice that is open on this very board, so
    // that news of the clock does not take the choice away from the player.
    const bool hasResult = envelope.Result && !envelope.InitialSnapshot;
    game_.ShowHostState(hasResult ? envelope.Result : ChoiceOpenAt(envelope.HostHash));
    if (game_.IsMatchOver())
        game_.ConcludeAsGuest();
    if (isVerified && movedUnitId)
        game_.PlayOnlineMovementConfirmation(*movedUnitId);
}

void StateSync::ReceiveAction(const MatchAction& action) {
    // The answer would end the guest's duel. The state after the duel settles its action.
    if (game_.IsDuelRunning())
        return;
    LogAction(action);
    // During the agreed pause the action is refused, not dropped: the rejection is published like
    // any other result, and it frees the guest's pending action.
    MatchActionResult result = state_.session.times.IsAgreedPauseActive(clock_.UtcNow())
                                   ? MatchActionResult::Rejected("The match is paused.")
                                   : game_.ExecuteRemoteOnlineAction(action);
    PublishAuthoritativeResult(result);
    // The arena starts only after publishing. Started earlier, it would change the model before
    // the snapshot and the hash are taken, and the result would not yet carry its StateHash,
    // TurnAfter and RoundAfter.
    game_.StartPublishedOnlineArena(result);
}

// Completes the caller's result with the hash, turn and round of the captured state before copying
// it into the envelope. The copy needs that hash, because ChoiceOpenAt later compares it with the
// board's.
void StateSync::PublishAuthoritativeResult(MatchActionResult& result) {
    OnlineStateEnvelope envelope = CaptureEnvelope();
    result.StateHash = envelope.HostHash;
    result.TurnAfter = envelope.Snapshot->Turn;
    result.RoundAfter = envelope.Snapshot->Round;
    envelope.Result = result;
    if (OpensDuel(envelope))
        duelOpening_ = envelope;
    NoteChoice(envelope);
    Send(std::move(envelope));
}

void StateSync::PublishInitialState() {
    if (game_.IsDuelRunning())
        return;
    OnlineStateEnvelope envelope = CaptureEnvelope();
    envelope.InitialSnapshot = true;
    Send(std::move(envelope));
}

void StateSync::PublishState() {
    // The request is noted first and tried at once. If a duel is running it stays noted, and
    // several such requests end in a single state, captured when it is finally sent.
    stateIsHeld_ = true;
    PublishHeldState();
}

void StateSync::PublishHeldState() {
    if (stateIsHeld_ && !game_.IsDuelRunning())
        Send(CaptureEnvelope());
}

// Repeats what the guest may have missed: the opening of a running duel, or the result whose
// choice is still open, or else the plain state. After a duel opening the plain state is requested
// as well, and it waits until the duel is over.
void StateSync::Resynchronize() {
    if (!state_.session.isHost)
        return;
    if (game_.IsDuelRunning() && duelOpening_)
        Send(*duelOpening_);
    else if (auto choice = ChoiceOpenAt(MatchStateHasher::Compute(game_.Model())))
        return PublishAuthoritativeResult(*choice);
    PublishState();
}

// Drops the held state, the duel and the choice, so that nothing from an earlier session is
// repeated or matched in the next.
void StateSync::Reset() {
    stateIsHeld_ = false;
    duelOpening_.reset();
    latestChoice_.reset();
}

OnlineStateEnvelope StateSync::CaptureEnvelope() {
    ZentarisModel& model = game_.Model();
    MatchTimes& times = state_.session.times;
    // The deadline has to be settled before the times are copied into the envelope below. A
    // finished game gets no new one.
    if (!model.GameOver())
        times.EnsureTurnDeadline(CurrentTurnId(model), clock_.UtcNow());

    OnlineStateEnvelope envelope{.Snapshot = model.CaptureState(),
                                 .TurnDeadlineUnixMilliseconds = times.turnDeadline,
                                 .PauseEndsUnixMilliseconds = times.pauseEnds,
                                 .PauseOfferPlayer = times.pauseOffer,
                                 .PauseUsed = times.pauseUsed};
    // Hashes the snapshot itself and not the live model, so the hash describes exactly what is
    // sent.
    envelope.HostHash = MatchStateHasher::Compute(*envelope.Snapshot);
    return envelope;
}

void StateSync::Send(OnlineStateEnvelope envelope) {
    // Any state that goes out replaces the held one. Resynchronize therefore calls PublishState
    // after it has sent the duel opening, not before.
    stateIsHeld_ = false;
    // Copied because the envelope is moved away before the hash is logged.
    const std::string hash = envelope.HostHash;
    if (channel_.Send(std::move(envelope)))
        LogSync(hash, "pending", "snapshot sent");
    else
        session_.Interrupt(HostDisconnectMessage());
}

// After a reconnection the host repeats the opening of a running duel, in case it was lost.
bool StateSync::IsNewsOfRunningDuel(const OnlineStateEnvelope& envelope) const {
    // The hash tells a repeated opening from that of another duel, which has to be let through.
    return game_.IsDuelRunning() && duelOpening_ && OpensDuel(envelope) && envelope.HostHash == duelOpening_->HostHash;
}

void StateSync::NoteChoice(const OnlineStateEnvelope& envelope) {
    if (envelope.Result && (envelope.Result->RequiresAircraftDrop || envelope.Result->RequiresTaliaRetreat))
        latestChoice_ = envelope.Result;
}

// A choice stays open until the board changes. News of the clock or the pause must not turn it into a second move.
std::optional<MatchActionResult> StateSync::ChoiceOpenAt(std::string_view hash) const {
    return latestChoice_ && latestChoice_->StateHash == hash ? latestChoice_ : std::nullopt;
}

/// Gives the unit that is to confirm its move, if the state answers one.
std::optional<int> StateSync::SettlePendingAction(const OnlineStateEnvelope& envelope) {
    // News of the clock or the pause answers no action, so the pending one stays.
    if (!envelope.InitialSnapshot && !envelope.Result)
        return std::nullopt;
    // An opening or any result clears the pending action, even a result with another sequence, but
    // only the matching successful move is confirmed. With sequence 7 pending for unit 3, a
    // successful result 7 gives 3; a result 6 gives nothing, though the action is no longer
    // pending.
    const std::optional<PendingAction> pending = std::exchange(state_.session.pendingAction, {});
    const bool hasMoved = pending && pending->type == MatchActionType::MoveUnit && !envelope.InitialSnapshot &&
                          envelope.Result->Success && envelope.Result->ActionSequence == pending->sequence;
    return hasMoved ? std::optional(pending->unitId) : std::nullopt;
}

bool StateSync::VerifyRestoredModel(const OnlineStateEnvelope& envelope) {
    ZentarisModel& model = game_.Model();
    const std::string hash = MatchStateHasher::Compute(model);
    LogSync(envelope.HostHash, hash, hash == envelope.HostHash ? "OK" : "DESYNC");
    if (hash == envelope.HostHash) {
        state_.status = SynchronizedStatus(envelope);
        return true;
    }
    // One more attempt from the same snapshot. It counts only if the restored model then gives the
    // host's hash; otherwise the status reports the desync and the caller neither begins the match
    // nor confirms a move.
    const bool isRepaired =
        model.RestoreState(*envelope.Snapshot) && MatchStateHasher::Compute(model) == envelope.HostHash;
    state_.status = isRepaired ? core::TextPair{"Synchronisierung wiederhergestellt.", "Synchronization restored."}
                               : core::TextPair{"DESYNC: Host-Snapshot konnte nicht bestätigt werden.",
                                                "DESYNC: Host snapshot could not be verified."};
    return isRepaired;
}

} // namespace zentara::online
