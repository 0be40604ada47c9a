#pragma once

#include "creator/CreatorDocument.h"
#include "creator/Form.h"

namespace zentara::creator {

class TextFocus;

/// Edits the name or one of the mission tab's texts. Closing it clears the focus.
class TextEditorPopup final : public CreatorPopup {
public:
    TextEditorPopup(const CreatorDocument& document, TextFocus& focus) : document_(document), focus_(focus) {}

    void Open(CreatorTextField field);
    void Close() override;
    void UpdateInput(ui::Input& input) override;

private:
    void ListControls(Form& form) override;

    const CreatorDocument& document_;
    TextFocus& focus_;
};

/// One of the four stories of a mission.
struct StoryText {
    bool ofChapter = true;
    bool german = true;

    CreatorTextField Field() const;
};

/// Edits the four stories. The last one keeps the focus when it closes.
class StoryEditorPopup final : public CreatorPopup {
public:
    StoryEditorPopup(const CreatorDocument& document, TextFocus& focus) : document_(document), focus_(focus) {}

    void Open(StoryText story);
    void Close() override;

private:
    void ListControls(Form& form) override;
    void ListSwitch(Form& form, Rect rect, std::string_view label, StoryText target);

    const CreatorDocument& document_;
    TextFocus& focus_;
    StoryText story_;
};

} // namespace zentara::creator
