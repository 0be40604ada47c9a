/*
 * Runs a challenge from either end. A challenge to a person opens a private session, registers its
 * code with the server and then polls for the answer; one to a bot is registered at once, and the
 * answer is acted out with a delay. While the player is idle in the menu, the same poll slot
 * reports presence and fetches incoming challenges. Every wait can outlast the player's interest,
 * so the tasks check after it whether their operation, challenge id or popup still applies before
 * they change anything.
 */
#include "online/DirectChallenges.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "online/FallbackSetup.h"
#include "online/HostSetup.h"
#include "online/LocalPlayer.h"
#include "online/MatchBridge.h"
#include "online/Matchmaking.h"
#include "online/OnlinePlay.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "services/Services.h"
#include "ui/Screen.h"

namespace zentara::online {

namespace Status = protocol::RankedStatus;

namespace {

// A computer player seems to think the challenge over, for a whole number of milliseconds.
constexpr int ShortestBotAnswerMilliseconds = 5000;
// Drawn in milliseconds and divided by 1000.0 where it is used, so 7250 gives a delay of 7.25 s
// and not a whole 7.
constexpr int LongestBotAnswerMilliseconds = 10000;

core::TextPair ChallengingMessage(const std::string& name) {
    return core::TextPair::Format("Fordere {} heraus …", "Challenging {} …", name);
}

core::TextPair DailyDirectChallengeLimitMessage() {
    return core::TextPair{"Das tägliche Limit von 3 Herausforderungen gegen diesen Spieler ist erreicht.",
                          "The daily limit of 3 challenges against this player has been reached."};
}

// Statuses not named here, out of range among them, fall through to the last text, so a new status
// needs its own case or it will be explained as a matter of rank.
core::TextPair RefusalMessage(const std::string& status) {
    if (status == Status::DailyLimitReached)
        return DailyDirectChallengeLimitMessage();
    if (status == Status::Offline)
        return core::TextPair{"Spieler ist nicht online. Quick Match bleibt verfügbar.",
                              "Player is not online. Quick Match remains available."};
    if (status == Status::Unavailable)
        return core::TextPair{"Dieser Spieler kann derzeit nicht herausgefordert werden.",
                              "This player cannot be challenged right now."};
    return core::TextPair{"Außerhalb von fünf Rangplätzen muss der Spieler PvP im Profil aktiviert haben.",
                          "Outside five ranking positions, the player must have PvP enabled in their profile."};
}

core::TextPair BotRefusalMessage(const std::string& status) {
    if (status == Status::OutOfRange)
        return core::TextPair{"Dieser Bot kann nur innerhalb von fünf Rangplätzen herausgefordert werden.",
                              "This bot can only be challenged within five ranking positions."};
    return core::TextPair{"Dieser Bot kann derzeit nicht herausgefordert werden.",
                          "This bot cannot be challenged right now."};
}

/// One line under the other.
core::TextPair Lines(const core::TextPair& first, const core::TextPair& second) {
    return {first.german + "\n" + second.german, first.english + "\n" + second.english};
}

/// None while it is worth waiting on.
std::optional<core::TextPair> EndOfWaitMessage(const std::string& status) {
    // Pending and accepted both give none. Acceptance needs no message, since the other player
    // then joins the waiting session with its code.
    if (status == Status::DailyLimitReached)
        return DailyDirectChallengeLimitMessage();
    if (status == Status::Declined)
        return core::TextPair{"Herausforderung abgelehnt.", "Challenge declined."};
    if (status == Status::Expired)
        return core::TextPair{"Herausforderung abgelaufen.", "Challenge expired."};
    return std::nullopt;
}

// A hook may be null and then counts as closed, so callers may use the pointer once this is true.
bool IsOpen(const ChallengeSource* source) {
    return source && source->IsOpen();
}

} // namespace

void DirectChallenges::StartDirectChallenge(const services::PlayerRankingEntry& target) {
    // The game is asked only when no other operation stands in the way, as its check comes second.
    if (use_.state.CanBeginOperation() && use_.game.EnsureGameplayAvailable())
        tasks_.Spawn(target.IsBot ? ChallengeBotAsync(target) : ChallengePersonAsync(target));
}

void DirectChallenges::UpdateDirectChallenges() {
    const double now = use_.clock.UnscaledTime();
    // One poll runs at a time, in either direction. A poll begun at 100 s allows the next at 105
    // s; if it takes 7 s, the next waits until it is done at 107 s.
    if (use_.state.busy || (poll_ && !poll_.IsDone()) || now < nextDirectChallengePollAt_)
        return;
    // An own open challenge takes precedence: while its answer is awaited, neither presence nor
    // incoming challenges are polled. Once the match has started, the id no longer counts.
    const bool awaitsAnswer = !outgoingDirectChallengeId_.empty() && !use_.state.session.matchStarted;
    if (!awaitsAnswer && !CanReceiveDirectChallenge())
        return;
    nextDirectChallengePollAt_ = now + PollSeconds;
    poll_ = awaitsAnswer ? PollOutgoingAsync(outgoingDirectChallengeId_) : PollIncomingAsync();
}

void DirectChallenges::RespondToDirectChallenge(ChallengeAnswer answer) {
    // Taking the challenge out makes a second answer do nothing, and makes room for the next
    // incoming one.
    const auto challenge = std::exchange(incomingDirectChallenge_, {});
    if (!challenge)
        return;
    // Blocking is local and comes on top of declining: the server is still sent a refusal below,
    // so the challenger does not wait in vain.
    if (answer == ChallengeAnswer::Block && use_.hooks.blockChallenger)
        use_.hooks.blockChallenger(challenge->ChallengerPlayerId, challenge->ChallengerName);
    // Opened before the answer is sent, because RespondAsync joins only if the online popup is
    // open when the server replies. Closing it meanwhile gives up the match.
    if (answer == ChallengeAnswer::Accept)
        OpenDirectChallengeWaitingRoom();
    tasks_.Spawn(RespondAsync(challenge->ChallengeId, answer == ChallengeAnswer::Accept));
}

// The target is taken by value, since the reference passed to StartDirectChallenge may be gone
// when the task resumes after a wait.
Task<> DirectChallenges::ChallengePersonAsync(services::PlayerRankingEntry target) {
    const Operation operation(use_.state, ChallengingMessage(target.PlayerName));
    // Declared outside the try block so that a room already created is still known after a failure
    // and can be left at the end.
    std::shared_ptr<net::Session> room;
    try {
        co_await use_.services.profile.InitializeAsync();
        if (RefusesWithoutName(operation))
            co_return;
        // The room must exist first, because the challenge carries its code.
        room = co_await use_.services.sessions.CreateAsync();
        protocol::DirectChallengeResponse answer;
        const std::string ownName = use_.player.DisplayName();
        // If the player gave up while the room was being created, no challenge is registered.
        // `answer` then stays at its default, which neither branch below reads.
        if (operation.IsCurrent())
            answer =
                co_await use_.services.matchResultBackend.CreateDirectChallengeAsync(target, room->Code(), ownName);

        if (operation.IsCurrent() && answer.Status == Status::Pending) {
            // Moves the room to the session and empties `room`, so that the last line does not
            // leave a session that is now in use.
            use_.session.Adopt(std::exchange(room, {}));
            use_.setup.BeginChallengeSetup(answer.ArenaCombatAllowed);
            // From here on UpdateDirectChallenges polls for the answer to this id.
            outgoingDirectChallengeId_ = answer.ChallengeId;
            use_.state.status = Lines(
                core::TextPair::Format("Herausforderung an {} gesendet …", "Challenge sent to {} …", target.PlayerName),
                RankedMatchesRemainingMessage(answer.RankedMatchesRemainingToday));
            OpenDirectChallengeWaitingRoom();
        } else if (operation.IsCurrent()) {
            HandleDirectChallengeUnavailable(RefusalMessage(answer.Status));
        }
    } catch (const std::exception& error) {
        if (operation.IsCurrent())
            Fail(core::TextPair{"Herausforderung fehlgeschlagen", "Challenge failed"}, error);
    }
    // Reached after success, refusal and failure alike. A room still held here was not adopted:
    // the challenge was refused, failed or was superseded.
    use_.session.LeaveSupersededSession(room);
}

Task<> DirectChallenges::ChallengeBotAsync(services::PlayerRankingEntry target) {
    const Operation operation(use_.state, ChallengingMessage(target.PlayerName));
    try {
        // A ranked match against a computer is online play too: it carries the player's name. A challenge given up
        // while the profile loads registers no match, which would count against the day's matches.
        co_await use_.services.profile.InitializeAsync();
        if (!operation.IsCurrent() || RefusesWithoutName(operation))
            co_return;
        const auto answer = co_await use_.services.matchResultBackend.CreateBotChallengeAsync(target.PlayerId);
        if (!operation.IsCurrent())
            co_return;
        // A reply without an exception is not enough: it must say that the match was created and
        // carry a match id.
        if (!FallbackSetup::IsRegistered(answer)) {
            HandleDirectChallengeUnavailable(BotRefusalMessage(answer.Status));
            co_return;
        }
        use_.state.status =
            core::TextPair::Format("Warte auf Antwort von {} …", "Waiting for {} to respond …", target.PlayerName);
        co_await use_.scheduler.Delay(
            use_.random.Range(ShortestBotAnswerMilliseconds, LongestBotAnswerMilliseconds + 1) / 1000.0);

        // A player who has begun another match meanwhile must not lose it to this one.
        if (!operation.IsCurrent() || !use_.game.IsMenuShown() || use_.localMatchSetup.IsOpen())
            co_return;
        // The opponent is seated before the waiting room opens, so the popup does not appear with
        // the previous bot's data.
        use_.fallback.PrepareDirectBotChallenge(answer);
        use_.state.status = core::TextPair::Format("{} hat angenommen. Konfiguriere das Match.",
                                                   "{} accepted. Configure the match.", target.PlayerName);
        OpenDirectChallengeWaitingRoom();
    } catch (const std::exception& error) {
        if (operation.IsCurrent())
            Fail(core::TextPair{"Bot-Herausforderung fehlgeschlagen", "Bot challenge failed"}, error);
    }
}

Task<> DirectChallenges::PollOutgoingAsync(std::string challengeId) {
    try {
        const auto answer = co_await use_.services.matchResultBackend.GetDirectChallengeAsync(challengeId);
        const std::optional<core::TextPair> message = EndOfWaitMessage(answer.Status);
        // The answer may arrive after the player has withdrawn, challenged someone else or begun
        // the match. Comparing the ids keeps an old refusal from ending a newer session.
        if (message && challengeId == outgoingDirectChallengeId_ && !use_.state.session.matchStarted) {
            use_.session.Cleanup(*message);
            // Cleanup ends the waiting session; this then shows the reason where the player is
            // looking, and sets the status again.
            HandleDirectChallengeUnavailable(*message);
        }
        pollFailures_.Succeeded();
    } catch (const std::exception& error) {
        pollFailures_.Failed(error);
    }
}

Task<> DirectChallenges::PollIncomingAsync() {
    try {
        // Presence goes first, and if it fails the fetch is skipped until the next poll.
        co_await use_.services.matchResultBackend.ReportDirectChallengePresenceAsync();
        const auto challenge = co_await use_.services.matchResultBackend.GetIncomingDirectChallengeAsync();
        // Tested again because the player may have opened something or taken a role during the two
        // waits. A challenge dropped here is not answered, so a later poll can still bring it.
        if (challenge.Status == Status::Pending && CanReceiveDirectChallenge())
            incomingDirectChallenge_ = challenge;
        pollFailures_.Succeeded();
    } catch (const std::exception& error) {
        pollFailures_.Failed(error);
    }
}

Task<> DirectChallenges::RespondAsync(std::string challengeId, bool accepted) {
    // Until the server has the answer, a poll would bring the same challenge again.
    poll_ = {};
    // The next poll is due 5 s after the answer was given, whatever was scheduled before.
    nextDirectChallengePollAt_ = use_.clock.UnscaledTime() + PollSeconds;
    try {
        const auto answer =
            co_await use_.services.matchResultBackend.RespondToDirectChallengeAsync(challengeId, accepted);
        // The join code is used only if the player accepted, the server agreed and the popup is
        // still open. With the popup closed, an accepted challenge ends here without a message.
        if (accepted && answer.Status == Status::Accepted && use_.state.onlinePopupOpen)
            use_.matchmaking.JoinPrivateSession(answer.JoinCode);
        else if (accepted && answer.Status == Status::DailyLimitReached)
            HandleDirectChallengeUnavailable(DailyDirectChallengeLimitMessage());
    } catch (const std::exception& error) {
        use_.state.status = FriendlyError(core::TextPair{"Antwort fehlgeschlagen", "Response failed"}, error);
        Log::Warning("[CHALLENGE] {}", use_.state.status.english);
    }
}

// The caller has awaited the profile's start first, and with it the commander setup that asks for the name.
bool DirectChallenges::RefusesWithoutName(const Operation& operation) {
    if (!use_.services.profile.NeedsProfileSetup())
        return false;
    // A superseded operation shows nothing, but the result is still true, so the caller stops in
    // both cases.
    if (operation.IsCurrent())
        HandleDirectChallengeUnavailable(NameNeededMessage());
    return true;
}

bool DirectChallenges::CanReceiveDirectChallenge() const {
    // Also decides whether new polls report presence: with a popup open, a role taken or a
    // challenge unanswered, none is started.
    return use_.game.IsMenuShown() && !use_.state.HasRole() && !use_.state.onlinePopupOpen &&
           !use_.localMatchSetup.IsOpen() && !incomingDirectChallenge_;
}

void DirectChallenges::OpenDirectChallengeWaitingRoom() {
    // Whichever of the two lists is open has to give way to the online popup.
    for (ChallengeSource* source : {use_.hooks.chat, use_.hooks.rankings}) {
        if (IsOpen(source))
            source->CloseForChallenge();
    }
    use_.state.ShowOnlinePopup(true);
}

void DirectChallenges::HandleDirectChallengeUnavailable(const core::TextPair& message) {
    use_.state.status = message;
    // The refusal goes to one place only: chat before rankings, and a general notice if neither is
    // open.
    if (IsOpen(use_.hooks.chat))
        use_.hooks.chat->ShowChallengeRefusal(message.Text());
    else if (IsOpen(use_.hooks.rankings))
        use_.hooks.rankings->ShowChallengeRefusal(message.Text());
    else
        use_.game.ShowNotice(message);
}

void DirectChallenges::Fail(const core::TextPair& prefix, const std::exception& error) {
    HandleDirectChallengeUnavailable(FriendlyError(prefix, error));
    // Logged after the call above, which has just put the full error text into the status.
    Log::Warning("[CHALLENGE] {}", use_.state.status.english);
}

} // namespace zentara::online
