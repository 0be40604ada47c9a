#pragma once

#include "board/BoardHooks.h"
#include "campaign/Cast.h"
#include "campaign/DocumentPopup.h"
#include "campaign/MissionListPopup.h"
#include "campaign/MissionPanel.h"
#include "campaign/RosterPopup.h"
#include "missions/StoryEnemyCatalog.h"
#include "missions/StoryProgress.h"

namespace zentara::assets {
struct Assets;
}
namespace zentara::match {
class MatchStarter;
}
namespace zentara::missions {
struct MissionDefinition;
class MissionLibraryStorage;
} // namespace zentara::missions

namespace zentara::campaign {

/// The story mode: it leads from one story popup to the next and on to a mission, and adds the story to the board.
/// To the game all its popups are one.
class Campaign final : public ui::Popup, public board::StoryBoard {
public:
    Campaign(match::MatchState& state, match::MatchStarter& starter, missions::MissionLibraryStorage& library,
             const Cast& cast, core::Preferences& preferences, const core::ResourceFolder& resources,
             const assets::Assets& assets);

    /// The prologue, which leads to the commanders of both sides.
    void OpenStoryPopup();
    void OpenStoryMissionPopup(int chapter) { missionList_.Open(chapter); }
    /// When the last chapter is completed and the epilogue was never closed.
    void OpenEpilogueIfDue();
    void Close();

    bool IsOpen() const override { return document_.IsOpen() || missionList_.IsOpen() || roster_.IsOpen(); }
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

    void DrawMissionPanel(ui::Gui& gui, const board::InfoCards& cards, board::StatusBox& statusBox) override;
    std::optional<board::StoryGoal> TryGetActiveStoryGoal(rules::GridPos cell) const override;
    void OpenOfficerProfile(bool enemy, int index) override;
    void DrawVictoryEnemyPortrait(ui::Gui& gui, Rect bounds, int enemy) override;

private:
    ui::Popup* TopPopup();

    bool TryOpenMission(int chapter, int number);
    void OpenEnemyIntroduction(int enemy, const missions::MissionDefinition& mission);
    void OpenBriefing(const missions::MissionDefinition& mission);
    void StartMission(const missions::MissionDefinition& mission);

    Document ProfileDocument(bool enemy, int index) const;
    platform::Sprite PortraitOf(bool enemy, int index) const;

    match::MatchState& state_;
    match::MatchStarter& starter_;
    missions::MissionLibraryStorage& library_;
    const Cast& cast_;
    missions::StoryTexts texts_;
    missions::StoryPrologue prologue_;
    missions::StoryProgress progress_;
    missions::StoryEnemyCatalog enemies_;

    DocumentPopup document_;
    MissionListPopup missionList_;
    RosterPopup roster_;
    MissionPanel panel_;
};

} // namespace zentara::campaign
