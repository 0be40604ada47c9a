/*
 * Connects the online session with the running match. The host starts the board from the agreed
 * setup, executes the guest's actions through the gateway and ends turns that time out; the guest
 * shows each state it receives and opens the follow-up its last action calls for. The host always
 * sits as player 1 and the guest as player 2, and much of the code relies on that. Replacing the
 * seat record switches a match between online and local.
 */
#include "online/MatchBridge.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "rules/TurnEnd.h"
#include "rules/Victory.h"
#include "ui/Navigation.h"

namespace zentara::online {

using namespace rules;

namespace {

std::string ParticipantNameOrFallback(const std::string& name, Player side) {
    return core::IsBlank(name) ? T("SPIELER {0}", "PLAYER {0}", PlayerNumber(side)) : name;
}

core::TextPair GuestTurnStatus(const ZentarisModel& model) {
    // This text is for the guest, whose seat is player 2, so any other turn means waiting.
    if (model.Turn() != Player::P2)
        return core::TextPair::Format("Warte auf den Gegner.", "Waiting for opponent.");
    if (model.UnitAbilityUsedThisTurn())
        return core::TextPair::Format("Spezialaktion ausgeführt · bewege oder greife mit einer anderen Einheit an.",
                                      "Special action used · move or attack with another unit.");
    return core::TextPair::Format("Du bist am Zug.", "Your turn.");
}

MatchAction EndTurnAction(ZentarisModel& model, bool checkVictory) {
    // The action belongs to whoever is on turn now, so a fresh one must be built for each turn
    // that is ended.
    MatchAction action = MatchAction::Create(model, MatchActionType::EndTurn, model.Turn());
    action.CheckVictory = checkVictory;
    action.ResolveRoundSpecials = true;
    return action;
}

} // namespace

ZentarisModel& MatchBridge::Model() {
    return match_.state.model;
}

match::MatchOptions& MatchBridge::Options() {
    return match_.state.options;
}

match::FallbackOpponent& MatchBridge::Fallback() {
    return match_.state.fallback;
}

bool MatchBridge::IsMenuShown() const {
    return navigation_.IsShowing(ui::ScreenMode::Menu);
}

bool MatchBridge::IsMatchOver() const {
    return match_.state.model.GameOver();
}

bool MatchBridge::IsOnlineMatch() const {
    return match_.state.online.onlineMatch;
}

bool MatchBridge::IsOnlineTurnClockActive() const {
    // An arena duel replaces the board screen, so the turn clock is not active during the fight.
    return IsOnlineMatch() && navigation_.IsShowing(ui::ScreenMode::Board) && !IsMatchOver();
}

bool MatchBridge::IsDuelRunning() const {
    return IsOnlineMatch() && navigation_.IsShowing(ui::ScreenMode::Arena);
}

bool MatchBridge::ShowsForfeitBanner() const {
    return match_.state.online.onlineForfeitVictoryUntil.has_value();
}

bool MatchBridge::EnsureGameplayAvailable() {
    if (!match_.links.player.BlockGameplayIfMaintenance())
        return true;
    state_.status = core::TextPair{"Serverwartung aktiv. Gameplay ist vorübergehend nicht verfügbar.",
                                   "Server maintenance is active. Gameplay is temporarily unavailable."};
    return false;
}

void MatchBridge::StartOnlineHostMatch() {
    AdoptSetupOptions();
    TakeSeat(Player::P1);
    StartBoard(false);
    match_.state.status = core::TextPair::Format("Online-Match gestartet · Spieler 1 ist am Zug.",
                                                 "Online match started · Player 1 turn.");
}

void MatchBridge::StartQuickMatchBotFallback() {
    AdoptSetupOptions();
    Options().versusComputer = true;
    // Empty seats make IsOnlineMatch false: from here on this is a local match against the
    // computer.
    match_.state.online = {};
    StartBoard(true);
    // Without a match id the bot game does not count for the ranking.
    if (core::IsBlank(Fallback().rankedFallbackMatchId))
        match_.state.status = core::TextPair::Format("Kein Online-Gegner gefunden · Ungewertetes Bot-Match gestartet.",
                                                     "No online opponent found · Unranked bot match started.");
    else
        match_.state.status = core::TextPair::Format("Quickmatch gegen {0} · 50 % Ranglistenpunkte.",
                                                     "Quick match against {0} · 50% ranking points.",
                                                     Fallback().quickMatchBotOpponentName);
}

MatchActionResult MatchBridge::ExecuteRemoteOnlineAction(MatchAction action) {
    if (!IsOnlineMatch())
        return MatchActionResult::Rejected("The host is not running an online match.");
    // The agreed setup permits one kind of combat: with arena on a strategic attack is refused,
    // with arena off the start of an arena fight is.
    if (action.Type == (Options().arenaOn ? MatchActionType::StrategicAttack : MatchActionType::BeginArenaCombat))
        return MatchActionResult::Rejected("This kind of combat was not agreed.");
    // Overwrites what the message says, so a guest can act only for its own seat and cannot skip
    // the round specials.
    action.Player = Player::P2;
    action.ResolveRoundSpecials = true;
    MatchActionResult result = match_.gateway.ExecuteAsHost(action);
    if (!result.Success)
        return result;

    // An aircraft drop or a Talia retreat is still the guest's to choose, so the turn stays open
    // until that is settled.
    if (result.RequiresTurnCompletion && !result.RequiresAircraftDrop && !result.RequiresTaliaRetreat)
        EndGuestTurn();
    match_.state.interaction.Deselect();
    if (IsMatchOver())
        match_.ending.ShowVictory();
    else
        match_.state.status = match::TurnStatus(match_.state);
    return result;
}

void MatchBridge::StartPublishedOnlineArena(const MatchActionResult& result) {
    // Does nothing unless the board is showing, so callers that need to know whether the fight
    // began must check IsDuelRunning.
    if (result.Success && result.RequiresArenaCombat && match_.links.stage.IsBoardShown())
        match_.links.duel->StartArena(result.ArenaFrom(), result.ArenaTo(), result.ArenaSeed);
}

MatchActionResult MatchBridge::HandleOnlineTurnTimeout() {
    // Read before the turn ends, because afterwards the model may name the other player and the
    // message would blame the wrong one.
    const Player side = Model().Turn();
    // Victory is checked on a timeout only when the side on turn has no mission objectives.
    MatchActionResult result =
        match_.gateway.ExecuteAsHost(EndTurnAction(Model(), MissionObjectiveCount(Model(), side) <= 0));
    if (!result.Success)
        return result;
    match_.turns.ResetInteraction();
    match_.state.status =
        core::TextPair::Format("Zeit von Spieler {0} abgelaufen.", "Player {0} ran out of time.", PlayerNumber(side));
    if (IsMatchOver())
        match_.ending.ShowVictory();
    return result;
}

void MatchBridge::ShowHostState(const std::optional<MatchActionResult>& result) {
    // The first state from the host joins the match. Later ones find it online and only have to
    // clear a duel that is still on screen.
    if (!IsOnlineMatch())
        match_.starter.JoinAsGuest();
    else if (IsDuelRunning())
        match_.links.duel->ClearArena();
    // Must come after joining: it fills in the guest's seat and marks the match as online, which
    // sends the next state down the other branch.
    TakeSeat(Player::P2);
    Options().arenaOn = state_.matchSetup.ArenaCombat;
    state_.ShowOnlinePopup(false);
    match_.turns.ResetInteraction();
    if (IsMatchOver())
        match_.links.stage.ShowVictoryScreen();
    else
        match_.links.stage.ShowBoard();

    // A rejection is explained first. Otherwise the normal turn text appears unless a follow-up
    // has begun, which keeps its own status. The follow-up is not tried once the match is over.
    if (result && !result->Success)
        match_.state.status = ActionRejectedMessage(result->FailureReason);
    else if (!result || IsMatchOver() || !TryBeginFollowUp(*result))
        match_.state.status = GuestTurnStatus(Model());
}

void MatchBridge::ConcludeAsGuest() {
    match_.ending.RecordLocalResult();
    match_.links.online->ReportOnlineMatchResult(match_.ending.GetWinningPlayerNumber());
}

void MatchBridge::PlayOnlineMovementConfirmation(int unitId) {
    // The unit may be gone by the time the confirmation arrives; then nothing is played.
    if (const auto cell = Model().TryFindUnitById(unitId))
        match_.turns.PlayMovementConfirmation(Model().UnitAt(*cell));
}

void MatchBridge::ShowNotice(const core::TextPair& message) {
    match_.state.status = message;
}

void MatchBridge::ClearNotice(const core::TextPair& notice) {
    // Clears the notice only while it is still the one on display, so a newer message survives.
    if (!IsOnlineMatch() || IsMatchOver() || match_.state.status != notice)
        return;
    const bool isGuest = match_.state.online.onlineLocalPlayer == Player::P2;
    match_.state.status = isGuest ? GuestTurnStatus(Model()) : match::TurnStatus(match_.state);
}

void MatchBridge::HandleOnlineDisconnect(const core::TextPair& message) {
    match_.starter.AbandonMatchToMenu(false);
    match_.state.status = message;
}

void MatchBridge::HandleOnlineOpponentForfeit(const core::TextPair& message) {
    // A forfeit that arrives after the match has ended must not replace the result already
    // reached.
    if (!IsOnlineMatch() || IsMatchOver())
        return;
    match::OnlineSeats& seats = match_.state.online;
    // The opponent gave up, so the winner is whichever seat this device holds.
    Model().EndMission(
        fmt::format("Spieler {0} gewinnt – Gegenseite hat aufgegeben!", PlayerNumber(seats.onlineLocalPlayer)));
    // Stored as an end time on the unscaled clock; with arena combat on, no banner time is set.
    if (!Options().arenaOn)
        seats.onlineForfeitVictoryUntil = clock_.UnscaledTime() + ForfeitBannerSeconds;
    match_.autosave.Clear();
    match_.state.status = message;
    match_.turns.ResetInteraction();
    match_.links.duel->ClearArena();
    match_.links.stage.ShowVictoryScreen();
}

void MatchBridge::AdoptSetupOptions() {
    const OnlineMatchSetupState& setup = state_.matchSetup;
    match::MatchOptions& options = Options();
    options.randomMap = setup.RandomMap;
    options.randomMapSize = setup.MapSize;
    options.randomMapBiome = setup.Biome;
    options.arenaOn = setup.ArenaCombat;
    // The host's mask always goes to the alliance and the guest's to the other side. This mirrors
    // the draft push, which reads the host's officers from the same alliance field.
    options.allianceOfficerSelection = match::OfficerSelection::FromMask(setup.HostOfficerMask);
    options.diduriziOfficerSelection = match::OfficerSelection::FromMask(setup.GuestOfficerMask);
}

void MatchBridge::TakeSeat(Player localPlayer) {
    Options().versusComputer = false;
    // The whole record is replaced, so a forfeit banner time left from before goes too.
    match_.state.online = {
        .onlineMatch = true,
        .onlineLocalPlayer = localPlayer,
        .onlinePlayerOneName = ParticipantNameOrFallback(state_.matchSetup.HostPlayerName, Player::P1),
        .onlinePlayerTwoName = ParticipantNameOrFallback(state_.matchSetup.GuestPlayerName, Player::P2),
    };
}

void MatchBridge::StartBoard(bool quickMatchBot) {
    auto testMap = std::move(state_.adminTest.pendingMap);
    state_.ShowOnlinePopup(false);
    if (testMap)
        match_.starter.StartCustomMap(std::move(*testMap), AdminTest::MapSize, quickMatchBot);
    else
        match_.starter.StartMatch(quickMatchBot);
}

void MatchBridge::EndGuestTurn() {
    ZentarisModel& model = Model();
    // A special victory settles the match, so no further turn is ended and the caller shows the
    // result.
    if (CheckSpecialVictory(model, Player::P2))
        return;
    do {
        // Runs at least once for the guest and again for each frozen side reached. If player 1 is
        // frozen, that turn is ended as well and player 2 is back on turn.
        match_.gateway.ExecuteAsHost(EndTurnAction(model, true));
    } while (!model.GameOver() && ShouldSkipFrozenTurn(model, model.Turn()));
}

bool MatchBridge::TryBeginFollowUp(const MatchActionResult& result) {
    if (result.RequiresArenaCombat) {
        StartPublishedOnlineArena(result);
        // The fight may not have started, for instance when the board is not showing; then false
        // lets the caller show the normal turn status.
        return IsDuelRunning();
    }
    // The host's own drops and retreats are published too, but they are the host's to choose.
    if (Model().Turn() != Player::P2)
        return false;
    // The drop starts from the carrier's final cell, so the action must name one and a unit must
    // still stand there.
    if (result.RequiresAircraftDrop && result.HasFinalPosition && Model().UnitAt(result.FinalPosition())) {
        match_.turns.BeginAircraftDrop(result.FinalPosition());
        return true;
    }
    const auto talia = result.RequiresTaliaRetreat ? Model().TryFindUnitById(result.UnitId) : std::nullopt;
    // When no retreat can be started the turn is finished here, since the host left it open for
    // that choice. The result is still true, so the caller leaves the status alone.
    if (talia && !match_.turns.BeginTaliaRetreat(Model().UnitAt(*talia)))
        match_.turns.FinishTurn();
    return talia.has_value();
}

} // namespace zentara::online
