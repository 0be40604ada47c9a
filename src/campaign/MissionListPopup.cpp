/*
 * Lists the missions of one chapter as rows of buttons and hands a press on an unlocked row to the
 * owner's handler. The chapter number doubles as the open state: Open sets it, closing empties it,
 * and both UpdateInput and Draw read it without asking, so they may run only while the popup is
 * open. Progress is asked afresh on input and on drawing, so a newly unlocked mission shows at
 * once.
 */
#include "campaign/MissionListPopup.h"

#include "board/MatchSetupWidgets.h"
#include "campaign/StoryWindow.h"
#include "core/Localization.h"
#include "missions/StoryProgress.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::campaign {
namespace {

constexpr int MissionRows = 6;
constexpr Rect PanelRect{390, 70, 500, 580};
constexpr Rect TitleRect{420, 100, 440, 62};
constexpr Rect CloseRect{530, 555, 220, 54};

// Missions count from 1: mission 1 sits at y 190 and mission 6 at 190 + 58 * 5 = 480, ending at
// 528, above the close button at 555.
constexpr Rect RowRect(int mission) {
    return {480, 190 + 58 * static_cast<float>(mission - 1), 320, 48};
}

constexpr Bilingual ChapterTitles[] = {
    {"DER FALL VON ASTERION", "THE FALL OF ASTERION"},
    {"DIE SCHATTEN VON NEREID", "THE SHADOWS OF NEREID"},
    {"DAS HERZ DES ULVANE", "THE HEART OF THE ULVANE"},
};

constexpr Bilingual FirstMissionNames[] = {
    {"Zeit gewinnen", "Buying Time"},
    {"Die falsche Front", "The False Front"},
    {"Das tote Relais", "The Dead Relay"},
};

std::string RowLabel(int chapter, int mission) {
    if (chapter == 1 && mission <= std::ssize(FirstMissionNames))
        return FirstMissionNames[mission - 1].Text();
    return fmt::format("Mission {0}", mission);
}

} // namespace

void MissionListPopup::Open(int chapter) {
    // Clamping keeps `chapter_ - 1` a valid index into ChapterTitles: 0 becomes 1, and 7 becomes
    // 3.
    chapter_ = core::Clamp(chapter, 1, static_cast<int>(std::size(ChapterTitles)));
}

void MissionListPopup::UpdateInput(ui::Input& input) {
    // Copied because the close button empties chapter_ while the loop below still needs the
    // number.
    const int chapter = *chapter_;
    if (input.Pressed(CloseRect))
        chapter_.reset();
    for (int mission = 1; mission <= MissionRows; ++mission) {
        // The handler runs only for an unlocked mission, and the list stays open when it answers
        // false.
        if (input.Pressed(RowRect(mission)) && progress_.IsStoryMissionUnlocked(chapter, mission) &&
            tryOpenMission_(chapter, mission))
            chapter_.reset();
    }
}

void MissionListPopup::Draw(ui::Gui& gui) {
    gui.DrawVeil(LightVeil);
    gui.DrawSignalWindowFrame(PanelRect, AllianceLook.window);
    DrawTitleBar(gui, TitleRect, ChapterTitles[*chapter_ - 1].Text(), AllianceLook);
    for (int mission = 1; mission <= MissionRows; ++mission) {
        const bool unlocked = progress_.IsStoryMissionUnlocked(*chapter_, mission);
        board::DrawMatchSetupImageButton(gui, RowRect(mission), RowLabel(*chapter_, mission),
                                         unlocked ? ui::Orange : ui::Cyan, unlocked, unlocked);
    }
    gui.DrawImageActionButton(CloseRect, T("SCHLIESSEN", "CLOSE"));
}

} // namespace zentara::campaign
