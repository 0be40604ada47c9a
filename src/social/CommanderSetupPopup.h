#pragma once

#include "ui/FocusGroup.h"
#include "ui/RequestSlot.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

namespace zentara::core {
class Clock;
}
namespace zentara::services {
class IPlayerProfileService;
}

namespace zentara::social {

struct OwnPlayer;

/// Asks a new player for a name and the month and year of birth. It closes only when the server has both.
class CommanderSetupPopup final : public ui::Popup {
public:
    CommanderSetupPopup(services::IPlayerProfileService& profiles, OwnPlayer& player, const core::Clock& clock);

    /// Once the profile is loaded.
    void OpenIfNeeded();

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void Draw(ui::Gui& gui) override;

private:
    void SaveCommanderName();
    Task<> SaveAsync(std::string name, int birthMonth, int birthYear);

    services::IPlayerProfileService& profiles_;
    OwnPlayer& player_;
    const core::Clock& clock_;
    bool open_ = false;
    ui::TextEditor name_;
    ui::TextEditor birthMonth_;
    ui::TextEditor birthYear_;
    ui::FocusGroup fields_{&name_, &birthMonth_, &birthYear_};
    ui::RequestSlot request_;
};

} // namespace zentara::social
