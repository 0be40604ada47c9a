/*
 * Keeps one text editor tied to one field of the document. Focus builds a new editor for the
 * field, and each change is written to the document at once. Before keys, typed characters or
 * insertions reach the editor, it is brought in line with the document's current text. Without a
 * focused field, all of these calls do nothing.
 */
#include "creator/TextFocus.h"

#include "core/Localization.h"
#include "creator/Form.h"

#include <utility>

namespace zentara::creator {

using Field = CreatorTextField;

namespace {

constexpr int NameLimit = 64;
constexpr int TextLimit = 12000;
constexpr float PageScroll = 400;
/// The editor popups follow the wheel in proportion to its travel, 0.7 of it, and a notch is 120 of travel.
constexpr float WheelPerNotch = 0.7f * 120;
constexpr ui::Style CreatorTextEditorStyle = ui::StoryBodyStyle.Rich(false).Padded(14, 14, 12, 12);

// These two fields are edited in a text box of their own panel. They get that box's style and the
// editor's default wheel step, while all other fields count as popup fields.
bool IsEditedInPlace(Field field) {
    return field == Field::OfficerRetreatGerman || field == Field::OfficerRetreatEnglish;
}

ui::TextEditorOptions OptionsFor(Field field) {
    // Enter finishes the name and the titles, though a title may hold several lines. In the other
    // fields Enter does what is usual for the editor.
    const bool endsWithEnter = field == Field::Name || field == Field::TitleGerman || field == Field::TitleEnglish;
    const bool inPopup = !IsEditedInPlace(field);
    return {.limit = field == Field::Name ? NameLimit : TextLimit,
            .multiLine = field != Field::Name,
            .copying = ui::Copying::SelectionOrWhole,
            .cuts = false,
            .enter = endsWithEnter ? ui::EnterKey::Submit : ui::EnterKey::Usual,
            .blursOnOutsidePress = false,
            .blursWithKeyboard = false,
            .limitsOnlyTyping = true,
            .pageScroll = PageScroll,
            .wheelStep = inPopup ? WheelPerNotch : ui::TextEditorOptions{}.wheelStep,
            .wheelPerNotch = inPopup,
            // The popup covers the screen, so the wheel scrolls its text wherever the pointer is.
            .wheelAnywhere = inPopup};
}

const ui::Style& StyleFor(Field field) {
    return IsEditedInPlace(field) ? TextBoxStyle : CreatorTextEditorStyle;
}

} // namespace

void TextFocus::Focus(CreatorTextField field) {
    ui::TextEditorOptions options = OptionsFor(field);
    // Both callbacks hold this, so the object must stay at its address while an editor exists.
    options.onChange = [this] { document_.SetCreatorText(field_, editor_->Text()); };
    options.onSubmit = [this] { submitted_ = true; };

    // Set before the new editor gets its text, because onChange looks up field_ when it runs. With
    // the old value, a change could land in the field that was left.
    field_ = field;
    editor_.emplace(Rect{}, StyleFor(field), std::move(options));
    editor_->SetText(document_.GetCreatorText(field));
    editor_->FocusQuietly();
}

void TextFocus::SwitchTo(CreatorTextField field) {
    // Read before Focus replaces the editor. Without an earlier editor the cursor goes to 0.
    const int position = editor_ ? editor_->CursorPosition() : 0;
    Focus(field);
    editor_->PlaceCursor(position);
}

void TextFocus::Clear() {
    // Field and editor go together; otherwise IsSet would report a field that takes no input.
    field_ = CreatorTextField::None;
    editor_.reset();
}

void TextFocus::ShowIn(Rect area) {
    if (editor_)
        editor_->SetRect(area);
}

void TextFocus::CallUpKeyboard() {
    if (editor_)
        editor_->Focus();
}

void TextFocus::Update(const ui::Input& input) {
    if (!editor_)
        return;
    FollowDocument();
    editor_->Update(input);
    // Enter is reported from inside the editor's own Update. Clearing there would destroy the
    // editor while it is still running, so the callback sets a flag and the clearing waits until
    // Update has returned. The exchange also resets the flag for the next field.
    if (std::exchange(submitted_, false))
        Clear();
}

void TextFocus::Type(char32_t character) {
    if (!editor_)
        return;
    // Characters arrive apart from Update, so the document's text has to be fetched here too.
    FollowDocument();
    editor_->Type(character);
}

void TextFocus::Insert(std::string_view text) {
    if (!editor_)
        return;
    FollowDocument();
    editor_->Insert(text);
}

void TextFocus::Draw(ui::Gui& gui) {
    if (editor_)
        editor_->Draw(gui);
}

/// The focus outlasts a change of mission.
void TextFocus::FollowDocument() {
    // With another mission loaded, the same field may hold a different text. Without this step the
    // next key would edit the old mission's text and write it into the new one.
    editor_->Follow(document_.GetCreatorText(field_));
}

std::string CreatorTextFieldLabel(CreatorTextField field) {
    switch (field) {
    case Field::Name: return "NAME";
    case Field::TitleGerman: return T("TITEL DE", "TITLE DE");
    case Field::TitleEnglish: return T("TITEL EN", "TITLE EN");
    case Field::BriefingGerman: return "BRIEFING DE";
    case Field::BriefingEnglish: return "BRIEFING EN";
    case Field::ObjectivesGerman: return T("ZIELE DE", "OBJECTIVES DE");
    case Field::ObjectivesEnglish: return "OBJECTIVES EN";
    case Field::StatusGerman: return "STATUS DE";
    case Field::StatusEnglish: return "STATUS EN";
    case Field::TriggerNotes: return T("TRIGGER / REGELNOTIZEN", "TRIGGER / RULE NOTES");
    // Reached by the stories, the officer retreat texts and None.
    default: return "TEXT";
    }
}

} // namespace zentara::creator
