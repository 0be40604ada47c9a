#pragma once

#include "core/LocalizedFailure.h"
#include "rules/MatchAction.h"

#include <optional>
#include <string>

namespace zentara::core {
class Clock;
}

namespace zentara::match {
struct FallbackOpponent;
struct Match;
struct MatchOptions;
} // namespace zentara::match

namespace zentara::ui {
class Navigation;
}

namespace zentara::online {

struct OnlineState;

/// All that online play asks of the running match and does to it. Nothing here sends anything.
class MatchBridge {
public:
    static constexpr double ForfeitBannerSeconds = 3;

    MatchBridge(OnlineState& state, match::Match& match, ui::Navigation& navigation, const core::Clock& clock)
        : state_(state), match_(match), navigation_(navigation), clock_(clock) {}

    rules::ZentarisModel& Model();
    match::MatchOptions& Options();
    match::FallbackOpponent& Fallback();
    bool IsMenuShown() const;
    bool IsMatchOver() const;
    bool IsOnlineMatch() const;
    bool IsOnlineTurnClockActive() const;
    bool IsDuelRunning() const;
    bool ShowsForfeitBanner() const;

    /// False, after showing the notice and saying so in the status, during maintenance.
    bool EnsureGameplayAvailable();

    // The starts, by the setup.
    void StartOnlineHostMatch();
    void StartQuickMatchBotFallback();

    // The host.

    /// Executes it for P2, whatever side it names, and ends the turn where the action completes it.
    rules::MatchActionResult ExecuteRemoteOnlineAction(rules::MatchAction action);

    /// Nothing unless the result asks for a duel and the board is shown.
    void StartPublishedOnlineArena(const rules::MatchActionResult& result);

    /// Ends the turn of the side to move.
    rules::MatchActionResult HandleOnlineTurnTimeout();

    // The guest.

    /// Shows the state that was just restored into the model, and begins the step that the result asks for.
    void ShowHostState(const std::optional<rules::MatchActionResult>& result);

    /// Counts and reports the match that the host's state has ended.
    void ConcludeAsGuest();
    void PlayOnlineMovementConfirmation(int unitId);

    // The end of the connection.

    /// Makes the message the game's status line.
    void ShowNotice(const core::TextPair& message);
    /// While the status line still shows the notice, it says whose turn it is instead.
    void ClearNotice(const core::TextPair& notice);
    void HandleOnlineDisconnect(const core::TextPair& message);
    void HandleOnlineOpponentForfeit(const core::TextPair& message);

private:
    void AdoptSetupOptions();
    void TakeSeat(rules::Player localPlayer);
    void StartBoard(bool quickMatchBot);
    void EndGuestTurn();
    bool TryBeginFollowUp(const rules::MatchActionResult& result);

    OnlineState& state_;
    match::Match& match_;
    ui::Navigation& navigation_;
    const core::Clock& clock_;
};

} // namespace zentara::online
