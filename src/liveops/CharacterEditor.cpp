/*
 * Shows a list of characters, changes a copy of the chosen one and writes that copy back to the
 * cast. Open and Edit copy a row into draft_ and fill the text editors. From then on the editors
 * hold the newest words, and StoreDraftTexts must bring them back before a language switch or a
 * save. english_ decides which language's texts are on show, while side and image changes go
 * straight into the draft. The cast changes only in SaveAdminCharacter and DeleteAdminCharacter,
 * and the latter waits for a yes.
 */
#include "liveops/CharacterEditor.h"

#include "assets/Pictures.h"
#include "campaign/Cast.h"
#include "core/Random.h"
#include "core/Text.h"
#include "creator/Texts.h"
#include "liveops/AdminLook.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

// The button rectangles serve both the hit tests and the drawing, so a button moved here still
// reacts where it is seen. The hints above the story and below the image path have their own
// coordinates in the draw methods and must be moved separately.
constexpr Rect ListRect{48, 112, 310, 500};
constexpr Rect NewRect{48, 626, 145, 42};
constexpr Rect BackRect{205, 626, 153, 42};
constexpr Rect DetailRect{382, 86, 838, 582};
constexpr Rect NameRect{530, 103, 420, 30};
constexpr Rect AllianceRect{968, 103, 105, 30};
constexpr Rect EnemyRect{1081, 103, 105, 30};
constexpr Rect GermanRect{410, 145, 145, 32};
constexpr Rect EnglishRect{565, 145, 145, 32};
constexpr Rect GenderRect{530, 190, 656, 30};
constexpr Rect SpecialtyRect{530, 232, 656, 30};
constexpr Rect StoryRect{410, 302, 776, 190};
constexpr Rect ImagePathRect{530, 508, 470, 30};
constexpr Rect LoadImageRect{1010, 508, 176, 30};
constexpr Rect PortraitRect{1050, 548, 136, 82};
constexpr Rect SaveRect{410, 606, 180, 42};
constexpr Rect DeleteRect{600, 606, 180, 42};
constexpr Rect StatusRect{790, 592, 252, 70};
constexpr ui::QuestionLayout DeleteQuestionLayout{.panel = {335, 205, 610, 315},
                                                  .title = {375, 232, 530, 45},
                                                  .text = {395, 300, 490, 115},
                                                  .yes = {665, 438, 220, 50},
                                                  .no = {395, 438, 220, 50}};

// Shared by the drawing and the tap calculation, which must agree. The row buttons are 32 high, so
// the 6 left below each still count as that row.
constexpr float RowHeight = 38;
constexpr int MaxNameLength = 80;
constexpr int MaxGenderLength = 80;
constexpr int MaxSpecialtyLength = 240;
constexpr int MaxStoryLength = 16'000;
constexpr int MaxPathLength = 1024;

// Focus survives a press outside the field, because ChooseLanguage needs to find the field that
// was being typed in when its button was pressed. Code that wants the focus gone therefore calls
// Blur itself.
ui::TextEditor Field(Rect rect, int limit, bool multiLine = false) {
    const ui::Style line = FramedEditorStyle.Aligned(ui::Align::MiddleLeft).Padded(8, 8, 3, 3);
    return {rect,
            multiLine ? FramedEditorStyle.Padded(8) : line,
            {.limit = limit,
             .multiLine = multiLine,
             .copying = ui::Copying::SelectionOrWhole,
             .cuts = false,
             .blursOnOutsidePress = false,
             .pageScroll = 160}};
}

void DrawField(ui::Gui& gui, ui::TextEditor& field, std::string_view caption = {}) {
    gui.Label({410, field.GetRect().y, 114, 28}, caption, ui::PopupLabelStyle);
    DrawEditorFrame(gui, field.GetRect(), field.IsFocused());
    field.Draw(gui);
}

} // namespace

CharacterEditor::CharacterEditor(ui::Navigation& navigation, campaign::Cast& cast, core::IdSource& ids)
    : navigation_(navigation), cast_(cast), ids_(ids), list_(ListRect, {.alwaysShowsBar = false}),
      name_(Field(NameRect, MaxNameLength)), gender_(Field(GenderRect, MaxGenderLength)),
      specialty_(Field(SpecialtyRect, MaxSpecialtyLength)), story_(Field(StoryRect, MaxStoryLength, true)),
      imagePath_(Field(ImagePathRect, MaxPathLength)), deleteQuestion_(DeleteQuestionLayout) {}

// Any row number is accepted: it is clamped to the list, which the built-in characters keep from
// being empty. Edit then replaces the draft, including unsaved changes.
void CharacterEditor::Open(int row) {
    const std::vector<const Character*> rows = Rows();
    const int existingRow = core::Clamp(row, 0, static_cast<int>(rows.size()) - 1);
    open_ = true;
    Edit(*rows[existingRow], existingRow);
}

void CharacterEditor::UpdateInput(ui::Input& input) {
    // While the question is up it takes all the input, so neither the list nor a button can change
    // the draft that is about to be deleted.
    if (deleteQuestion_.IsOpen())
        return deleteQuestion_.UpdateInput(input);

    fields_.Update(input);
    list_.Update(input);
    if (const auto tap = list_.TappedAt()) {
        // With 38 to a row, a tap at y = 100 gives 2.63 and so row 2, and the first custom
        // character after twelve built-in ones starts at y = 456. A tap below the last row is
        // ignored here, since Open would clamp it and select that last row.
        const int row = static_cast<int>(tap->y / RowHeight);
        if (row < static_cast<int>(Rows().size()))
            Open(row);
    }
    UpdateChoices(input);
    UpdateButtons(input);
}

void CharacterEditor::OnEscape() {
    fields_.Blur();
    navigation_.Show(ui::ScreenMode::Menu);
}

// Built afresh on each call, so that no pointer is kept across a save or a delete. The order is
// what gives a row number its meaning: selectedRow_, taps and drawing all count through this list.
std::vector<const CharacterEditor::Character*> CharacterEditor::Rows() const {
    std::vector<const Character*> rows;
    for (const bool enemy : {false, true})
        for (int index = 0; index < missions::BuiltInCharacterCount; ++index)
            rows.push_back(cast_.CharacterAt(enemy, index));
    for (const Character* custom : cast_.CustomCharacters())
        rows.push_back(custom);
    return rows;
}

void CharacterEditor::UpdateChoices(const ui::Input& input) {
    // The language can be switched for every character, but the side only for custom ones. Both
    // choices read the second button of their pair, so a press on the first one yields false.
    if (input.Pressed(GermanRect) || input.Pressed(EnglishRect))
        ChooseLanguage(input.Pressed(EnglishRect));
    else if (draft_.IsCustom() && (input.Pressed(AllianceRect) || input.Pressed(EnemyRect)))
        draft_.IsEnemy = input.Pressed(EnemyRect);
}

void CharacterEditor::UpdateButtons(const ui::Input& input) {
    if (input.Pressed(NewRect)) {
        CreateAdminCharacter();
    } else if (input.Pressed(LoadImageRect)) {
        ImportAdminCharacterImage();
    } else if (input.Pressed(SaveRect)) {
        SaveAdminCharacter();
    } else if (input.Pressed(DeleteRect)) {
        AskToDelete();
    } else if (input.Pressed(BackRect)) {
        fields_.Blur();
        // Unlike OnEscape, this closes the editor and leaves the navigation as it is.
        open_ = false;
    }
}

// Starts a fresh draft from a copy, so typing cannot reach the cast's own character. It clears the
// status, so callers with something to report must set it afterwards.
void CharacterEditor::Edit(const Character& character, int row) {
    draft_ = character;
    selectedRow_ = row;
    status_.clear();
    fields_.Blur();
    name_.SetText(draft_.Name);
    imagePath_.SetText(cast_.CharacterImageSourcePath(draft_));
    ShowDraftTexts();
}

// The order matters: the texts are stored while english_ still names the language they were typed
// in. Switching first would write German words into the English half of the draft, or the reverse.
void CharacterEditor::ChooseLanguage(bool english) {
    ui::TextEditor* const focused = fields_.Focused();
    // Remembered because ShowDraftTexts replaces the text under the caret. Without a focused field
    // there is nothing to restore.
    const int caret = focused ? focused->CursorPosition() : 0;
    StoreDraftTexts();
    english_ = english;
    ShowDraftTexts();
    if (focused)
        focused->PlaceCursor(caret);
}

// Leaves out the name, which both languages share and which Edit fills in.
void CharacterEditor::ShowDraftTexts() {
    gender_.SetText(english_ ? draft_.GenderEnglish : draft_.GenderGerman);
    specialty_.SetText(english_ ? draft_.SpecialtyEnglish : draft_.SpecialtyGerman);
    story_.SetText(english_ ? draft_.StoryEnglish : draft_.StoryGerman);
}

// Writes only the language on show and leaves the other as it was. The image path is not taken
// over either: a typed path counts only once ImportAdminCharacterImage has loaded it.
void CharacterEditor::StoreDraftTexts() {
    draft_.Name = name_.Text();
    (english_ ? draft_.GenderEnglish : draft_.GenderGerman) = gender_.Text();
    (english_ ? draft_.SpecialtyEnglish : draft_.SpecialtyGerman) = specialty_.Text();
    (english_ ? draft_.StoryEnglish : draft_.StoryGerman) = story_.Text();
}

void CharacterEditor::CreateAdminCharacter() {
    // The row number is one past the end, so DrawList marks no row: with 12 characters the draft
    // gets row 12, while the last one listed is 11. Nothing reaches the cast until the draft is
    // saved.
    Edit({.Id = ids_.NewId(), .Name = T("Neuer Charakter", "New Character")}, static_cast<int>(Rows().size()));
    name_.Focus();
    status_ = T("Neues Profil angelegt", "New profile created");
}

void CharacterEditor::SaveAdminCharacter() {
    // Needed before the name check, which would otherwise judge the name as it was when the draft
    // was last stored.
    StoreDraftTexts();
    std::string error;
    if (core::IsBlank(draft_.Name))
        status_ = T("Bitte einen Namen eingeben", "Please enter a name");
    else if (cast_.Save(draft_, error))
        status_ = T("Charakter gespeichert", "Character saved");
    else
        status_ = core::Prefixed(SaveFailedPrefix, core::TextPair::Untranslated(error)).Text();
}

void CharacterEditor::AskToDelete() {
    if (!draft_.IsCustom()) {
        status_ = T("Systemfiguren können nicht gelöscht werden", "System characters cannot be deleted");
        return;
    }
    // OnTextInput keeps passing characters to the fields while the question is open, so without
    // this typing would go on changing the text behind it.
    fields_.Blur();
    deleteQuestion_.Ask(
        {.title = T("CHARAKTER LÖSCHEN?", "DELETE CHARACTER?"),
         .text =
             T("Soll „{}“ wirklich dauerhaft gelöscht werden?\n\nDiese Aktion kann nicht rückgängig gemacht werden.",
               "Do you really want to permanently delete “{}”?\n\nThis action cannot be undone.", name_.Text()),
         .yes = T("JA, LÖSCHEN", "YES, DELETE"),
         .no = CancelCaption.Text(),
         .onYes = [this] { DeleteAdminCharacter(); }});
}

void CharacterEditor::DeleteAdminCharacter() {
    // Copied before Open fills the name field with the next character's name, as the message below
    // still needs the deleted one.
    const std::string name = name_.Text();
    if (std::string error; !cast_.Delete(draft_.Id, error)) {
        status_ =
            core::Prefixed({"Löschen fehlgeschlagen: ", "Delete failed: "}, core::TextPair::Untranslated(error)).Text();
        return;
    }
    // The row that moved up into the gap is opened. If the last one went, Open clamps: deleting
    // row 13 of 14 leaves 13 rows and opens row 12.
    Open(selectedRow_);
    status_ = name + T(" gelöscht", " deleted");
}

// Changes only the draft, and a failed import leaves the previous image in place.
void CharacterEditor::ImportAdminCharacterImage() {
    const std::string path = missions::CharacterProfileStorage::CleanImagePath(imagePath_.Text());
    const std::string builtInPath = cast_.BuiltInCharacterImagePath(draft_);
    core::TextPair error;
    // A built-in character can return to its own picture by giving that picture's path, whatever
    // the case of its letters. The embedded image is emptied instead of being filled from a file.
    if (!draft_.IsCustom() && core::EqualsIgnoreCase(path, builtInPath)) {
        draft_.ImageSourcePath = builtInPath;
        draft_.ImageBase64.clear();
        status_ = T("Integriertes Charakterbild wird verwendet", "Built-in character image is in use");
    } else if (auto image = campaign::Cast::TryImportImage(path, error)) {
        draft_.ImageSourcePath = path;
        draft_.ImageBase64 = std::move(*image);
        status_ = T("Bild geladen · noch speichern", "Image loaded · save pending");
    } else {
        status_ = core::Prefixed({"Bild konnte nicht geladen werden: ", "Image could not be loaded: "}, error).Text();
    }
}

void CharacterEditor::Draw(ui::Gui& gui) {
    {
        // The guard lasts until the closing brace, so everything behind the question is disabled
        // but the question itself, drawn after it, is not.
        const auto enabled = gui.EnabledIf(!deleteQuestion_.IsOpen());
        gui.DrawSignalWindowFrame({22, 22, 1236, 676}, ToolFill);
        DrawList(gui);
        gui.DrawChamferedFrame(DetailRect, Rgb(4, 18, 30), ui::Orange, 3, 9);
        DrawTexts(gui);
        DrawImageAndButtons(gui);
    }
    deleteQuestion_.Draw(gui);
}

void CharacterEditor::DrawList(ui::Gui& gui) {
    gui.Label({48, 38, 278, 42}, T("CHARAKTERE", "CHARACTERS"), ui::PopupTitleStyle);
    gui.Label({48, 78, 278, 26}, T("Profile auswählen oder neu anlegen", "Select profiles or create a new one"),
              ui::ControlHintStyle);
    // The names come from the cast and not from the draft, so a changed name or side appears in
    // the list only after saving.
    const std::vector<const Character*> rows = Rows();
    list_.DrawRows(gui, static_cast<int>(rows.size()), RowHeight, [&](int row, float top) {
        gui.Button({0, top, 278, 32}, creator::SideName(rows[row]->IsEnemy) + " · " + rows[row]->Name,
                   OptionStyle(row == selectedRow_));
    });
    gui.Button(NewRect, NewCaption.Text(), ui::DifficultySelectedStyle);
    gui.Button(BackRect, BackCaption.Text(), ui::DifficultyButtonStyle);
}

void CharacterEditor::DrawTexts(ui::Gui& gui) {
    DrawField(gui, name_, "NAME");
    gui.Button(AllianceRect, creator::SideName(false), OptionStyle(!draft_.IsEnemy));
    gui.Button(EnemyRect, creator::SideName(true), OptionStyle(draft_.IsEnemy));
    gui.Button(GermanRect, "DEUTSCH", OptionStyle(!english_));
    gui.Button(EnglishRect, "ENGLISH", OptionStyle(english_));
    DrawField(gui, gender_, T("GESCHLECHT", "GENDER"));
    DrawField(gui, specialty_, T("SPEZIALGEBIET", "SPECIALTY"));
    gui.Label(
        {410, 274, 776, 26},
        T("STORY · STRG+A · SHIFT/STRG+PFEILE · COPY & PASTE", "STORY · CTRL+A · SHIFT/CTRL+ARROWS · COPY & PASTE"),
        ui::ControlHintStyle);
    DrawField(gui, story_);
}

void CharacterEditor::DrawImageAndButtons(ui::Gui& gui) {
    DrawField(gui, imagePath_, T("BILD", "IMAGE"));
    gui.Button(LoadImageRect, T("DATEIPFAD LADEN", "LOAD FILE PATH"), ui::DifficultyButtonStyle);
    // Drawn from the draft, so a newly loaded image can be seen before it is saved.
    assets::DrawSpriteFitted(gui, PortraitRect, cast_.CharacterPortrait(draft_));
    gui.Label({410, 545, 620, 42},
              T("Pfad per Copy & Paste einfügen (PNG/JPG). Das Bild wird beim Charakter gespeichert.",
                "Paste a PNG/JPG path. The image is stored with the character."),
              ui::ControlHintStyle);
    gui.Button(SaveRect, SaveCaption.Text(), ui::DifficultySelectedStyle);
    gui.Button(DeleteRect, draft_.IsCustom() ? DeleteCaption.Text() : T("SYSTEMFIGUR", "SYSTEM CHARACTER"),
               ui::DifficultyButtonStyle);
    gui.Label(StatusRect, status_, ui::ControlHintStyle);
}

} // namespace zentara::liveops
