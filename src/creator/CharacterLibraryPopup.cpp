/*
 * Shows the characters of both sides in a two-column list and, on a double-click, inserts the
 * chosen one's token into the mission story. ListEntries serves both passes: UpdateInput runs it
 * with a press in list coordinates, ListControls runs it to draw, so hit areas and picture share
 * one layout. An entry number counts allies first, then enemies, and ReferenceAt turns it back
 * into side and index.
 */
#include "creator/CharacterLibraryPopup.h"

#include "campaign/Cast.h"
#include "creator/TextFocus.h"
#include "creator/Texts.h"
#include "ui/Input.h"

namespace zentara::creator {
namespace {

constexpr Rect ListRect{281, 176, 722, 396};
constexpr Rect FirstEntryRect{4, 4, 340, 36};
constexpr Vec2 EntryPitch{355, 43};
constexpr int Columns = 2;
constexpr int FewestRows = 8;

} // namespace

CharacterLibraryPopup::CharacterLibraryPopup(CreatorDocument& document, TextFocus& focus, const campaign::Cast& cast,
                                             std::string& message)
    : document_(document), focus_(focus), cast_(cast), message_(message), list_(ListRect, {.alwaysShowsBar = false}) {}

void CharacterLibraryPopup::FocusMissionStory() {
    CreatorTextField field = focus_.Field();
    // A story field that is already focused is kept, so the token goes into the language being
    // edited; otherwise the interface language decides.
    if (field != CreatorTextField::StoryGerman && field != CreatorTextField::StoryEnglish)
        field = Localization::IsGerman() ? CreatorTextField::StoryGerman : CreatorTextField::StoryEnglish;
    focus_.Focus(field);
}

void CharacterLibraryPopup::Open() {
    FocusMissionStory();
    selection_.reset();
    // Otherwise a click from the last visit could count as the first half of a double-click.
    doubleClick_.Forget();
    list_.ScrollTo(0);
    Show();
}

void CharacterLibraryPopup::UpdateInput(ui::Input& input) {
    list_.Update(input);
    if (const auto press = list_.PressedAt(input)) {
        Form form(*press, input.GetClock().UnscaledTime());
        ListEntries(form);
    }
    CreatorPopup::UpdateInput(input);
}

void CharacterLibraryPopup::ListControls(Form& form) {
    form.Window({250, 82, 780, 568}, 0.68f);
    form.Label({285, 100, 710, 44}, T("CHARAKTER-BIBLIOTHEK", "CHARACTER LIBRARY"), ui::PopupTitleStyle);
    form.Label({285, 142, 710, 25},
               T("Doppelklick fügt die Referenz an der Cursorposition ein",
                 "Double-click inserts the reference at the cursor"),
               HintStyle);
    if (ui::Gui* gui = form.Drawing())
        list_.Draw(*gui, EntryPitch.y * static_cast<float>(RowCount()), [&] { ListEntries(form); });
    if (form.Button({775, 590, 220, 40}, T("SCHLIESSEN", "CLOSE")))
        Close();
}

void CharacterLibraryPopup::ListEntries(Form& form) {
    const int rows = RowCount();
    for (int entry = 0; entry < EntryCount(); ++entry) {
        const auto [enemy, index] = ReferenceAt(entry);
        const int column = entry / rows;
        // Entries run down the first column, then the second, while slots are numbered row by row.
        // With 20 entries there are 10 rows, so entry 13 is column 1, row 3, slot 3 * 2 + 1 = 7.
        const Rect rect = GridSlot(FirstEntryRect, entry % rows * Columns + column, Columns, EntryPitch);
        if (!form.Choice(rect, SideName(enemy) + " · " + cast_.CharacterAt(enemy, index)->Name, selection_ == entry))
            continue;
        selection_ = entry;
        if (doubleClick_.Completes(entry, form.Time()))
            InsertCreatorCharacter(entry);
    }
}

int CharacterLibraryPopup::EntryCount() const {
    return cast_.CharacterCount(false) + cast_.CharacterCount(true);
}

int CharacterLibraryPopup::RowCount() const {
    // Rounds up so that an odd count still fits into two columns: 21 entries need 11 rows. With 10
    // entries the minimum of 8 applies, and the second column holds 2.
    return std::max(FewestRows, (EntryCount() + Columns - 1) / Columns);
}

missions::MissionCharacterReference CharacterLibraryPopup::ReferenceAt(int entry) const {
    const int allies = cast_.CharacterCount(false);
    // With 5 allies, entry 4 is the last ally and entry 7 is enemy 2.
    return {.IsEnemy = entry >= allies, .CatalogIndex = entry >= allies ? entry - allies : entry};
}

void CharacterLibraryPopup::InsertCreatorCharacter(int entry) {
    // Escape may have taken the focus while the list stayed open.
    if (!focus_.IsSet())
        FocusMissionStory();
    const missions::MissionCharacterReference character = ReferenceAt(entry);
    focus_.Insert(character.Token());
    // The mission lists its characters apart from the story text, so both must be updated
    // together.
    document_.AddCharacter(character);
    message_ = T("Charakterreferenz eingefügt", "Character reference inserted");
    Close();
}

} // namespace zentara::creator
