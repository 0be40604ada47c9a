/*
 * Declares the popup that lists the cast and inserts references to it; document, focus, cast and
 * message line belong to others and must outlive it.
 */
#pragma once

#include "creator/Form.h"
#include "missions/MissionDefinition.h"
#include "ui/ScrollArea.h"

namespace zentara::campaign {
class Cast;
}

namespace zentara::creator {

// Forward declarations are enough here, because the class holds these types only by reference.
class CreatorDocument;
class TextFocus;

/// Puts a character's token at the end of the mission story.
class CharacterLibraryPopup final : public CreatorPopup {
public:
    CharacterLibraryPopup(CreatorDocument& document, TextFocus& focus, const campaign::Cast& cast,
                          std::string& message);

    void Open();
    void UpdateInput(ui::Input& input) override;

private:
    void ListControls(Form& form) override;
    /// In the list's own coordinates.
    void ListEntries(Form& form);
    void FocusMissionStory();
    int EntryCount() const;
    int RowCount() const;
    missions::MissionCharacterReference ReferenceAt(int entry) const;
    void InsertCreatorCharacter(int entry);

    CreatorDocument& document_;
    TextFocus& focus_;
    const campaign::Cast& cast_;
    std::string& message_;
    ui::ScrollArea list_;
    // An entry number as ReferenceAt takes it, not an index within one side; empty until an entry
    // is pressed.
    std::optional<int> selection_;
    DoubleClick doubleClick_;
};

} // namespace zentara::creator
