/*
 * Runs the online popup, which has two faces: without a role it offers the match types and the
 * join code field, and with one it hands input and drawing to the match setup. Both UpdateInput
 * and Draw choose the face anew from the shared state, so a role gained or lost elsewhere switches
 * the page without a call to this class. Matchmaking carries out the player's choice, and the
 * status line shows the text held in the shared state. The close button, Escape and the way to
 * local PvP all run through Close, which also leaves the online session.
 */
#include "online/OnlinePopup.h"

#include "board/MatchSetupWidgets.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "online/Departure.h"
#include "online/Matchmaking.h"
#include "online/OnlineMatchSetup.h"
#include "online/OnlineState.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::online {
namespace {

constexpr Rect OnlinePopupRect{350, 105, 580, 510};
constexpr Rect TitleRect{390, 132, 500, 54};
constexpr Rect StatusRect{405, 188, 470, 46};
// This place serves two buttons: it starts a quick match, and during a search it cancels it.
constexpr Rect OnlineQuickMatchRect{526, 238, 228, 53};
constexpr Rect OnlineCreateRect{526, 310, 228, 53};
constexpr Rect OnlineLocalPvpRect{526, 382, 228, 53};
constexpr Rect JoinCodeLabelRect{405, 448, 180, 28};
constexpr Rect OnlineJoinCodeRect{405, 480, 250, 48};
constexpr Rect OnlineConnectRect{659, 475, 228, 53};
constexpr Rect OnlineCloseRect{526, 545, 228, 53};

constexpr int LongestJoinCode = 12;

// Works on whole characters in UTF-32, since erasing single bytes could tear a multi-byte letter
// apart. Letters are raised first and everything but letters and digits is dropped, so "ab-12 c"
// becomes "AB12C".
std::string SanitizeOnlineJoinCode(std::string_view text) {
    std::u32string code = core::ToUtf32(core::ToUpper(text));
    std::erase_if(code, [](char32_t character) { return !core::IsLetterOrDigit(character); });
    return core::ToUtf8(code);
}

} // namespace

// The submit callback captures this popup, so the popup has to stay at its address while the
// editor can call it. Enter joins with the code just as the join button does.
OnlinePopup::OnlinePopup(OnlineState& state, Matchmaking& matchmaking, Departure& departure, OnlineMatchSetup& setup,
                         std::function<void()> openLocalPvp)
    : state_(state), matchmaking_(matchmaking), departure_(departure), setup_(setup),
      openLocalPvp_(std::move(openLocalPvp)), joinCode_(OnlineJoinCodeRect, ui::JoinCodeInputStyle,
                                                        {.limit = LongestJoinCode,
                                                         .selecting = ui::Selecting::All,
                                                         .enter = ui::EnterKey::BlurAndSubmit,
                                                         .caretBlinks = false,
                                                         .editsAtEnd = true,
                                                         .deleteErasesAtEnd = false,
                                                         .layout = platform::KeyboardLayout::AsciiCapable,
                                                         .filter = SanitizeOnlineJoinCode,
                                                         .onSubmit = [this] { Join(); }}) {}

// The open flag lives in the shared state, so the popup can also be shown without this method, as
// OnlineSession does when it has an end to explain.
void OnlinePopup::Open() {
    joinCode_.Blur();
    state_.ShowOnlinePopup(true);
}

bool OnlinePopup::IsOpen() const {
    return state_.onlinePopupOpen;
}

void OnlinePopup::UpdateInput(ui::Input& input) {
    // The code field is not drawn during a search or a setup, so it must not keep the focus.
    // Otherwise it is updated before the buttons are tested, and a join in the same frame reads
    // its latest text.
    if (state_.HasRole() || matchmaking_.IsSearchingQuickMatch())
        joinCode_.Blur();
    else
        joinCode_.Update(input);

    // Closing is tested before everything else, and its button sits elsewhere once the setup is
    // shown. During a search, only closing and cancelling respond.
    if (input.Pressed(state_.HasRole() ? board::MatchSetupCancelRect : OnlineCloseRect))
        Close();
    else if (state_.HasRole())
        setup_.UpdateInput(input);
    else if (!matchmaking_.IsSearchingQuickMatch())
        PressMatchType(input);
    else if (input.Pressed(OnlineQuickMatchRect))
        matchmaking_.CancelQuickMatch();
}

void OnlinePopup::OnTextInput(char32_t character) {
    joinCode_.Type(character);
}

void OnlinePopup::Draw(ui::Gui& gui) {
    gui.DrawVeil(0.82f);
    // The setup draws its own page over the veil, so nothing of the match type window may follow.
    if (state_.HasRole())
        return setup_.Draw(gui);

    gui.DrawSignalWindowFrame(OnlinePopupRect, Rgb(3, 15, 26, 253));
    gui.Label(TitleRect, T("WÄHLE DEN MATCH-TYP", "CHOOSE MATCH TYPE"), ui::PopupTitleStyle);
    gui.Label(StatusRect, state_.status.Text(), ui::SmallStyle.Aligned(ui::Align::MiddleCenter));
    if (matchmaking_.IsSearchingQuickMatch())
        gui.Button(OnlineQuickMatchRect, T("SUCHE ABBRECHEN", "CANCEL SEARCH"), ui::PvpPopupButtonStyle);
    else
        DrawMatchTypes(gui);
    gui.Button(OnlineCloseRect, T("SCHLIESSEN", "CLOSE"), ui::PvpPopupButtonStyle);
}

// Hiding the popup is not enough: a search or a setup must not live on behind it, so the departure
// is told to leave before the popup goes.
void OnlinePopup::Close() {
    joinCode_.Blur();
    departure_.LeaveOnlineSession();
    state_.ShowOnlinePopup(false);
}

void OnlinePopup::Join() {
    matchmaking_.JoinPrivateSession(joinCode_.Text());
}

void OnlinePopup::PressMatchType(const ui::Input& input) {
    if (input.Pressed(OnlineQuickMatchRect)) {
        matchmaking_.StartQuickMatch();
    } else if (input.Pressed(OnlineCreateRect)) {
        matchmaking_.CreatePrivateSession();
    } else if (input.Pressed(OnlineConnectRect)) {
        Join();
    } else if (input.Pressed(OnlineLocalPvpRect)) {
        // Online play is left before the local match opens, so the two do not overlap.
        Close();
        openLocalPvp_();
    }
}

void OnlinePopup::DrawMatchTypes(ui::Gui& gui) {
    gui.Button(OnlineLocalPvpRect, T("LOKALES PVP", "LOCAL PVP"), ui::PvpPopupButtonStyle);

    // The guard acts until the end of the function, so what is drawn below it is disabled while an
    // operation runs. Local PvP is drawn above it and stays enabled.
    const auto enabled = gui.EnabledIf(!state_.busy);
    gui.Button(OnlineQuickMatchRect, "QUICK MATCH", ui::PvpPopupButtonStyle);
    gui.Button(OnlineCreateRect, T("ONLINE PRIVAT", "ONLINE PRIVATE"), ui::PvpPopupButtonStyle);
    gui.Label(JoinCodeLabelRect, "JOIN-CODE");
    joinCode_.Draw(gui);
    gui.Button(OnlineConnectRect, T("BEITRETEN", "JOIN"), ui::PvpPopupButtonStyle);
}

} // namespace zentara::online
