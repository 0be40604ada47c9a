#pragma once

#include "ui/Navigation.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

namespace zentara::social {
class PlayerProfilePopup;
}

namespace zentara::liveops {

/// A tool that searches for a player and then lies beneath that player's profile popup.
class ProfileHost : public ui::Screen {
public:
    void UpdateInput(ui::Input& input) final;
    void OnTextInput(char32_t character) final;
    void OnEscape() override;
    void Draw(ui::Gui& gui) final;

protected:
    ProfileHost(ui::Navigation& navigation, social::PlayerProfilePopup& profile, Rect searchRect);

    /// Only while the profile is closed; the search field has had its turn.
    virtual void UpdateTool(const ui::Input& input) = 0;
    virtual void DrawTool(ui::Gui& gui) = 0;

    void DrawSearch(ui::Gui& gui, Rect button, bool busy);
    void Leave();

    ui::Navigation& navigation_;
    social::PlayerProfilePopup& profile_;
    ui::TextEditor search_;
};

} // namespace zentara::liveops
