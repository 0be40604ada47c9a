#pragma once

#include "core/Localization.h"
#include "liveops/BotConfigurationForm.h"
#include "protocol/BotAdministration.h"
#include "ui/Navigation.h"
#include "ui/RequestSlot.h"
#include "ui/Screen.h"

namespace zentara::services {
class IZentaraBotAdministrationService;
}

namespace zentara::liveops {

/// The server's computer players: their settings, their list, and a round of matches on demand.
/// Every answer is the whole state, and overwrites what was typed into the form.
class BotAdministration final : public ui::Screen {
public:
    BotAdministration(ui::Navigation& navigation, services::IZentaraBotAdministrationService& service);

    void Open();

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    using Bot = protocol::BotAdministrationEntry;
    using Data = protocol::BotAdministrationData;

    bool IsBusy() const { return request_.IsBusy() || renaming_.IsBusy(); }
    void BlurFields();
    std::vector<const Bot*> VisibleBots() const;
    void PressList(Vec2 point);

    void Request(Task<Data> request, const Bilingual& working, const Bilingual& failure, core::TextPair done = {});
    void ApplyBotAdministrationData(Data data);
    void LoadBotAdministration();
    void SaveConfiguration();
    void RunSimulation();

    void UpdateRenamePopup(const ui::Input& input);
    void SaveName();
    void CloseRenamePopup();

    void DrawTools(ui::Gui& gui);
    void DrawList(ui::Gui& gui);
    void DrawBotRenamePopup(ui::Gui& gui);

    ui::Navigation& navigation_;
    services::IZentaraBotAdministrationService& service_;
    std::optional<Data> data_;
    std::optional<Bot> renamedBot_; ///< Set while the rename popup is open.
    BotConfigurationForm form_;
    ui::ScrollArea list_;
    ui::TextEditor search_;
    ui::TextEditor newName_;
    ui::RequestSlot request_;
    ui::RequestSlot renaming_;
};

} // namespace zentara::liveops
