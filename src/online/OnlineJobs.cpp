/*
 * Wires the jobs of online play to one another and passes on what the session reports. An incoming
 * message is first checked against the state of the match, then std::visit picks the Receive
 * overload for its type. A session reset is spread to the jobs that carry something from one
 * session to the next.
 */
#include "online/OnlineJobs.h"

#include "board/MatchSetupPopup.h"
#include "match/Match.h"
#include "online/ZentaraOnlineManager.h"
#include "services/Services.h"

namespace zentara::online {
namespace {

// The closure refers to the options and the setup directly, so both must outlive the popup that
// holds it.
std::function<void()> LocalPvpOpener(const OnlineNeeds& needs) {
    return [&options = needs.match.state.options, &setup = needs.localMatchSetup] {
        options.versusComputer = false;
        setup.OpenMatchSetup();
    };
}

/// A source of its own that follows from the game's, without drawing on it.
core::SeededRandom Offshoot(core::SeededRandom random) {
    // The source comes in by value, so NextBits advances a copy and the game's own sequence stays
    // where it was.
    return core::SeededRandom(~random.NextBits());
}

} // namespace

// clang-format off
OnlineJobs::OnlineJobs(const OnlineNeeds& needs, const OnlineHooks& hooks)
    : player(needs.match.links.player, needs.services.profile, needs.armyColors),
      game(state, needs.match, needs.navigation, needs.clock),
      session(state, needs.services.sessions, channel, game, *this, needs.clock),
      reports(needs.services.matchResultBackend, needs.services.ranking, hooks, needs.scheduler, needs.clock),
      sync(state, session, channel, game, reports, needs.clock),
      turnClock(state, channel, game, sync, needs.clock),
      arenaRelay(state, channel, needs.clock),
      departure(state, session, channel, game, sync, reports, needs.clock),
      hostSetup(state, session, channel, game, player, needs.clock, Offshoot(needs.random)),
      guestSetup(state, session, channel, player, needs.clock),
      launch(state, session, channel, game, hostSetup, sync, reports),
      fallback(state, needs.services.matchResultBackend, game, hostSetup),
      matchmaking(state, needs.services, session, game, hostSetup, fallback, needs.clock),
      challenges({state, hooks, needs.services, session, game, player, hostSetup, fallback, matchmaking,
                  needs.localMatchSetup, needs.scheduler, needs.clock, needs.random}),
      setupPage(state, needs.match.state, session, hostSetup, guestSetup, launch),
      popup(state, matchmaking, departure, setupPage, LocalPvpOpener(needs)),
      incomingChallenge(challenges),
      overlays(state, game, sync, turnClock, departure, needs.clock),
      arena_(needs.arena) {}
// clang-format on

void OnlineJobs::OnPeerMessage(const PeerMessage& message) {
    // Once either player has given up, nothing may bring the match back.
    const SessionState& now = state.session;
    // IsDue compares the message's kind with whether the match has started; a message that is not
    // due is dropped without an answer.
    if (!now.forfeitSubmissionStarted && !now.opponentDeparturePending && KindOf(message).IsDue(now.matchStarted))
        std::visit([this](const auto& record) { Receive(record); }, message);
}

void OnlineJobs::OnSessionReset() {
    // Without these calls leftovers would reach the next session, such as MatchLaunch's
    // clientReady_, which would let a host start before the new guest is ready.
    sync.Reset();
    departure.Reset();
    hostSetup.Reset();
    guestSetup.Reset();
    launch.Reset();
    matchmaking.Reset();
    challenges.Reset();
}

void OnlineJobs::Receive(const arena::ArenaInputMessage& input) {
    // Input comes from the other end, so the host applies it to P2 and the guest to P1.
    arena_.ReceiveOnlineArenaInput(state.session.isHost ? rules::Player::P2 : rules::Player::P1, input);
}

} // namespace zentara::online
