#pragma once

#include "social/ProfileHooks.h"
#include "social/ViewedPlayer.h"
#include "ui/Screen.h"

#include <memory>

namespace zentara::assets {
class Pictures;
}

namespace zentara::social {

enum class ProfileAction;

/// One player's profile, with the editor and the hall of honors. It lies over a host, which it does not know: while it
/// is open, the host draws it last and hands it the input, the typed text and Escape.
class PlayerProfilePopup final : public ui::Popup {
public:
    PlayerProfilePopup(services::IPlayerProfileService& profiles, OwnAccount& account, const assets::Pictures& pictures,
                       const core::Clock& clock);
    ~PlayerProfilePopup() override;

    /// Loads the player; nothing happens for a blank id. With `editOwnProfile` the editor opens afterwards.
    void Open(const std::string& playerId, bool editOwnProfile = false);
    /// For a host that has loaded the player itself.
    void Open(PlayerProfileData profile, AccountStatus status);
    void Close();

    ViewedPlayer& Viewed() { return viewed_; }

    bool IsOpen() const override { return viewed_.IsShown(); }
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void OnEscape() override { Close(); }
    /// Draws nothing while closed.
    void Draw(ui::Gui& gui) override;

    ProfileHooks hooks;

private:
    struct Pages;

    void ResetPages();
    ui::Popup* OpenPage() const;
    ui::Popup* OpenOverlay() const;
    void UpdateView(const ui::Input& input);
    void Perform(ProfileAction action);
    void SendMessage();
    void DeletePlayer();
    std::string Title() const;

    ViewedPlayer viewed_;
    std::unique_ptr<Pages> pages_;
};

} // namespace zentara::social
