/*
 * Lists the stored missions page by page and loads, deletes, copies or imports them. entries_ is a
 * snapshot taken by Open, and selection_ and page_ are indices into it, so Open runs again after a
 * deletion or import to bring them back in line. Loading and creating are handed to actions_ once
 * the popup has closed, and deletion goes through question_ first. The outcome of the other
 * actions is left in message_, which the next drawing shows.
 */
#include "creator/LibraryPopup.h"

#include "core/Text.h"
#include "creator/CreatorLibrary.h"
#include "creator/LibraryQuestion.h"
#include "creator/Texts.h"
#include "missions/MissionTransfer.h"
#include "platform/Clipboard.h"

namespace zentara::creator {

using missions::MissionDefinition;

namespace {

// Seven rows, 42 apart from 184, end at 472, just above the paging buttons at 488. More would run
// into them.
constexpr int EntriesPerPage = 7;

std::string DeleteQuestion(const MissionDefinition& mission) {
    // The two cases differ in what is lost: deleting an override brings the built-in template
    // back, while a custom mission is gone for good.
    if (mission.IsSystemDefinition())
        return T("Möchtest du die gespeicherte Überschreibung von „{}“ wirklich löschen?\n\n"
                 "Danach wird wieder die eingebaute Vorlage verwendet.",
                 "Do you really want to delete the saved override for “{}”?\n\n"
                 "The built-in template will be used again afterwards.",
                 ListedName(mission));
    return T("Möchtest du „{}“ wirklich löschen?\n\nDiese eigene Mission kann danach nicht wiederhergestellt werden.",
             "Do you really want to delete “{}”?\n\nThis custom mission cannot be restored afterwards.",
             ListedName(mission));
}

} // namespace

void LibraryPopup::Open() {
    // message_ is not cleared here, so the result of a deletion or import is still shown after the
    // list is read again.
    entries_ = library_.List();
    selection_ = 0;
    page_ = 0;
    // Clicks are told apart by index, and after a new reading the same index may be another
    // mission.
    doubleClick_.Forget();
    Show();
}

void LibraryPopup::ListControls(Form& form) {
    form.Window({230, 88, 820, 554}, 0.68f);
    form.Label({270, 105, 740, 44}, T("MISSIONEN & KARTEN", "MISSIONS & MAPS"), ui::PopupTitleStyle);
    form.Label({270, 146, 740, 28},
               core::IsBlank(message_) ? T("Doppelklick lädt · Löschen fragt immer nach",
                                           "Double-click to load · deletion always asks first")
                                       : message_,
               HintStyle);
    ListEntries(form);
    ListPaging(form);

    if (form.Button({270, 530, 175, 40}, T("LADEN", "LOAD")))
        LoadCreatorLibrarySelection();
    // Nothing is deleted yet; this just puts the question.
    if (form.Button({455, 530, 175, 40}, T("LÖSCHEN", "DELETE")))
        OpenCreatorDeleteConfirmation();
    if (form.Button({640, 530, 175, 40}, T("NEUE MISSION", "NEW MISSION"))) {
        Close();
        actions_.createMission();
    }
    if (form.Button({825, 530, 185, 40}, T("SCHLIESSEN", "CLOSE")))
        Close();
    if (form.Button({270, 580, 360, 40}, T("AUSWAHL KOPIEREN", "COPY SELECTION")))
        ExportCreatorLibrarySelection();
    if (form.Button({650, 580, 360, 40}, T("AUS ZWISCHENABLAGE IMPORTIEREN", "IMPORT FROM CLIPBOARD")))
        ImportCreatorLibraryClipboard();
}

void LibraryPopup::ListEntries(Form& form) {
    const int first = page_ * EntriesPerPage;
    // The last page may be shorter: with 15 entries, page_ 2 shows index 14 alone.
    for (int index = first; index < std::min(Count(), first + EntriesPerPage); ++index) {
        const MissionDefinition& entry = entries_[index];
        const std::string label = (entry.IsSystemDefinition() ? "◆ " : "  ") + ListedName(entry);
        if (!form.Choice(GridSlot({270, 184, 740, 36}, index - first, 1, {0, 42}), label, index == selection_))
            continue;
        // A single click selects, and the second quick one also loads. The loop then runs on
        // without effect, since the press has been used up.
        selection_ = index;
        if (doubleClick_.Completes(index, form.Time()))
            LoadCreatorLibrarySelection();
    }
}

void LibraryPopup::ListPaging(Form& form) {
    // Rounds up: 14 entries make 2 pages, 15 make 3.
    const int pages = (Count() + EntriesPerPage - 1) / EntriesPerPage;
    // A disabled button answers false, which keeps page_ from going below 0. Turning pages leaves
    // selection_ alone, so the buttons below still act on an entry that is out of sight.
    if (form.Button({385, 488, 70, 32}, "◀", ActionStyle, page_ > 0))
        --page_;
    form.Label({465, 488, 350, 32}, T("SEITE {} / {}", "PAGE {} / {}", page_ + 1, pages), ValueStyle);
    if (form.Button({825, 488, 70, 32}, "▶", ActionStyle, page_ + 1 < pages))
        ++page_;
}

void LibraryPopup::LoadCreatorLibrarySelection() {
    Close();
    actions_.load(entries_[selection_]);
}

void LibraryPopup::OpenCreatorDeleteConfirmation() {
    const MissionDefinition& mission = entries_[selection_];
    // The answer comes in a later pass, and Open may have replaced entries_ by then. The callback
    // therefore holds copies of the id and name, not the reference.
    question_.Ask({.title = T("LÖSCHEN BESTÄTIGEN", "CONFIRM DELETE"),
                   .text = DeleteQuestion(mission),
                   .yes = T("JA, LÖSCHEN", "YES, DELETE"),
                   .onYes = [this, id = mission.Id, name = ListedName(mission)] { CommitCreatorDelete(id, name); }});
}

void LibraryPopup::CommitCreatorDelete(const std::string& id, const std::string& name) {
    message_ = library_.Delete(id) ? name + T(" gelöscht", " deleted") : LibraryNotWritten();
    // Read again even when the deletion failed, so the list shows what the library holds. The
    // selection goes back to the first entry.
    Open();
}

void LibraryPopup::ExportCreatorLibrarySelection() {
    const MissionDefinition& mission = entries_[selection_];
    clipboard_.SetText(missions::MissionTransfer::Export(mission, ids_));
    message_ = ListedName(mission) + T(" in die Zwischenablage kopiert", " copied to clipboard");
}

void LibraryPopup::ImportCreatorLibraryClipboard() {
    std::string reason;
    const auto mission = missions::MissionTransfer::TryImport(clipboard_.Text(), reason, ids_);
    if (!mission) {
        message_ = T("Keine gültigen oder kompatiblen Kartendaten in der Zwischenablage.", reason);
        // Nothing was stored, so the list, page and selection stay as they were.
        return;
    }
    // Stored before Open, so that the new reading can include the mission.
    message_ = library_.Store(*mission) ? ListedName(*mission) + T(" importiert", " imported") : LibraryNotWritten();
    Open();
    for (int index = 0; index < Count(); ++index) {
        // Open has set the selection to 0, and the mission's place in the list is not known, so it
        // is looked up by Id. If it is not there, the first entry stays selected.
        if (entries_[index].Id == mission->Id)
            selection_ = index;
    }
    // Turns to the page with the selection: index 9 is on page_ 1, shown as page 2.
    page_ = selection_ / EntriesPerPage;
}

} // namespace zentara::creator
