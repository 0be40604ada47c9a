/*
 * Shows how a finished match ended and leads on to a new match, the menu or the rankings. Draw
 * veils the board and then paints a window with the title, the result and either the chapter one
 * report or the statistics of both sides. UpdateInput tests the same rectangles that DrawButtons
 * paints, so both have to choose their buttons by the same condition. The screen keeps no state of
 * its own: it reads the match by reference and acts through the match starter and the hooks.
 */
#include "board/VictoryScreen.h"

#include "board/BoardHooks.h"
#include "core/Localization.h"
#include "match/MatchEnding.h"
#include "match/MatchStarter.h"
#include "match/MatchState.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <cmath>

namespace zentara::board {

namespace {

constexpr Rect PanelRect{280, 100, 720, 520};
constexpr Rect TitleRect{320, 125, 640, 58};
constexpr Rect ResultRect{330, 195, 620, 80};
// Overlaps the report, portrait and quote areas below, which is fine because Draw shows either the
// statistics or the report.
constexpr Rect StatisticsRect{335, 285, 610, 140};
constexpr Rect MissionReportRect{335, 280, 610, 62};
constexpr Rect EnemyPortraitRect{350, 352, 68, 92};
constexpr Rect QuoteFrameRect{430, 357, 495, 82};
constexpr Rect QuoteRect{446, 367, 463, 64};
constexpr Rect RestartRect{365, 505, 250, 56};
constexpr Rect MainMenuRect{665, 505, 250, 56};
// Overlaps both other buttons: x 550 lies in this one (515 to 765) and in RestartRect (365 to
// 615). It may only be drawn and tested when they are not.
constexpr Rect RankingsRect{515, 505, 250, 56};

// An index on the enemy side. The quote beside the portrait has its speaker's name written out, so
// the two must stay in step.
constexpr int KaelDravenIndex = 1;

std::string StatisticsLine(int playerNumber, const match::SideStatistics& side) {
    return T("SPIELER {0}   Schüsse {1} · Treffer {2} · Verluste {3}", "PLAYER {0}   Shots {1} · Hits {2} · Losses {3}",
             playerNumber, side.shots, side.hits, side.losses);
}

} // namespace

void VictoryScreen::UpdateInput(ui::Input& input) {
    if (ending_.IsArenaRankingResult()) {
        if (!input.Pressed(RankingsRect))
            return;
        // The match is left before the rankings open, so they follow on the menu and not on the
        // finished match.
        starter_.AbandonMatchToMenu(true);
        hooks_.openRankings();
    } else if (input.Pressed(RestartRect)) {
        starter_.Restart();
    } else if (input.Pressed(MainMenuRect)) {
        starter_.AbandonMatchToMenu(true);
    }
}

void VictoryScreen::OnEscape() {
    starter_.AbandonMatchToMenu(true);
}

void VictoryScreen::Draw(ui::Gui& gui) {
    DrawBackdrop(gui);
    // The forfeit banner announces this result over the whole canvas until the match closes; the window would only
    // show through it, and its buttons take no press meanwhile.
    if (state_.online.onlineForfeitVictoryUntil)
        return;
    gui.DrawSignalWindowFrame(PanelRect, Rgb(12, 26, 40, 245));
    gui.Label(TitleRect, Title(), ui::VictoryTitleStyle);
    gui.Label(ResultRect, ending_.ResultWithCommunication(), ui::SubtitleStyle);
    if (state_.chapterOneMission.Active())
        DrawChapterOneReport(gui);
    else
        DrawStatistics(gui);
    DrawButtons(gui);
}

// A ranking result is tested first and worded from the local player's side. The mission's Success
// is read only once a mission is known to be active.
std::string VictoryScreen::Title() const {
    if (ending_.IsArenaRankingResult())
        return ending_.LocalPlayerWonMatch() ? T("SIEG", "WIN") : T("NIEDERLAGE", "LOSE");
    if (!state_.chapterOneMission.Active())
        return T("GEFECHT BEENDET", "BATTLE ENDED");
    if (state_.chapterOneMission.State().Success)
        return T("MISSION ERFÜLLT", "MISSION COMPLETE");
    return T("MISSION GESCHEITERT", "MISSION FAILED");
}

void VictoryScreen::DrawBackdrop(ui::Gui& gui) const {
    const bool failed = state_.chapterOneMission.Active() && !state_.chapterOneMission.State().Success;
    gui.DrawVeil(failed ? 0.68f : 0.72f);
    if (failed) {
        // The sine is brought from -1..1 to 0..1, so the red wash swings between an opacity of
        // 0.08 and 0.135. One swing takes 2 pi / 1.8, about 3.5 units of gui.Time().
        const auto pulse = static_cast<float>(0.5 + 0.5 * std::sin(1.8 * gui.Time()));
        gui.DrawSolidRect(ui::DesignRect, {0.34f, 0.025f, 0.02f, 0.08f + 0.055f * pulse});
    }
}

void VictoryScreen::DrawStatistics(ui::Gui& gui) const {
    const match::LocalRecord record = ending_.Record();
    const std::string recordLine = T("Lokale Bilanz: {0} Siege · {1} Niederlagen",
                                     "Local record: {0} wins · {1} losses", record.wins, record.losses);
    gui.Label(StatisticsRect, StatisticsLine(1, state_.statistics.p1) + "\n" + StatisticsLine(2, state_.statistics.p2) +
                                  "\n\n" + recordLine);
}

void VictoryScreen::DrawChapterOneReport(ui::Gui& gui) const {
    const missions::ChapterOneMission& mission = state_.chapterOneMission;
    const std::string rescued = mission.State().RescueCompleted ? T("ja", "yes") : T("nein", "no");
    // The total of 3 is part of both texts, while the required number comes from
    // ChapterOneMission.
    gui.Label(MissionReportRect,
              T("Stabilisierte Linien: {0}/3 ({1} benötigt)\nGerettete Verbände: {2} · Evakuierte Einheiten: {3}",
                "Stabilised lines: {0}/3 ({1} required)\nRescued formations: {2} · Evacuated units: {3}",
                mission.CompletedHoldPoints(), missions::ChapterOneMission::RequiredHoldPoints, rescued,
                mission.State().EvacuatedUnits));
    // Without a story board the portrait is left out, but the frame and the quote are still drawn.
    if (hooks_.story)
        hooks_.story->DrawVictoryEnemyPortrait(gui, EnemyPortraitRect, KaelDravenIndex);
    gui.DrawChamferedFrame(QuoteFrameRect, Rgb(22, 10, 14, 248), Rgb(151, 42, 34), 2, 7);
    gui.Label(QuoteRect,
              "<b>KAEL DRAVEN</b>\n" +
                  T("<i>„Asterion war nie das Ziel.“</i>", "<i>“Asterion was never the target.”</i>"),
              ui::StoryBodyStyle);
}

void VictoryScreen::DrawButtons(ui::Gui& gui) const {
    if (ending_.IsArenaRankingResult()) {
        gui.Button(RankingsRect, T("ZUR RANGLISTE", "TO RANKINGS"));
        return;
    }
    if (state_.chapterOneMission.Active())
        gui.Button(RestartRect, T("MISSION NEU STARTEN", "RESTART MISSION"), ui::VictoryRestartButtonStyle);
    else
        gui.Button(RestartRect, T("NOCH EINMAL", "PLAY AGAIN"));
    gui.Button(MainMenuRect, T("HAUPTMENÜ", "MAIN MENU"));
}

} // namespace zentara::board
