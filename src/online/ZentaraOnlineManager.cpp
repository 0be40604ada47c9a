/*
 * Passes calls from the rest of the game on to the jobs that do the work, and drives those jobs
 * once a frame. Update runs them in a fixed order over the state they share. The class itself adds
 * little more than guards on whether a match has started, the maintenance notice, and a flow from
 * the command line that runs once.
 */
#include "online/ZentaraOnlineManager.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "core/Text.h"
#include "match/MatchState.h"
#include "online/OnlineJobs.h"
#include "services/CommandLine.h"
#include "ui/Navigation.h"

#include <utility>

namespace zentara::online {

// The jobs are built last. The public hooks member is declared before them, so it already exists
// when it is handed over.
ZentaraOnlineManager::ZentaraOnlineManager(const OnlineNeeds& needs, const std::vector<std::string>& arguments)
    : needs_(needs), commandLineOnlineFlow_(services::GetCommandLineValue(arguments, "-onlineFlow")),
      commandLineJoinCode_(services::GetCommandLineValue(arguments, "-onlineJoinCode")),
      jobs_(std::make_unique<OnlineJobs>(needs, hooks)) {}

// Defined here because the header only declares OnlineJobs, and the unique_ptr needs the complete
// type to delete it.
ZentaraOnlineManager::~ZentaraOnlineManager() = default;

void ZentaraOnlineManager::Update() {
    OnlineJobs& jobs = *jobs_;
    RunCommandLineFlow();
    jobs.guestSetup.TrySendClientReady();
    jobs.session.UpdateWatchdog();
    jobs.matchmaking.UpdateSearch();
    jobs.hostSetup.UpdateQuickMatchSetupCountdown();
    jobs.launch.UpdateAutoStart();
    jobs.turnClock.UpdateTurnClock();
    // Sends a state that was held back during a duel, in the first frame after the duel. It
    // follows the turn clock: if that has just published something, nothing is held any more and
    // no second state goes out.
    jobs.sync.PublishHeldState();
    jobs.departure.UpdateGrace();
    // Presence is reported only for quick matches, from their start until they are decided.
    if (jobs.state.session.quickMatchSession && HasMatchStarted() && !jobs.game.IsMatchOver())
        jobs.reports.UpdateMatchPresence();
    jobs.challenges.UpdateDirectChallenges();
}

void ZentaraOnlineManager::OpenOnlinePopup() {
    jobs_->popup.Open();
}

ui::Popup& ZentaraOnlineManager::Popup() {
    return jobs_->popup;
}

ui::Popup& ZentaraOnlineManager::IncomingChallenge() {
    return jobs_->incomingChallenge;
}

OnlineOverlays& ZentaraOnlineManager::Overlays() {
    return jobs_->overlays;
}

arena::ArenaPeerLink& ZentaraOnlineManager::ArenaLink() {
    return jobs_->arenaRelay;
}

// A result still being reported counts as busy, even when a new operation could otherwise begin.
bool ZentaraOnlineManager::IsIdle() const {
    return jobs_->state.CanBeginOperation() && !jobs_->reports.IsReportingResult();
}

bool ZentaraOnlineManager::IsOnlinePopupOpen() const {
    return jobs_->state.onlinePopupOpen;
}

void ZentaraOnlineManager::StartDirectChallenge(const services::PlayerRankingEntry& target) {
    jobs_->challenges.StartDirectChallenge(target);
}

void ZentaraOnlineManager::StartAdminQuickMatchTest(std::optional<missions::CustomMapDefinition> map) {
    needs_.navigation.Show(ui::ScreenMode::Menu);
    OpenOnlinePopup();
    // Replaces the whole record, so a test without a map does not inherit one from an earlier
    // test.
    jobs_->state.adminTest = {.entered = true, .pendingMap = std::move(map)};
    jobs_->matchmaking.StartQuickMatch();
}

namespace {

// Shared by both methods below: the English text also serves to recognise the notice when the
// block is lifted.
constexpr std::string_view MaintenanceStopGerman = "Serverwartung aktiv. Matchmaking wurde beendet.";
constexpr std::string_view MaintenanceStopEnglish = "Server maintenance is active. Matchmaking was stopped.";

} // namespace

// A match that has started is left to go on; only searching and setting up are ended.
void ZentaraOnlineManager::ApplyMaintenanceBlock() {
    if (HasMatchStarted())
        return;
    LeaveOnlineSession();
    // Set after leaving, so that the notice is what remains in the status line, whatever leaving
    // wrote there.
    jobs_->state.status = Bilingual{MaintenanceStopGerman, MaintenanceStopEnglish};
}

void ZentaraOnlineManager::LiftMaintenanceBlock() {
    // Whatever has been said since stays, in either language.
    StatusLine& status = jobs_->state.status;
    if (status.english == MaintenanceStopEnglish)
        status.clear();
}

bool ZentaraOnlineManager::IsHost() const {
    return jobs_->state.session.isHost;
}

bool ZentaraOnlineManager::IsClientOnly() const {
    return jobs_->state.session.isClientOnly;
}

bool ZentaraOnlineManager::HasMatchStarted() const {
    return jobs_->state.session.matchStarted;
}

rules::MatchActionResult ZentaraOnlineManager::SubmitAction(const rules::MatchAction& action) {
    return jobs_->sync.SubmitAction(action);
}

void ZentaraOnlineManager::PublishAuthoritativeResult(rules::MatchActionResult& result) {
    jobs_->sync.PublishAuthoritativeResult(result);
}

void ZentaraOnlineManager::LeaveOnlineSession() {
    jobs_->departure.LeaveOnlineSession();
}

void ZentaraOnlineManager::ReportOnlineMatchResult(int winnerPlayerNumber) {
    if (HasMatchStarted())
        jobs_->reports.ReportOnlineMatchResult(winnerPlayerNumber);
}

void ZentaraOnlineManager::ReportFallbackMatchResult(bool playerWon) {
    // The exchange takes the match id out of the fallback record, so a second call cannot pass the
    // same id again.
    jobs_->reports.ReportFallbackMatchResult(std::exchange(jobs_->game.Fallback().rankedFallbackMatchId, {}),
                                             playerWon);
}

void ZentaraOnlineManager::RunCommandLineFlow() {
    if (commandLineOnlineFlow_.empty())
        return;
    // Emptied on first use, so later frames return at once and a flow that fails is not started
    // again.
    const std::string flow = std::exchange(commandLineOnlineFlow_, {});
    Log::Info("[ONLINE TEST] Starting command-line flow: {}", flow);
    if (core::EqualsIgnoreCase(flow, "quick")) {
        jobs_->matchmaking.StartQuickMatch();
    } else if (core::EqualsIgnoreCase(flow, "private-host")) {
        jobs_->launch.StartWhenPossible();
        jobs_->matchmaking.CreatePrivateSession();
    } else if (core::EqualsIgnoreCase(flow, "private-client")) {
        jobs_->matchmaking.JoinPrivateSession(commandLineJoinCode_);
    } else {
        // An unknown flow has been logged above, but starts nothing and leaves the popup closed.
        return;
    }
    OpenOnlinePopup(); // the guest has to check in there
}

} // namespace zentara::online
