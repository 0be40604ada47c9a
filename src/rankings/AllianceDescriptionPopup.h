#pragma once

#include "rankings/AllianceDraft.h"
#include "ui/FocusGroup.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

namespace zentara::rankings {

/// Edits the draft's two long texts. They reach the draft on APPLY, and the server only when the form is sent.
class AllianceDescriptionPopup final : public ui::Popup {
public:
    explicit AllianceDescriptionPopup(AllianceDraft& draft);

    void Open();
    void Close();

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { fields_.Type(character); }
    void Draw(ui::Gui& gui) override;

private:
    AllianceDraft& draft_;
    bool open_ = false;
    ui::TextEditor description_;
    ui::TextEditor messageToAll_;
    ui::FocusGroup fields_{&description_, &messageToAll_};
};

} // namespace zentara::rankings
