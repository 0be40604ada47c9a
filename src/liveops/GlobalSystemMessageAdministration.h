/*
 * Declares an admin form with a German and an English text editor and a switch, toDiscord_; typed
 * characters reach the editors through the focus group they share.
 */
#pragma once

#include "ui/FocusGroup.h"
#include "ui/Navigation.h"
#include "ui/RequestSlot.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

namespace zentara::services {
class ZentaraMessagingService;
}

namespace zentara::liveops {

/// Sends one message in both languages to the world chat and, if asked, to the webhook.
class GlobalSystemMessageAdministration final : public ui::Screen {
public:
    GlobalSystemMessageAdministration(ui::Navigation& navigation, services::ZentaraMessagingService& service);

    void Open();

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { fields_.Type(character); }
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    bool CanSend() const;
    void SendGlobalSystemMessage();
    void ClearTexts();

    ui::Navigation& navigation_;
    services::ZentaraMessagingService& service_;
    bool toDiscord_ = false;
    ui::TextEditor german_;
    ui::TextEditor english_;
    // Holds the addresses of the two editors above, so a copied or moved form would still point at
    // the editors of the old one.
    ui::FocusGroup fields_{&german_, &english_};
    ui::RequestSlot request_;
};

} // namespace zentara::liveops
