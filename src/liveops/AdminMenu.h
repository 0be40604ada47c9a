#pragma once

#include "liveops/MonthFinalization.h"
#include "missions/StoryProgress.h"
#include "ui/Navigation.h"

#include <vector>

namespace zentara::liveops {

/// Where the administration menu leads. Each callback shows its own screen.
struct AdminMenuLinks {
    std::function<void()> openCreator;
    std::function<void()> createQuickMatchTest;
    std::function<void()> joinQuickMatchTest;
    std::function<void()> openCharacterEditor;
    std::function<void()> openStoryEditor;
    std::function<void()> openMessaging;
    std::function<void()> openBotAdministration;
    std::function<void()> openAwardOverview;
    std::function<void()> openRewards;
    std::function<void()> openCredits;
    std::function<void()> openAccountManagement;

    /// The arena's switch for its winter test art.
    bool* usePrototypeArenaSoldiers = nullptr;
};

/// The hub of the administrators' tools.
class AdminMenu final : public ui::Screen {
public:
    /// While one of the `editors` is open it takes the menu's place.
    AdminMenu(ui::Navigation& navigation, core::Preferences& preferences, services::IRankingService& rankings,
              const core::Clock& clock, std::vector<ui::Popup*> editors);

    /// From the main menu.
    void Open();

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

    AdminMenuLinks links;

private:
    ui::Popup* OpenEditor() const;
    /// The editor or question that has the input, if any.
    ui::Popup* Receiver();
    void DrawEntries(ui::Gui& gui) const;

    ui::Navigation& navigation_;
    missions::StoryProgress progress_;
    std::vector<ui::Popup*> editors_;
    MonthFinalization month_;
};

} // namespace zentara::liveops
