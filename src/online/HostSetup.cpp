/*
 * Keeps the binding setup record on the host and sends it whole to the guest. The host's draft
 * comes from the match options, the guest's messages are checked and merged in, and arena combat
 * is worked out again whenever a wish or a permission changes. In a quick match a deadline drives
 * the rest: when it passes, missing officers are drawn and an automatic start is requested. A
 * deadline of 0 in a quick match tells both peers that the drawing or the extension is finished.
 */
#include "online/HostSetup.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/Text.h"
#include "match/MatchOptions.h"
#include "online/LocalPlayer.h"
#include "online/MatchBridge.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "online/OnlineTexts.h"
#include "online/PeerChannel.h"

namespace zentara::online {

void HostSetup::BeginPrivateSetup() {
    PushOnlineHostSetupDraft();
}

void HostSetup::BeginQuickMatchSetup() {
    PushOnlineHostSetupDraft();
    StartQuickMatchSetupCountdown();
}

void HostSetup::BeginChallengeSetup(bool guestAllowsArenaCombat) {
    PushOnlineHostSetupDraft();
    state_.matchSetup.GuestAllowsArenaCombat = guestAllowsArenaCombat;
    // Must follow the draft push, which resets the wish to the player's own last choice.
    hostArenaCombatRequested_ = guestAllowsArenaCombat;
    UpdateArenaCombat();
}

void HostSetup::BeginBotFallbackSetup() {
    // The host flag has to be set before the draft is pushed, because the push returns at once on
    // a device that may not edit the setup.
    state_.session = {.isHost = true, .quickMatchSession = true};
    BeginQuickMatchSetup();
    state_.session.botFallbackSetup = true;
    // The push above ran without the bot flag and may have cleared the guest's check-in, so the
    // bot's officers and check-in are set afterwards.
    SelectBotOfficers();
    state_.matchSetup.GuestAllowsArenaCombat = true;
    hostArenaCombatRequested_ = state_.matchSetup.HostAllowsArenaCombat;
    UpdateArenaCombat();
}

bool HostSetup::CanEditHostSetup() const {
    // Checking in freezes the host's terms, so the guest cannot have them changed after the host
    // has committed.
    return state_.session.isHost && !state_.matchSetup.HostCheckedIn;
}

void HostSetup::PushOnlineHostSetupDraft() {
    if (!CanEditHostSetup())
        return;
    OnlineMatchSetupState& setup = state_.matchSetup;
    // A copy, not a reference: the lines below overwrite setup, and the comparison needs the old
    // terms.
    const OnlineMatchSetupState before = setup;
    const match::MatchOptions& options = game_.Options();
    setup.RandomMap = options.randomMap;
    setup.MapSize = options.randomMapSize;
    setup.Biome = options.randomMapBiome;
    setup.HostOfficerMask = options.allianceOfficerSelection.Mask();
    setup.HostPlayerName = player_.DisplayName();
    setup.HostArmyColorsJson = player_.ArmyColorsJson();
    setup.HostAllowsArenaCombat = player_.AllowsArenaCombat();
    hostArenaCombatRequested_ = onlineArenaCombat_;
    UpdateArenaCombat();
    player_.ApplyArmyColorsToGame(setup);

    if (!setup.HasSameTermsAs(before) && state_.session.botFallbackSetup) {
        SelectBotOfficers();
        if (!state_.busy)
            state_.status = core::TextPair("Bot eingecheckt. Match kann gestartet werden.",
                                           "Bot checked in. The match can be started.");
    } else if (!setup.HasSameTermsAs(before)) {
        // The guest agreed to other terms and must check in again. If the host goes from three
        // officers to two, the guest's mask is cut to two as well.
        setup.GuestCheckedIn = false;
        setup.GuestOfficerMask = TrimMask(setup.GuestOfficerMask, CountBits(setup.HostOfficerMask));
    }
    PublishMatchSetup();
}

void HostSetup::ChooseArenaCombat(bool wanted) {
    onlineArenaCombat_ = wanted;
    PushOnlineHostSetupDraft();
}

void HostSetup::CheckInHost() {
    if (!state_.session.quickMatchSession || !CanEditHostSetup())
        return;
    // A quick match needs the exact count, so too few officers are refused just like too many.
    if (CountBits(state_.matchSetup.HostOfficerMask) != QuickMatchOfficerCount) {
        state_.status = TwoOfficersMessage();
        return;
    }
    state_.matchSetup.HostCheckedIn = true;
    state_.status = core::TextPair("Bereit. Warte auf den Gast …", "Ready. Waiting for the guest …");
    PublishMatchSetup();
}

void HostSetup::ReceiveGuestMatchSetup(const GuestMatchSetupState& guest) {
    OnlineMatchSetupState& setup = state_.matchSetup;
    // The permission is stored before the update and the colours before they are applied, since
    // both calls read them from the record.
    setup.GuestAllowsArenaCombat = guest.AllowsArenaCombat;
    UpdateArenaCombat();
    setup.GuestArmyColorsJson = guest.ArmyColorsJson;
    player_.ApplyArmyColorsToGame(setup);

    // Once the countdown has handed out the guest's officers, the guest chooses nothing more and stays checked in;
    // only a name that it sends still counts.
    const bool wasAssignedOfficers = state_.session.quickMatchSession && setup.SetupDeadlineUnixMilliseconds == 0;
    if (!wasAssignedOfficers || !core::IsBlank(guest.GuestPlayerName))
        setup.GuestPlayerName = PeerName(guest.GuestPlayerName);
    if (wasAssignedOfficers)
        setup.GuestCheckedIn = true;
    else
        TakeGuestChoice(guest);
    // Sent back even when the choice was cut or refused, so the guest's copy falls in line with
    // the host's.
    PublishMatchSetup();
}

void HostSetup::PublishMatchSetup() {
    channel_.Send(state_.matchSetup);
}

void HostSetup::UpdateQuickMatchSetupCountdown() {
    OnlineMatchSetupState& setup = state_.matchSetup;
    if (!state_.session.isHost || !state_.HasQuickMatchSetupCountdown() ||
        SecondsLeft(setup.SetupDeadlineUnixMilliseconds, clock_.UtcNow()) > 0)
        return;

    // Three ways through: if the host is checked in and the guest is not, the guest's officers are
    // drawn at once. If the host has not checked in, the host's are drawn and the guest gets 10
    // more seconds; when those run out, the extension flag leads to the guest's draw. A bot needs
    // no extension and goes straight to the last step.
    const bool guestIsLate = setup.GuestSelectionExtension || (setup.HostCheckedIn && !setup.GuestCheckedIn);
    if (guestIsLate || state_.session.botFallbackSetup)
        AssignGuestOfficers();
    else
        AssignHostOfficers();
    PublishMatchSetup();
}

void HostSetup::Reset() {
    const OnlineMatchSetupState last = state_.matchSetup;
    // Fields not named here fall back to their defaults, which drops the guest, the check-ins and
    // the deadline. A new field that should outlive a setup must be added to this list.
    state_.matchSetup = {.RandomMap = last.RandomMap,
                         .MapSize = last.MapSize,
                         .Biome = last.Biome,
                         .ArenaCombat = false,
                         .HostOfficerMask = last.HostOfficerMask,
                         .HostPlayerName = last.HostPlayerName};
    player_.ApplyArmyColorsToGame(state_.matchSetup);
    // onlineArenaCombat_ is left alone; the next draft push copies it into this wish again.
    hostArenaCombatRequested_ = true;
    quickMatchAutoStartRequested_ = false;
}

void HostSetup::StartQuickMatchSetupCountdown() {
    // An absolute time rather than a remaining duration, so the countdown needs no ticking and can
    // be sent inside the record.
    state_.matchSetup.SetupDeadlineUnixMilliseconds = DeadlineIn(QuickMatchSetupCountdownSeconds, clock_.UtcNow());
}

void HostSetup::UpdateArenaCombat() {
    // Derived from the host's wish and both permissions, so call this after changing one of them.
    // A host who wants it and a guest who does not allow it give false.
    state_.matchSetup.ArenaCombat = hostArenaCombatRequested_ && state_.matchSetup.BothAllowArenaCombat();
}

void HostSetup::SelectBotOfficers() {
    OnlineMatchSetupState& setup = state_.matchSetup;
    // The bot brings as many officers as the host has, so this must run again when the host's
    // selection changes.
    setup.GuestOfficerMask = officers_.SelectBotOfficers(CountBits(setup.HostOfficerMask));
    setup.GuestCheckedIn = true;
}

void HostSetup::TakeGuestChoice(const GuestMatchSetupState& guest) {
    OnlineMatchSetupState& setup = state_.matchSetup;
    setup.GuestOfficerMask = TrimMask(guest.GuestOfficerMask, CountBits(setup.HostOfficerMask));
    const bool isComplete =
        !state_.session.quickMatchSession || CountBits(setup.GuestOfficerMask) == QuickMatchOfficerCount;
    // The count is checked after trimming. In a quick match where the host has picked one officer
    // so far, a guest's two are cut to one and the check-in is not taken. Other sessions accept
    // fewer officers, even none.
    setup.GuestCheckedIn = guest.GuestCheckedIn && isComplete;
    ReceiveAdminQuickMatchTestMap(guest.AdminTestMapJson);

    state_.status = setup.GuestCheckedIn
                        ? core::TextPair("Gegner eingecheckt. Match kann gestartet werden.",
                                         "Opponent checked in. Match can be started.")
                        : core::TextPair("Gegner wählt Offiziere …", "Opponent is choosing officers …");
    // A check-in during the extension ends it early: the deadline is cleared and the match may
    // start without the host pressing anything.
    if (setup.GuestSelectionExtension && setup.GuestCheckedIn) {
        setup.GuestSelectionExtension = false;
        setup.SetupDeadlineUnixMilliseconds = 0;
        quickMatchAutoStartRequested_ = true;
    }
}

void HostSetup::ReceiveAdminQuickMatchTestMap(const std::string& mapJson) {
    AdminTest& test = state_.adminTest;
    // While a map is pending, later ones are ignored, so the guest's repeated sends do not replace
    // it.
    if (test.pendingMap || core::IsBlank(mapJson))
        return;
    if (!test.entered && !session_.IsGuestAdministrator()) {
        Log::Warning("[ONLINE TEST] Ignored a test map from a guest who is no administrator.");
        return;
    }
    try {
        auto map = core::FromJson<missions::CustomMapDefinition>(mapJson);
        std::string reason;
        // The dimensions are compared first, so the play check sees only maps of the expected
        // size.
        if (map.Rows != AdminTest::MapSize || map.Columns != AdminTest::MapSize ||
            !map.ValidateForPlay(reason, AdminTest::MapSize)) {
            Log::Warning("[ONLINE TEST] Rejected invalid 3×3 test map from guest.");
            return;
        }
        test.pendingMap = std::move(map);
        Log::Info("[ONLINE TEST] Received 3×3 test map from guest creator.");
    } catch (const core::JsonError& error) {
        // Unreadable JSON costs only the test map; the rest of the guest's message still counts.
        Log::Warning("[ONLINE TEST] Could not read guest test map: {}", error.what());
    }
}

void HostSetup::AssignHostOfficers() {
    OnlineMatchSetupState& setup = state_.matchSetup;
    setup.HostOfficerMask = officers_.RandomOfficerMask(QuickMatchOfficerCount);
    setup.HostCheckedIn = true;
    // The guest starts over against the newly drawn host officers, even if it had already checked
    // in.
    setup.GuestCheckedIn = false;
    setup.GuestOfficerMask = 0;
    setup.GuestSelectionExtension = true;
    setup.SetupDeadlineUnixMilliseconds = DeadlineIn(QuickMatchGuestExtensionSeconds, clock_.UtcNow());
    state_.status = core::TextPair("Dem Host wurden zwei Offiziere zugelost. Der Gast hat noch 10 Sekunden.",
                                   "The host was assigned two officers. The guest has 10 more seconds.");
}

void HostSetup::AssignGuestOfficers() {
    OnlineMatchSetupState& setup = state_.matchSetup;
    // Needed for the bot setup, which skips the host's draw: its host may reach this point without
    // a full selection. Elsewhere the host is checked in by now and already has the right count.
    if (CountBits(setup.HostOfficerMask) != QuickMatchOfficerCount)
        setup.HostOfficerMask = officers_.RandomOfficerMask(QuickMatchOfficerCount);
    setup.GuestOfficerMask = state_.session.botFallbackSetup ? officers_.SelectBotOfficers(QuickMatchOfficerCount)
                                                             : officers_.RandomOfficerMask(QuickMatchOfficerCount);
    setup.GuestCheckedIn = true;
    setup.GuestSelectionExtension = false;
    // Besides stopping the countdown, the 0 makes later guest messages leave these officers alone.
    setup.SetupDeadlineUnixMilliseconds = 0;
    quickMatchAutoStartRequested_ = true;
    state_.status = core::TextPair("Zeit abgelaufen: Dem Gast wurden zwei Offiziere zugelost.",
                                   "Time expired: the guest was assigned two officers.");
}

} // namespace zentara::online
