/*
 * Connects the map creator with the admin menu that opens it and with its two test plays: a story
 * mission goes to the match starter, a quick match map to the online manager.
 */
#include "game/GameParts.h"

namespace zentara::game {

void GameParts::WireCreator() {
    router.Register(ui::ScreenMode::MapCreator, creator);
    liveOps.adminMenu.links.openCreator = [this] { creator.LoadStandardIntoCreator(); };
    liveOps.adminMenu.links.createQuickMatchTest = [this] { creator.OpenAdminQuickMatchTestCreator(); };
    creator.testPlay.startStoryMission = [this](missions::MissionDefinition mission) {
        match.starter.StartStoryMission(std::move(mission));
    };
    creator.testPlay.startQuickMatch = [this](missions::CustomMapDefinition map) {
        onlineManager.StartAdminQuickMatchTest(std::move(map));
    };
}

} // namespace zentara::game
