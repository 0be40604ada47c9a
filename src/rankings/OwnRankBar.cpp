/*
 * Shows the player's own standing and lets the player edit and save the in-game name. The name
 * lives in own_: the editor writes each change there, and Draw reads it back, so a change made
 * elsewhere appears in the field too. Rank, league and points are read from view_ on each draw and
 * not stored here. Saving goes through view_, which may first require an answer to a question.
 */
#include "rankings/OwnRankBar.h"

#include "core/Localization.h"
#include "protocol/PlayerRules.h"
#include "rankings/PanelParts.h"
#include "rankings/RankingTexts.h"
#include "rankings/RankingView.h"
#include "rankings/RankingsLayout.h"
#include "social/OwnPlayer.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {

// The editor's callback and the question's answer hold `this`, so the bar must not be moved or
// copied once it is in use.
OwnRankBar::OwnRankBar(RankingView& view, social::OwnPlayer& own, ui::Question& question, Links links)
    : view_(view), own_(own), question_(question), links_(std::move(links)),
      name_(RankingsPlayerNameRect, ui::RankingInputStyle,
            {.limit = protocol::PlayerDisplayNameRules::MaxLength,
             .onChange = [this] { own_.rankingPlayerName = name_.Text(); }}) {}

// The editor is updated before the buttons, so it has handled the press by the time a button acts.
// The buttons form one chain, and a press sets off at most one of them.
void OwnRankBar::UpdateInput(const ui::Input& input) {
    name_.Update(input);
    if (input.Pressed(RankingsSaveNameRect))
        SaveName();
    else if (input.Pressed(RankingsProfileRect))
        links_.openOwnProfile();
    else if (input.Pressed(RankingsMyRankRect))
        links_.showOwnRank();
}

// Has two stages. view_ returns a name only if the player must confirm it; without one there is
// nothing to ask and the method ends.
void OwnRankBar::SaveName() {
    const std::optional<std::string> toConfirm = view_.SaveRankingPlayerName();
    if (!toConfirm)
        return;
    // The answer comes after this method has returned, so the callback owns a copy of the name.
    // The name saved is thus the one that the question showed, even if the field has changed
    // since.
    question_.Ask({.title = T("NAMEN ÄNDERN?", "CHANGE NAME?"),
                   .text = T("Neuer In-Game-Name: {}\nDanach ist eine weitere Änderung 30 Tage gesperrt.",
                             "New in-game name: {}\nAnother change will then be locked for 30 days.", *toConfirm),
                   .yes = T("ÄNDERN", "CHANGE"),
                   .no = T("ABBRECHEN", "CANCEL"),
                   .onYes = [this, name = *toConfirm] { view_.SaveRankingPlayerNameConfirmed(name); }});
}

void OwnRankBar::Draw(ui::Gui& gui) {
    DrawStatusFrame(gui, {65, 124, 1119, 63});
    DrawRank(gui);
    // Follow must come before Draw, or the field would show a name changed elsewhere one frame
    // late.
    name_.Follow(own_.rankingPlayerName);
    name_.Draw(gui, T("In-Game-Name", "In-game name"));
    gui.Button(RankingsSaveNameRect, T("SPEICHERN", "SAVE"), OptionStyle(true));
    DrawLeagueAndPoints(gui);
    gui.Button(RankingsProfileRect, T("PROFIL", "PROFILE"), OptionStyle(true));
    gui.Button(RankingsMyRankRect, T("MEIN RANG", "MY RANK"), OptionStyle(true));
}

// Loading is tested first, so the dots replace even a rank that is already known. The text for a
// player without a place is longer than a number and does not wrap, so it is set smaller to suit
// the same box.
void OwnRankBar::DrawRank(ui::Gui& gui) const {
    constexpr Rect ValueRect{190, 132, 150, 42};
    constexpr ui::Style ValueStyle = ui::PopupTitleStyle.Wrapped(false);
    gui.Label({84, 135, 106, 38}, T("DEIN PLATZ", "YOUR RANK"), ui::RankingHeaderStyle);
    if (view_.IsLoading())
        gui.Label(ValueRect, "…", ValueStyle);
    else if (const auto* place = view_.OwnPlace())
        gui.Label(ValueRect, FormatCount(place->GlobalRank), ValueStyle);
    else
        gui.Label(ValueRect, T("NICHT PLATZIERT", "NOT PLACED"), ValueStyle.WithSize(22));
}

// Does not test for loading: league and points stay visible for as long as view_ has a place, and
// dashes stand in when it has none.
void OwnRankBar::DrawLeagueAndPoints(ui::Gui& gui) const {
    constexpr Rect LeagueRect{684, 135, 108, 38};
    constexpr Rect PointsRect{797, 135, 125, 38};
    if (const auto* place = view_.OwnPlace()) {
        gui.Label(LeagueRect, RankingLeagueName(place->League()), ui::RankingHeaderStyle.Wrapped());
        gui.Label(PointsRect, T("{} PUNKTE", "{} POINTS", FormatCount(place->RankingPoints)), ui::RankingHeaderStyle);
    } else {
        gui.Label(LeagueRect, NoValue, ui::RankingHeaderStyle);
        gui.Label(PointsRect, NoValue, ui::RankingHeaderStyle);
    }
}

} // namespace zentara::rankings
