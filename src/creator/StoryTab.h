/*
 * Declares the tab that picks one of the four stories, either for typing through the shared text
 * focus or for the large story editor. It holds references, so the objects passed in must outlive
 * it.
 */
#pragma once

#include "creator/Form.h"

namespace zentara::creator {

class CharacterLibraryPopup;
class CreatorDocument;
class StoryEditorPopup;
struct StoryText;
class TextFocus;

/// A card for each of the four stories.
class StoryTab final : public Panel {
public:
    StoryTab(const CreatorDocument& document, TextFocus& focus, StoryEditorPopup& storyEditor,
             CharacterLibraryPopup& characters)
        : document_(document), focus_(focus), storyEditor_(storyEditor), characters_(characters) {}

private:
    void ListControls(Form& form) override;
    void ListStoryCard(Form& form, Rect rect, StoryText story);

    // Const because the tab just reads previews from it; edits reach the document through the text
    // focus.
    const CreatorDocument& document_;
    TextFocus& focus_;
    StoryEditorPopup& storyEditor_;
    CharacterLibraryPopup& characters_;
    DoubleClick doubleClick_;
};

} // namespace zentara::creator
