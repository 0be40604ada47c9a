#pragma once

#include "creator/CreatorDocument.h"
#include "ui/TextEditor.h"

namespace zentara::creator {

/// The one text of the document that the keyboard edits. It takes keys also while its editor is not on show.
class TextFocus {
public:
    explicit TextFocus(CreatorDocument& document) : document_(document) {}

    CreatorTextField Field() const { return field_; }
    bool IsSet() const { return field_ != CreatorTextField::None; }

    /// With the cursor at the end and the editor hidden. An on-screen keyboard of the last field goes.
    void Focus(CreatorTextField field);
    /// To another field, with the cursor at the same position.
    void SwitchTo(CreatorTextField field);
    void Clear();

    /// Where the editor is drawn and takes presses.
    void ShowIn(Rect area);
    void Hide() { ShowIn({}); }
    void CallUpKeyboard();

    /// Enter in the name or a title clears the focus.
    void Update(const ui::Input& input);
    void Type(char32_t character);
    void Insert(std::string_view text);
    void Draw(ui::Gui& gui);

private:
    void FollowDocument();

    CreatorDocument& document_;
    CreatorTextField field_ = CreatorTextField::None;
    std::optional<ui::TextEditor> editor_;
    bool submitted_ = false;
};

std::string CreatorTextFieldLabel(CreatorTextField field);

} // namespace zentara::creator
