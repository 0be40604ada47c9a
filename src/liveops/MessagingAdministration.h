#pragma once

#include "ui/Navigation.h"
#include "ui/Screen.h"

#include <functional>

namespace zentara::liveops {

struct MessagingLinks {
    std::function<void()> openOnlineNotifications;
    std::function<void()> openSystemMessage;
    std::function<void()> openAnnouncements;
    std::function<void()> openBugReports;
};

/// The way to every tool that talks to the players or listens to them.
class MessagingAdministration final : public ui::Screen {
public:
    explicit MessagingAdministration(ui::Navigation& navigation) : navigation_(navigation) {}

    void Open() { navigation_.Show(ui::ScreenMode::MessagingAdministration); }

    void UpdateInput(ui::Input& input) override;
    void OnEscape() override { navigation_.Show(ui::ScreenMode::Admin); }
    void Draw(ui::Gui& gui) override;

    MessagingLinks links;

private:
    ui::Navigation& navigation_;
};

} // namespace zentara::liveops
