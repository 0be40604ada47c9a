/*
 * Declares the form that loads, edits, saves and tests the settings for online notices. Loading,
 * saving and testing share one request slot, so its state decides when the next of them may start.
 */
#pragma once

#include "protocol/Messaging.h"
#include "ui/FocusGroup.h"
#include "ui/Navigation.h"
#include "ui/RequestSlot.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

namespace zentara::services {
class ZentaraMessagingService;
}

namespace zentara::liveops {

/// The settings of the notice that a player has come online. The webhook's address can be replaced, but never read.
class OnlineMessagingAdministration final : public ui::Screen {
public:
    OnlineMessagingAdministration(ui::Navigation& navigation, services::ZentaraMessagingService& service);

    void Open();

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { fields_.Type(character); }
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    void Save(bool testAfterSave);
    void SendTest();
    void ApplyOnlineMessagingData(const protocol::OnlineMessagingAdminData& data);
    bool CanTest() const;

    ui::Navigation& navigation_;
    services::ZentaraMessagingService& service_;
    bool enabled_ = false;
    bool postToWorldChat_ = false;
    // Comes from the server's last reply and stands for the address itself, which the form never
    // receives; CanTest and the placeholder rely on it.
    bool webhookConfigured_ = false;
    ui::TextEditor webhook_;
    ui::TextEditor german_;
    ui::TextEditor english_;
    // Points at the three editors above, so copying or moving the form would leave it with those
    // of the old one.
    ui::FocusGroup fields_{&webhook_, &german_, &english_};
    ui::RequestSlot request_;
};

} // namespace zentara::liveops
