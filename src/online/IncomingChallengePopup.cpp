/*
 * Shows an incoming challenge and passes the player's answer on. The popup keeps no state of its
 * own: it is open exactly while the challenge service holds an incoming challenge, and both input
 * and drawing read the same button table, so the clickable areas match the picture.
 */
#include "online/IncomingChallengePopup.h"

#include "core/Localization.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "online/DirectChallenges.h"
#include "online/OnlineTexts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::online {

using protocol::DirectChallengeResponse;

namespace {

// The panel spans x 330 to 950 and y 170 to 550. The body ends at y 445, above the buttons at 475,
// and the last button ends at x 930, so longer text or a fourth button needs a new layout.
constexpr Rect DirectChallengePanelRect{330, 170, 620, 380};
constexpr Rect TitleRect{350, 195, 580, 50};
constexpr Rect BodyRect{355, 255, 570, 190};

struct AnswerButton {
    Rect rect;
    Bilingual label;
    ChallengeAnswer answer;
};

constexpr AnswerButton AnswerButtons[] = {
    {{350, 475, 160, 48}, {"ANNEHMEN", "ACCEPT"}, ChallengeAnswer::Accept},
    {{560, 475, 160, 48}, {"ABLEHNEN", "DECLINE"}, ChallengeAnswer::Decline},
    {{770, 475, 160, 48}, {"BLOCKIEREN", "BLOCK"}, ChallengeAnswer::Block},
};

constexpr std::string_view Unknown = "—";

std::string TextOr(const std::string& text, std::string_view fallback) {
    return core::IsBlank(text) ? std::string(fallback) : text;
}

std::string Invitation(const DirectChallengeResponse& challenge) {
    const std::string name = TextOr(challenge.ChallengerName, T("Ein Ranglisten-Spieler", "A ranked player"));
    // Arena combat is tested first, so such a challenge is announced as an arena fight even when
    // no ranked matches remain today.
    if (challenge.ArenaCombatAllowed)
        return name + T(" fordert dich zu einem Arenakampf heraus.", " challenges you to an arena fight.");
    if (challenge.RankedMatchesRemainingToday <= 0)
        return name + T(" fordert dich zu einem ungewerteten Match heraus.", " challenges you to an unranked match.");
    return name + T(" fordert dich zu einem Ranglisten-Match heraus.", " challenges you to a ranked match.");
}

std::string Standing(const DirectChallengeResponse& challenge) {
    const char thousands = Localization::IsGerman() ? '.' : ',';
    // A rank of zero or less counts as unknown and shows the dash; 12345 becomes #12.345 in German
    // and #12,345 in English.
    const std::string rank = challenge.ChallengerRank > 0
                                 ? "#" + core::FormatGrouped(challenge.ChallengerRank, thousands)
                                 : std::string(Unknown);
    // This value is a key and not a display text, so it is translated; other league names appear
    // as received.
    const std::string league = challenge.ChallengerLeague == "OutsideLeagues"
                                   ? T("Außerhalb der Ligen", "Outside leagues")
                                   : TextOr(challenge.ChallengerLeague, Unknown);
    return T("Rang: {} · Liga: {}\nAllianz: {}", "Rank: {} · League: {}\nAlliance: {}", rank, league,
             TextOr(challenge.ChallengerAlliance, T("Keine", "None")));
}

} // namespace

bool IncomingChallengePopup::IsOpen() const {
    return challenges_.Incoming().has_value();
}

void IncomingChallengePopup::UpdateInput(ui::Input& input) {
    for (const AnswerButton& button : AnswerButtons) {
        if (input.Pressed(button.rect))
            challenges_.RespondToDirectChallenge(button.answer);
    }
}

void IncomingChallengePopup::Draw(ui::Gui& gui) {
    // Requires IsOpen: without an incoming challenge there is nothing to dereference.
    const DirectChallengeResponse& challenge = *challenges_.Incoming();
    gui.DrawVeil(0.78f);
    gui.DrawSignalWindowFrame(DirectChallengePanelRect, Rgb(3, 15, 26, 252));
    gui.Label(TitleRect, T("HERAUSFORDERUNG", "CHALLENGE"), ui::PopupTitleStyle);
    const std::string remaining = RankedMatchesRemainingMessage(challenge.RankedMatchesRemainingToday).Text();
    // Standing contains a line break itself, so the body takes at least four lines.
    gui.Label(BodyRect, core::Join({Invitation(challenge), Standing(challenge), remaining}, "\n"), ui::SubtitleStyle);
    for (const AnswerButton& button : AnswerButtons)
        gui.Button(button.rect, button.label.Text(), ui::PvpPopupButtonStyle.WithSize(16));
}

} // namespace zentara::online
