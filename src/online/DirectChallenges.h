#pragma once

#include "core/RepeatedFailureLog.h"
#include "core/Task.h"
#include "online/OnlineState.h"
#include "protocol/RankedPlay.h"
#include "services/RankingDataPage.h"

#include <optional>

namespace zentara::core {
class Clock;
class Random;
class Scheduler;
} // namespace zentara::core

namespace zentara::services {
struct Services;
}

namespace zentara::ui {
class Popup;
}

namespace zentara::online {

class FallbackSetup;
class HostSetup;
class LocalPlayer;
class MatchBridge;
class Matchmaking;
struct OnlineHooks;
class OnlineSession;
struct OnlineState;
class Operation;

enum class ChallengeAnswer { Accept, Decline, Block };

/// Asks one player for a match, and listens for such requests while the main menu is idle. The challenger waits in a
/// private session, whose code the server gives to the other on acceptance.
class DirectChallenges {
public:
    static constexpr double PollSeconds = 5;

    struct Needs {
        OnlineState& state;
        const OnlineHooks& hooks;
        services::Services& services;
        OnlineSession& session;
        MatchBridge& game;
        const LocalPlayer& player;
        HostSetup& setup;
        FallbackSetup& fallback;
        Matchmaking& matchmaking;
        const ui::Popup& localMatchSetup;
        core::Scheduler& scheduler;
        const core::Clock& clock;
        core::Random& random;
    };

    explicit DirectChallenges(const Needs& needs) : use_(needs) {}

    void StartDirectChallenge(const services::PlayerRankingEntry& target);
    void UpdateDirectChallenges();

    const std::optional<protocol::DirectChallengeResponse>& Incoming() const { return incomingDirectChallenge_; }
    void RespondToDirectChallenge(ChallengeAnswer answer);

    void Reset() { outgoingDirectChallengeId_.clear(); }

private:
    Task<> ChallengePersonAsync(services::PlayerRankingEntry target);
    Task<> ChallengeBotAsync(services::PlayerRankingEntry target);
    Task<> PollOutgoingAsync(std::string challengeId);
    Task<> PollIncomingAsync();
    Task<> RespondAsync(std::string challengeId, bool accepted);

    /// True when the player has no name yet, and the challenge has ended saying so.
    bool RefusesWithoutName(const Operation& operation);
    bool CanReceiveDirectChallenge() const;
    void OpenDirectChallengeWaitingRoom();
    void HandleDirectChallengeUnavailable(const StatusLine& message);
    void Fail(Bilingual prefix, const std::exception& error);

    Needs use_;
    std::string outgoingDirectChallengeId_;
    std::optional<protocol::DirectChallengeResponse> incomingDirectChallenge_;
    double nextDirectChallengePollAt_ = 0;
    Task<> poll_;
    core::RepeatedFailureLog pollFailures_{"[CHALLENGE] Presence/poll failed"};
    core::TaskScope tasks_;
};

} // namespace zentara::online
