#pragma once

#include "online/SetupRecords.h"

namespace zentara::core {
class Clock;
}

namespace zentara::online {

class LocalPlayer;
class OnlineSession;
struct OnlineState;
class PeerChannel;

/// The guest's side of the setup: it says that it is there, follows the host's setup, chooses officers and checks in.
class GuestSetup {
public:
    static constexpr double ReadyResendSeconds = 0.5;

    GuestSetup(OnlineState& state, OnlineSession& session, PeerChannel& channel, LocalPlayer& player,
               const core::Clock& clock)
        : state_(state), session_(session), channel_(channel), player_(player), clock_(clock) {}

    void TrySendClientReady();
    void ReceiveReadyAcknowledgement();
    void ReceiveMatchSetup(const OnlineMatchSetupState& received);

    /// The host's setup has arrived, and this guest has not checked in.
    bool CanChoose() const;

    /// Adds one only while the guest has fewer officers than the host.
    void ToggleOfficer(int index);
    void CheckInGuest();

    void Reset();

private:
    void SendGuestMatchSetup();

    OnlineState& state_;
    OnlineSession& session_;
    PeerChannel& channel_;
    LocalPlayer& player_;
    const core::Clock& clock_;

    bool setupReceived_ = false;
    bool readyAcknowledged_ = false;
    double nextReadySendAt_ = 0;
};

} // namespace zentara::online
