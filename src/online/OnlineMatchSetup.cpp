/*
 * Shows the setup page of an online match and turns presses on it into setup changes, check-ins
 * and the start. The host edits the map, the arena and the Alliance officers, while the guest
 * chooses Didurizi officers; UpdateInput splits the two roles. Host choices go into the match
 * options and are then pushed as a draft, whereas drawing reads the shared matchSetup, so both
 * players see the page from the same data. CurrentAction decides what the start button says and
 * whether it looks enabled.
 */
#include "online/OnlineMatchSetup.h"

#include "board/MatchSetupWidgets.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "online/GuestSetup.h"
#include "online/HostSetup.h"
#include "online/MatchLaunch.h"
#include "online/OnlineSession.h"
#include "online/OnlineState.h"
#include "rules/OfficerCatalog.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::online {

using namespace board;
using match::MatchOptions;
using match::OfficerSelection;

namespace {

constexpr Rect TitleRect{110, 44, 1060, 42};
constexpr Rect StatusRect{110, 80, 1060, 28};
constexpr Rect CountdownRect{690, 116, 460, 38};
constexpr Rect ArenaLabelRect{690, 174, 155, 28};
// Used for drawing and for presses alike, so the two cannot drift apart. The values are x, y,
// width and height: this button spans 850 to 940, and the next begins at 950.
constexpr Rect MatchSetupArenaOnRect{850, 166, 90, 40};
constexpr Rect MatchSetupArenaOffRect{950, 166, 90, 40};
constexpr Rect ConsentRect{1048, 166, 120, 40};
constexpr Rect SizeLabelRect{130, 156, 470, 22};
constexpr Rect BiomeLabelRect{130, 211, 960, 22};
constexpr Rect HostHeaderRect{110, 288, 505, 44};
constexpr Rect GuestHeaderRect{650, 288, 505, 44};
constexpr Rect HintRect{110, 574, 1060, 36};

// Taken from the table, so that a size added to RandomMapSizes gets its button and its press
// together.
constexpr int SizeCount = static_cast<int>(std::size(MatchOptions::RandomMapSizes));

// Returns the first index whose rectangle is pressed, or nothing. The callers pass the rectangle
// functions that place the buttons.
template <class RectOf>
std::optional<int> PressedIndex(const ui::Input& input, int count, RectOf rectOf) {
    for (int index = 0; index < count; ++index) {
        if (input.Pressed(rectOf(index)))
            return index;
    }
    return std::nullopt;
}

std::optional<int> PressedOfficer(const ui::Input& input, bool enemy) {
    // Goes up to the selectable officers, while DrawOfficers goes up to OfficersPerFaction; an
    // officer beyond the selectable ones is shown but takes no press.
    return PressedIndex(input, rules::OfficerCatalog::SelectableOfficersPerFaction,
                        [enemy](int index) { return MatchSetupOfficerRect(enemy, index); });
}

void DrawOfficers(ui::Gui& gui, bool enemy, int mask, bool canChoose) {
    // Has to be a named variable: it holds the enabled state until the function ends, and a
    // temporary would give it up before the loop.
    const auto enabled = gui.EnabledIf(canChoose);
    for (int index = 0; index < rules::OfficerCatalog::OfficersPerFaction; ++index)
        DrawMatchSetupOfficerChoice(gui, enemy, index, OfficerSelection::FromMask(mask).Contains(index));
}

std::string NameOr(const std::string& name, const std::string& fallback) {
    return name.empty() ? fallback : name;
}

} // namespace

void OnlineMatchSetup::UpdateInput(const ui::Input& input) {
    if (state_.session.isHost)
        UpdateHostInput(input);
    else
        UpdateGuestInput(input);
}

void OnlineMatchSetup::Draw(ui::Gui& gui) const {
    gui.DrawSignalWindowFrame(MatchSetupPanelRect, Rgb(3, 18, 30));
    DrawHeading(gui);
    DrawMapChoices(gui);
    DrawArenaChoices(gui);
    DrawSides(gui);
    gui.Label(HintRect, Hint(), ui::ControlHintStyle);

    // Taken once per drawing, so that the label and the enabled look come from the same decision.
    const ActionButton action = CurrentAction();
    DrawMatchSetupImageButton(gui, MatchSetupCancelRect, T("SCHLIESSEN", "CLOSE"), ui::Cyan, true, false);
    DrawMatchSetupImageButton(gui, MatchSetupStartRect, action.label, ui::Orange, action.enabled, action.enabled);
}

void OnlineMatchSetup::UpdateHostInput(const ui::Input& input) {
    // Checked before the editing guard, because a host who may no longer edit the setup must still
    // be able to start the match.
    if (input.Pressed(MatchSetupStartRect) && launch_.CanStartMatch())
        return launch_.StartHostMatch();
    if (!host_.CanEditHostSetup())
        return;

    // A start press that gets here could not start the match, so it counts as the host's check-in.
    // Switching the arena on needs the consent of both players; switching it off does not.
    if (input.Pressed(MatchSetupStartRect))
        host_.CheckInHost();
    else if (input.Pressed(MatchSetupArenaOnRect) && state_.matchSetup.BothAllowArenaCombat())
        host_.ChooseArenaCombat(true);
    else if (input.Pressed(MatchSetupArenaOffRect))
        host_.ChooseArenaCombat(false);
    else if (TryChangeOptions(input))
        host_.PushOnlineHostSetupDraft();
}

void OnlineMatchSetup::UpdateGuestInput(const ui::Input& input) {
    // True selects the Didurizi side. The guest's presses on the map, the arena and the Alliance
    // officers are not looked at.
    if (const auto officer = PressedOfficer(input, true))
        guest_.ToggleOfficer(*officer);
    else if (input.Pressed(MatchSetupStartRect))
        guest_.CheckInGuest();
}

// Writes to the match options and returns true if a button was pressed, which makes
// UpdateHostInput push the draft. Pressing the choice that is already active also counts.
bool OnlineMatchSetup::TryChangeOptions(const ui::Input& input) {
    MatchOptions& options = match_.options;
    if (input.Pressed(MatchSetupStandardRect) || input.Pressed(MatchSetupRandomRect)) {
        // One test serves both buttons: a press on the standard map leaves it false, one on the
        // random map makes it true.
        options.randomMap = input.Pressed(MatchSetupRandomRect);
    } else if (const auto size = PressedIndex(input, SizeCount, MatchSetupSizeRect)) {
        // Size and biome apply to random maps, so choosing either one also switches away from the
        // standard map.
        options.randomMap = true;
        options.randomMapSize = MatchOptions::RandomMapSizes[*size];
    } else if (const auto biome = PressedIndex(input, MatchSetupBiomeCount, MatchSetupBiomeRect)) {
        options.randomMap = true;
        // The button's index is the enum's value, so the buttons must keep the order of MapBiome;
        // DrawMapChoices relies on the same cast.
        options.randomMapBiome = static_cast<rules::MapBiome>(*biome);
    } else if (const auto officer = PressedOfficer(input, false)) {
        options.allianceOfficerSelection.Toggle(*officer);
    } else {
        return false;
    }
    return true;
}

void OnlineMatchSetup::DrawHeading(ui::Gui& gui) const {
    const std::string title = state_.session.botFallbackSetup
                                  ? T("QUICKMATCH · BOT-KONFIGURATION", "QUICK MATCH · BOT SETUP")
                                  : T("ONLINE-MATCH-KONFIGURATION", "ONLINE MATCH SETUP");
    gui.Label(TitleRect, title, ui::PopupTitleStyle);

    // The guest gets an empty code, which leaves the plain status in the line below the title.
    const std::string code = state_.session.isHost ? session_.JoinCode() : "";
    // The status may span several lines but has one line of room here, so its line breaks become
    // separators.
    const std::string status = core::ReplaceAll(state_.status.Text(), "\n", "  ·  ");
    gui.Label(StatusRect, code.empty() ? status : "JOIN-CODE: " + code + "  ·  " + status, ui::ControlHintStyle);

    if (state_.HasQuickMatchSetupCountdown()) {
        const UtcTime now = gui.GetInput().GetClock().UtcNow();
        const int seconds = SecondsLeft(state_.matchSetup.SetupDeadlineUnixMilliseconds, now);
        // Tells the canvas when the shown number changes next, so that the countdown goes on
        // without any input. Seven seconds left read as 00:07.
        gui.GetCanvas().ChangesIn(SecondsUntilTick(state_.matchSetup.SetupDeadlineUnixMilliseconds, now));
        gui.Label(CountdownRect, T("AUTO-START IN 00:{0:02}", "AUTO START IN 00:{0:02}", seconds), ui::PopupLabelStyle);
    }
}

void OnlineMatchSetup::DrawMapChoices(ui::Gui& gui) const {
    const OnlineMatchSetupState& setup = state_.matchSetup;
    // Both players see the choices, but they look enabled only while the host may edit.
    const bool editable = host_.CanEditHostSetup();
    DrawOnlineSetupChoice(gui, MatchSetupStandardRect, T("STANDARDKARTE", "STANDARD MAP"), ui::Cyan, editable,
                          !setup.RandomMap);
    DrawOnlineSetupChoice(gui, MatchSetupRandomRect, T("ZUFALLSKARTE", "RANDOM MAP"), ui::Orange, editable,
                          setup.RandomMap);

    gui.Label(SizeLabelRect, T("GRÖSSE", "SIZE"), ui::PopupLabelStyle);
    for (int index = 0; index < SizeCount; ++index) {
        const int size = MatchOptions::RandomMapSizes[index];
        DrawOnlineSetupChoice(gui, MatchSetupSizeRect(index), fmt::format("{0} x {0}", size), ui::Cyan, editable,
                              setup.MapSize == size);
    }
    gui.Label(BiomeLabelRect, T("BIOM", "BIOME"), ui::PopupLabelStyle);
    for (int index = 0; index < MatchSetupBiomeCount; ++index) {
        const auto biome = static_cast<rules::MapBiome>(index);
        DrawOnlineSetupChoice(gui, MatchSetupBiomeRect(index), MapBiomeName(biome), ui::Orange, editable,
                              setup.Biome == biome);
    }
}

void OnlineMatchSetup::DrawArenaChoices(ui::Gui& gui) const {
    const OnlineMatchSetupState& setup = state_.matchSetup;
    const bool editable = host_.CanEditHostSetup();
    // Without the consent of both players the on button is disabled and a note next to the buttons
    // gives the reason.
    const bool consent = setup.BothAllowArenaCombat();
    gui.Label(ArenaLabelRect, T("ARENA KAMPF:", "ARENA COMBAT:"), ui::PopupLabelStyle);
    DrawOnlineSetupChoice(gui, MatchSetupArenaOnRect, T("AN", "ON"), ui::Cyan, editable && consent, setup.ArenaCombat);
    DrawOnlineSetupChoice(gui, MatchSetupArenaOffRect, T("AUS", "OFF"), ui::Orange, editable, !setup.ArenaCombat);
    if (!consent)
        gui.Label(ConsentRect, T("ZUSTIMMUNG FEHLT", "CONSENT NEEDED"), ui::RankingMutedStyle.Wrapped());
}

void OnlineMatchSetup::DrawSides(ui::Gui& gui) const {
    const OnlineMatchSetupState& setup = state_.matchSetup;
    // Also the guest's limit, so it appears in both headers: with three officers for the host and
    // two for the guest they end in (3) and (2/3).
    const int hostCount = CountBits(setup.HostOfficerMask);
    const std::string hostName = NameOr(setup.HostPlayerName, "HOST");
    const std::string guestName = state_.session.botFallbackSetup ? match::CurrentQuickMatchBotName(match_)
                                                                  : NameOr(setup.GuestPlayerName, T("GAST", "GUEST"));
    gui.Label(HostHeaderRect, fmt::format("{0} · {1} ({2})", hostName, T("ALLIANZ", "ALLIANCE"), hostCount),
              ui::PopupLabelStyle);
    gui.Label(GuestHeaderRect,
              fmt::format("{0} · DIDURIZI ({1}/{2})", guestName, CountBits(setup.GuestOfficerMask), hostCount),
              ui::PopupLabelStyle);
    DrawOfficers(gui, false, setup.HostOfficerMask, host_.CanEditHostSetup());
    DrawOfficers(gui, true, setup.GuestOfficerMask, guest_.CanChoose());
}

std::string OnlineMatchSetup::Hint() const {
    if (!state_.session.isHost)
        return T("Wähle bis zu {0} Didurizi-Offiziere und bestätige den Check-in.",
                 "Choose up to {0} Didurizi officers and check in.", CountBits(state_.matchSetup.HostOfficerMask));
    // Comes before the check-in test, so that a bot setup does not speak of a guest.
    if (state_.session.botFallbackSetup)
        return T("Der Bot hat seine Offiziere gewählt und ist eingecheckt.",
                 "The bot selected its officers and checked in.");
    if (state_.matchSetup.GuestCheckedIn)
        return T("Der Gast ist eingecheckt. Das Match kann gestartet werden.",
                 "The guest is checked in. The match can be started.");
    return T("Der Gast darf höchstens so viele Didurizi-Offiziere wählen wie der Host Allianz-Offiziere.",
             "The guest may choose at most as many Didurizi officers as the host chose Alliance officers.");
}

// In a quick match the host's button goes from CHECK-IN, enabled at two officers, to a disabled
// READY and, once the guest has checked in, to START MATCH. In a private match it reads START
// MATCH from the beginning and is enabled when CanStartMatch agrees.
OnlineMatchSetup::ActionButton OnlineMatchSetup::CurrentAction() const {
    const OnlineMatchSetupState& setup = state_.matchSetup;
    const bool isQuick = state_.session.quickMatchSession;
    if (!state_.session.isHost) {
        if (setup.GuestCheckedIn)
            return {T("EINGECHECKT", "CHECKED IN"), false};
        // A quick match wants exactly two officers from the guest; in a private match the number
        // does not hold up the check-in.
        return {"CHECK-IN",
                guest_.CanChoose() && (!isQuick || CountBits(setup.GuestOfficerMask) == QuickMatchOfficerCount)};
    }
    // Tested before the host's own check-in, so that READY gives way to the start as soon as the
    // guest has checked in.
    if (!isQuick || setup.GuestCheckedIn)
        return {T("MATCH STARTEN", "START MATCH"), launch_.CanStartMatch()};
    if (setup.HostCheckedIn)
        return {T("BEREIT", "READY"), false};
    return {"CHECK-IN", CountBits(setup.HostOfficerMask) == QuickMatchOfficerCount};
}

} // namespace zentara::online
