#pragma once

#include "core/Task.h"
#include "online/OnlineState.h"

#include <memory>
#include <optional>
#include <string>

namespace zentara::core {
class Clock;
}

namespace zentara::net {
class Session;
}

namespace zentara::services {
struct Services;
}

namespace zentara::online {

class FallbackSetup;
class HostSetup;
class MatchBridge;
class OnlineSession;
struct OnlineState;
class Operation;

/// The ways to an opponent that the online popup offers. Each returns at once and tells how it goes in the status.
class Matchmaking {
public:
    static constexpr double QuickMatchBotFallbackSeconds = 15;

    Matchmaking(OnlineState& state, services::Services& services, OnlineSession& session, MatchBridge& game,
                HostSetup& setup, FallbackSetup& fallback, const core::Clock& clock)
        : state_(state), services_(services), session_(session), game_(game), setup_(setup), fallback_(fallback),
          clock_(clock) {}

    void CreatePrivateSession();
    void JoinPrivateSession(std::string_view joinCode);
    void StartQuickMatch();
    void CancelQuickMatch();
    bool IsSearchingQuickMatch() const { return searchEndsAt_.has_value(); }

    /// Hands a search that has found nobody over to the fallback opponent.
    void UpdateSearch();
    void Reset() { searchEndsAt_.reset(); }

private:
    bool MayBegin();
    void StopSearch();
    Task<> CreateAsync();
    Task<> JoinAsync(std::string code);
    Task<> SearchAsync();
    /// True when the player has no name yet, and the operation has ended saying so.
    bool RefusesWithoutName(const Operation& operation, std::string_view logTag);
    bool TryAdopt(const Operation& operation, const std::shared_ptr<net::Session>& session);
    void Fail(const Operation& operation, std::string_view logTag, StatusLine status);

    OnlineState& state_;
    services::Services& services_;
    OnlineSession& session_;
    MatchBridge& game_;
    HostSetup& setup_;
    FallbackSetup& fallback_;
    const core::Clock& clock_;

    std::optional<double> searchEndsAt_;
    core::TaskScope tasks_;
};

} // namespace zentara::online
