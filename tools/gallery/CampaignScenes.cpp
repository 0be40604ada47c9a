/*
 * Plays the story campaign through simulated clicks and key presses and takes a picture at each
 * stage, from the prologue to the end of a match. Each scene builds its own BoardDriver with the
 * camera's size and language, and the mission scenes reach a match through OpenBriefing. The
 * constant at the end registers the scenes while static objects are being initialised.
 */
#include "Gallery.h"
#include "core/Preferences.h"
#include "match/Match.h"
#include "missions/StoryProgress.h"
#include "support/game/BoardDriver.h"
#include "support/match/MissionPlayer.h"

namespace zentara::gallery {
namespace {

using platform::Key;
using support::BoardDriver;

constexpr int MissionCount = 6;
constexpr int ZoomLevels = 9;

// The language must be the camera's, because T picks the labels to click in that same language.
support::GameDriverOptions OptionsFor(const Camera& camera) {
    return {.size = camera.Size(), .language = camera.Language()};
}

void ShowIntroduction(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    driver.ClickText(T("STORY-MODUS", "STORY MODE"));
    camera.Shoot(driver, "prologue");
    driver.ClickText(T("BESTÄTIGEN", "CONFIRM"));
    camera.Shoot(driver, "alliance");
    driver.ClickText("Elara Voss");
    camera.Shoot(driver, "profile");
    driver.Press(Key::Escape);
    driver.ClickText(T("WEITER", "CONTINUE"));
    camera.Shoot(driver, "didurizi");
    driver.Press(Key::Escape);
    driver.ClickText(T("KAPITEL 1", "CHAPTER 1"));
    camera.Shoot(driver, "missions");
    driver.ClickText(T("Zeit gewinnen", "Buying Time"));
    camera.Shoot(driver, "dossier");
}

void ShowEpilogue(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    core::Preferences& preferences = driver.Game().GetPreferences();
    // Set and saved before the restart, so that the restarted game finds the chapter completed.
    preferences.SetBool("Zentaris.StoryChapter6Completed", true);
    preferences.Save();
    driver.Restart();
    // One string serves both languages, since EPILOG is also how EPILOGUE begins.
    driver.AdvanceUntil([&] { return driver.Shows("EPILOG"); });
    camera.Shoot(driver);
}

// Counts `mission` from 1 and needs a screen that shows the chapter's entry.
void OpenBriefing(BoardDriver& driver, int mission) {
    missions::StoryProgress(driver.Game().GetPreferences()).SetAdminMissionsUnlocked(true);
    driver.ClickText(T("KAPITEL 1", "CHAPTER 1"));
    const Rect firstRow = driver.FindText(T("Zeit gewinnen", "Buying Time")).extent;
    // The distance between two neighbouring rows gives the position of the others: mission 3 lies
    // two pitches below the first row, mission 1 exactly on it.
    const float rowPitch = driver.FindText("Mission 5").extent.y - driver.FindText("Mission 4").extent.y;
    driver.Click(firstRow.Moved(0, rowPitch * static_cast<float>(mission - 1)));
    driver.ClickText(T("WEITER", "CONTINUE"));
}

void ZoomOut(BoardDriver& driver) {
    for (int level = 0; level < ZoomLevels; ++level)
        driver.Press(Key::PageDown);
}

void ShowMissions(const Camera& camera) {
    for (int mission = 1; mission <= MissionCount; ++mission) {
        // A new driver for each mission, because OpenBriefing starts from the chapter's entry and
        // not from a board.
        BoardDriver driver(OptionsFor(camera));
        OpenBriefing(driver, mission);
        camera.Shoot(driver, fmt::format("{}-briefing", mission));
        driver.ClickText(T("EINSATZ STARTEN", "START MISSION"));
        camera.Shoot(driver, fmt::format("{}-board", mission));
        driver.TogglePanel();
        ZoomOut(driver);
        camera.Shoot(driver, fmt::format("{}-map", mission));
    }
}

void ShowCardsAndEnd(const Camera& camera, int mission, rules::GridPos place) {
    BoardDriver driver(OptionsFor(camera));
    OpenBriefing(driver, mission);
    driver.ClickText(T("EINSATZ STARTEN", "START MISSION"));
    driver.State().options.arenaOn = false;
    // Reports the cell to the match directly, so no unit has to travel there before the card is
    // shot.
    driver.GetMatch().cells.OnCell(place);
    camera.Shoot(driver, "card");

    support::MissionPlayer player(1);
    // Leaving the board screen is the only way out of this loop, so the turns played must bring
    // the match to its end.
    while (driver.CurrentScreen() == ui::ScreenMode::Board) {
        // While a computer move is scheduled, only time passes; the player's turn waits until none
        // is.
        if (!driver.State().aiMoveAt)
            player.PlayTurn(driver.GetMatch());
        driver.Frame(core::Clock::LongestGameFrame);
    }
    camera.Shoot(driver, "end");
}

// Scene::play takes nothing but a camera, so lambdas supply the mission and the cell to
// ShowCardsAndEnd.
const Area Campaign("campaign",
                    {
                        {"introduction", ShowIntroduction},
                        {"epilogue", ShowEpilogue},
                        {"mission", ShowMissions},
                        {"scripted",
                         [](const Camera& camera) { ShowCardsAndEnd(camera, 1, missions::ChapterOneMap::UlvaneMine); }},
                        {"story",
                         [](const Camera& camera) {
                             ShowCardsAndEnd(camera, 2, {4, 6});
                         }},
                    });

} // namespace
} // namespace zentara::gallery
