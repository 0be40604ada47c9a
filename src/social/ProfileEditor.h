#pragma once

#include "social/PortraitPicker.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

#include <string>
#include <vector>

namespace zentara::social {

class ProfileDialog;
class ViewedPlayer;

/// The page of the profile popup on which players change their own portrait, bio and play preferences.
class ProfileEditor final : public ui::Popup {
public:
    ProfileEditor(ViewedPlayer& viewed, ProfileDialog& dialog, const assets::Pictures& pictures);

    /// Starts from the profile on show; nothing happens unless that may be edited.
    void Open();
    void Close();

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void Draw(ui::Gui& gui) override;

private:
    void PressTag(std::string_view tag);

    ViewedPlayer& viewed_;
    ProfileDialog& dialog_;
    bool open_ = false;
    PortraitPicker portrait_;
    ui::TextEditor bio_;
    std::vector<std::string> tags_;
};

} // namespace zentara::social
