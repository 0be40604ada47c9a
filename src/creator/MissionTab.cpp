/*
 * Lists the mission's two numbers, its text boxes and the way to its objectives. Numbers are
 * changed directly in the document, while a press on a text box opens the editor for that field.
 */
#include "creator/MissionTab.h"

#include "core/Localization.h"
#include "creator/ObjectiveSummaryPopup.h"
#include "creator/TextEditorPopups.h"
#include "creator/TextFocus.h"

namespace zentara::creator {
namespace {

struct FieldBox {
    CreatorTextField field;
    Rect rect;
    bool multiLine = false;
};

constexpr float CaptionHeight = 20;

// German stands on the left, English on the right. Captions take the 20 above each box: the
// briefing at 276 has its caption at 256, clear of the title boxes that end at 214 + 32 = 246.
constexpr FieldBox FieldBoxes[] = {
    {CreatorTextField::TitleGerman, {828, 214, 205, 32}},
    {CreatorTextField::TitleEnglish, {1045, 214, 205, 32}},
    {CreatorTextField::BriefingGerman, {828, 276, 205, 82}, true},
    {CreatorTextField::BriefingEnglish, {1045, 276, 205, 82}, true},
    {CreatorTextField::ObjectivesGerman, {828, 388, 205, 82}, true},
    {CreatorTextField::ObjectivesEnglish, {1045, 388, 205, 82}, true},
    {CreatorTextField::StatusGerman, {828, 498, 205, 34}},
    {CreatorTextField::StatusEnglish, {1045, 498, 205, 34}},
    {CreatorTextField::TriggerNotes, {828, 554, 270, 26}},
};

// The stepper writes through the reference and stops at 1.
void ListNumber(Form& form, float x, int& number) {
    form.Stepper(StepperRects::At({x, 164}, {34, 30}, 52, 1), std::to_string(number), number, {.lowest = 1});
}

} // namespace

void MissionTab::ListControls(Form& form) {
    form.Label({828, 164, 88, 30}, T("KAPITEL", "CHAPTER"));
    ListNumber(form, 920, document_.mission.Chapter);
    form.Label({1052, 164, 72, 30}, "MISSION");
    ListNumber(form, 1128, document_.mission.Mission);

    for (const auto& [field, rect, multiLine] : FieldBoxes) {
        form.Label({rect.x, rect.y - CaptionHeight, rect.width, CaptionHeight}, CreatorTextFieldLabel(field));
        if (form.TextBox(rect, document_.GetCreatorText(field), multiLine, focus_.Field() == field))
            textEditor_.Open(field);
    }

    if (form.Button({1108, 554, 142, 26}, T("ZIELE DEFIN.", "DEFINE GOALS"), ToolStyle)) {
        // No text box should keep the focus behind the popup.
        focus_.Clear();
        objectives_.Open();
    }
}

} // namespace zentara::creator
