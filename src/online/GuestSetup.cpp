/*
 * Runs the guest's half of a match setup. A ready signal is repeated until the host acknowledges
 * it; after that each setup from the host replaces the local copy in state_.matchSetup. Officer
 * choices and the check-in edit that copy first and then send it, so the host's next setup
 * confirms or corrects them. Reset must run before another setup, or the old acknowledgement keeps
 * the ready signal silent.
 */
#include "online/GuestSetup.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "match/MatchOptions.h"
#include "online/LocalPlayer.h"
#include "online/OfficerDraw.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "online/PeerChannel.h"

namespace zentara::online {

using match::OfficerSelection;

void GuestSetup::TrySendClientReady() {
    if (!state_.session.isClientOnly || readyAcknowledged_ || !channel_.IsPeerConnected() ||
        clock_.UnscaledTime() < nextReadySendAt_)
        return;
    // Set before the send, so a failed attempt waits as well: a try at 10.0 s allows the next one
    // at 10.5 s.
    nextReadySendAt_ = clock_.UnscaledTime() + ReadyResendSeconds;
    if (channel_.Send(ReadySignal()))
        Log::Info("[ONLINE] Client ready sent");
}

void GuestSetup::ReceiveReadyAcknowledgement() {
    readyAcknowledged_ = true;
    session_.CompleteMatchStartConnection();
}

void GuestSetup::ReceiveMatchSetup(const OnlineMatchSetupState& received) {
    OnlineMatchSetupState& setup = state_.matchSetup;
    const bool termsChanged = setupReceived_ && !setup.HasSameTermsAs(received);
    // A quick match with deadline 0 means the countdown has already handed out the officers.
    // Changed terms normally void the guest's check-in, but here nothing is left to choose, so the
    // check-in stands.
    const bool wasAssignedOfficers = state_.session.quickMatchSession && received.SetupDeadlineUnixMilliseconds == 0;

    setup = received;
    setup.HostOfficerMask = OfficerSelection::FromMask(received.HostOfficerMask).Mask();
    setup.GuestOfficerMask = TrimMask(received.GuestOfficerMask, CountBits(received.HostOfficerMask));
    setup.GuestCheckedIn = received.GuestCheckedIn && (!termsChanged || wasAssignedOfficers);
    setup.HostPlayerName = PeerName(received.HostPlayerName);
    setup.GuestPlayerName = PeerName(received.GuestPlayerName);
    player_.ApplyArmyColorsToGame(setup);
    setupReceived_ = true;

    state_.status =
        setup.GuestCheckedIn
            ? core::TextPair("Eingecheckt. Warte auf den Host …", "Checked in. Waiting for the host …")
            : core::TextPair("Match gefunden. Wähle deine Offiziere.", "Match found. Choose your officers.");
    // The host has no name for this guest yet. Answering at once delivers the name and army
    // colours without waiting for a choice.
    if (setup.GuestPlayerName.empty())
        SendGuestMatchSetup();
}

bool GuestSetup::CanChoose() const {
    return state_.session.isClientOnly && setupReceived_ && !state_.matchSetup.GuestCheckedIn;
}

void GuestSetup::ToggleOfficer(int index) {
    if (!CanChoose())
        return;
    OnlineMatchSetupState& setup = state_.matchSetup;
    OfficerSelection officers = OfficerSelection::FromMask(setup.GuestOfficerMask);
    officers.Toggle(index);
    // With two host officers, a third pick is dropped and the mask stays as it was.
    if (officers.Count() <= CountBits(setup.HostOfficerMask))
        setup.GuestOfficerMask = officers.Mask();
    SendGuestMatchSetup();
}

void GuestSetup::CheckInGuest() {
    if (!CanChoose())
        return;
    OnlineMatchSetupState& setup = state_.matchSetup;
    if (state_.session.quickMatchSession && CountBits(setup.GuestOfficerMask) != QuickMatchOfficerCount) {
        state_.status = TwoOfficersMessage();
        return;
    }
    setup.GuestCheckedIn = true;
    setup.GuestAllowsArenaCombat = player_.AllowsArenaCombat();
    // The guest's refusal can switch arena combat off here but never on; the host works out the
    // binding value itself.
    setup.ArenaCombat = setup.ArenaCombat && setup.GuestAllowsArenaCombat;
    SendGuestMatchSetup();
    state_.status = core::TextPair("Check-in gesendet. Warte auf den Host …", "Checked in. Waiting for the host …");
}

void GuestSetup::Reset() {
    setupReceived_ = false;
    readyAcknowledged_ = false;
    // Zero lets the next ready signal go out without waiting for the old interval.
    nextReadySendAt_ = 0;
}

void GuestSetup::SendGuestMatchSetup() {
    const auto& testMap = state_.adminTest.pendingMap;
    channel_.Send(GuestMatchSetupState{
        .GuestOfficerMask = state_.matchSetup.GuestOfficerMask,
        .GuestCheckedIn = state_.matchSetup.GuestCheckedIn,
        .GuestPlayerName = player_.DisplayName(),
        .ArmyColorsJson = player_.ArmyColorsJson(),
        .AdminTestMapJson = testMap ? core::ToJson(*testMap) : "",
        .AllowsArenaCombat = player_.AllowsArenaCombat(),
    });
}

} // namespace zentara::online
