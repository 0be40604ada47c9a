#pragma once

#include "online/OfficerDraw.h"
#include "online/SetupRecords.h"

namespace zentara::core {
class Clock;
}

namespace zentara::online {

class LocalPlayer;
class MatchBridge;
class OnlineSession;
struct OnlineState;
class PeerChannel;

/// The host's side of the setup: its choices, what it takes from the guest, and the quick match's countdown.
class HostSetup {
public:
    static constexpr int QuickMatchSetupCountdownSeconds = 30;
    static constexpr int QuickMatchGuestExtensionSeconds = 10;

    HostSetup(OnlineState& state, const OnlineSession& session, PeerChannel& channel, MatchBridge& game,
              LocalPlayer& player, const core::Clock& clock, core::SeededRandom random)
        : state_(state), session_(session), channel_(channel), game_(game), player_(player), clock_(clock),
          officers_(random) {}

    // One of these opens the setup, once this device is the host.
    void BeginPrivateSetup();
    void BeginQuickMatchSetup();
    void BeginChallengeSetup(bool guestAllowsArenaCombat);
    void BeginBotFallbackSetup();

    bool CanEditHostSetup() const;

    /// Takes the map and the officers from the match options, where the setup popup puts them.
    void PushOnlineHostSetupDraft();
    void ChooseArenaCombat(bool wanted);
    void CheckInHost();

    void ReceiveGuestMatchSetup(const GuestMatchSetupState& guest);
    void PublishMatchSetup();
    void UpdateQuickMatchSetupCountdown();

    /// The countdown is over, and the match is to start as soon as it can.
    bool WantsAutoStart() const { return quickMatchAutoStartRequested_; }
    void ClearAutoStart() { quickMatchAutoStartRequested_ = false; }

    /// Forgets the guest and the check-ins. The map, the host's officers and its name stay for the next time.
    void Reset();

private:
    void StartQuickMatchSetupCountdown();
    void UpdateArenaCombat();
    void SelectBotOfficers();
    void TakeGuestChoice(const GuestMatchSetupState& guest);
    void ReceiveAdminQuickMatchTestMap(const std::string& mapJson);
    void AssignHostOfficers();
    void AssignGuestOfficers();

    OnlineState& state_;
    const OnlineSession& session_;
    PeerChannel& channel_;
    MatchBridge& game_;
    LocalPlayer& player_;
    const core::Clock& clock_;
    OfficerDraw officers_;

    bool onlineArenaCombat_ = true;        ///< The player's last choice, kept for the run.
    bool hostArenaCombatRequested_ = true; ///< The wish for this match, which a challenge or a bot presets.
    bool quickMatchAutoStartRequested_ = false;
};

} // namespace zentara::online
