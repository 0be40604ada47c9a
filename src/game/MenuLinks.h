#pragma once

#include "core/Geometry.h"

#include <functional>

namespace zentara::ui {
class Gui;
}

namespace zentara::game {

/// Where the main menu leads, and what it shows of the rest of the game.
struct MenuLinks {
    std::function<void()> openMatchSetup;
    std::function<void()> openOnlinePopup;
    std::function<void()> openRankingsPopup;
    std::function<void()> openChatPopup;
    std::function<void()> openSoundPopup;
    std::function<void()> openBugReportPopup;
    std::function<void()> openAdminMenu;
    std::function<void()> openStoryPopup;
    std::function<void(int chapter)> openStoryMissionPopup;

    std::function<bool()> audioEnabled;
    std::function<bool()> chatAgeEligible;
    std::function<bool()> isCheckingForUpdates;
    std::function<bool()> adminMenuVisible;
    std::function<int()> unreadAdminBugReportCount;
    std::function<void(ui::Gui&, Rect box)> drawKickstarterCredits;
};

} // namespace zentara::game
