#pragma once

#include <cstdint>

namespace zentara::ui {

enum class ScreenMode : std::int32_t {
    Menu,
    Help,
    Admin,
    AccountManagement,
    RewardAdministration,
    CreditsAdministration,
    ArmyDesigner,
    MessagingAdministration,
    OnlineMessagingAdministration,
    GlobalSystemMessageAdministration,
    AnnouncementAdministration,
    BugReportAdministration,
    BotAdministration,
    MapCreator,
    Board,
    Arena,
    Victory,
};

/// Which screen is shown. Screens share one, so that they can lead to each other without knowing each other.
class Navigation {
public:
    [[nodiscard]] ScreenMode Current() const { return current_; }
    [[nodiscard]] bool IsShowing(ScreenMode screen) const { return current_ == screen; }
    void Show(ScreenMode screen) { current_ = screen; }

    /// Asks the program to end after this frame.
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

private:
    ScreenMode current_ = ScreenMode::Menu;
    bool quitRequested_ = false;
};

} // namespace zentara::ui
