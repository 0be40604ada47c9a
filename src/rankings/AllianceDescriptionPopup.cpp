/*
 * Edits copies of the draft's description and message in two text fields and writes them back only
 * when Apply is pressed. Open fills the fields and shows the popup, UpdateInput handles typing and
 * the two buttons, and both buttons end in Close. Since the draft is untouched until Apply, Cancel
 * has nothing to undo.
 */
#include "rankings/AllianceDescriptionPopup.h"

#include "core/Localization.h"
#include "protocol/AllianceRules.h"
#include "rankings/AllianceLayout.h"
#include "rankings/PanelParts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::rankings {
namespace {

constexpr ui::Style FieldStyle = ui::RankingInputStyle.Aligned(ui::Align::UpperLeft).Wrapped();

// Both fields share the length limit that DrawWithCounter prints. A press outside a field, such as
// on a button, does not take its focus away by itself.
ui::TextEditorOptions FieldOptions() {
    return {.limit = protocol::MaxAllianceTextLength, .multiLine = true, .blursOnOutsidePress = false};
}

void DrawWithCounter(ui::Gui& gui, ui::TextEditor& field) {
    field.Draw(gui);
    gui.Label({788, field.GetRect().Bottom() + 2, 92, 20},
              fmt::format("{} / {}", field.Length(), protocol::MaxAllianceTextLength),
              ui::RankingMutedStyle.Aligned(ui::Align::MiddleRight));
}

} // namespace

// The draft is held by reference and must outlive the popup.
AllianceDescriptionPopup::AllianceDescriptionPopup(AllianceDraft& draft)
    : draft_(draft), description_(AllianceDescriptionTextRect, FieldStyle, FieldOptions()),
      messageToAll_(AllianceMessageToAllTextRect, FieldStyle, FieldOptions()) {}

// Refilling on every opening drops text left over from a cancelled edit and picks up changes made
// to the draft in the meantime.
void AllianceDescriptionPopup::Open() {
    open_ = true;
    description_.SetText(draft_.description);
    messageToAll_.SetText(draft_.messageToAll);
    description_.Focus();
}

void AllianceDescriptionPopup::Close() {
    open_ = false;
    fields_.Blur();
}

void AllianceDescriptionPopup::UpdateInput(ui::Input& input) {
    // The fields take this frame's input first, so Apply reads their text after it has been
    // handled.
    fields_.Update(input);
    if (input.Pressed(AllianceDescriptionCancelRect)) {
        Close();
    } else if (input.Pressed(AllianceDescriptionApplyRect)) {
        // The text is stored as typed; ToSettings trims it later, when the draft is checked or
        // sent.
        draft_.description = description_.Text();
        draft_.messageToAll = messageToAll_.Text();
        Close();
    }
}

void AllianceDescriptionPopup::Draw(ui::Gui& gui) {
    gui.DrawVeil(0.72f);
    gui.DrawSignalWindowFrame(AllianceDescriptionPopupRect);
    gui.Label({400, 140, 480, 34}, T("ALLIANZPROFIL", "ALLIANCE PROFILE"), ui::PopupTitleStyle);
    gui.Label({400, 174, 480, 22}, T("BESCHREIBUNG", "DESCRIPTION"), ui::RankingHeaderStyle);
    DrawWithCounter(gui, description_);
    gui.Label({400, 348, 480, 22}, T("NACHRICHT AN ALLE / HEUTIGES ZIEL", "MESSAGE TO ALL / TODAY'S GOAL"),
              ui::RankingHeaderStyle);
    DrawWithCounter(gui, messageToAll_);
    gui.Button(AllianceDescriptionCancelRect, T("ABBRECHEN", "CANCEL"), OptionStyle(false));
    gui.Button(AllianceDescriptionApplyRect, T("ÜBERNEHMEN", "APPLY"), OptionStyle(true));
}

} // namespace zentara::rankings
