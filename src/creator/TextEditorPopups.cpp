/*
 * Lays out two popups that edit text through the shared TextFocus: one for a single field, one
 * that switches between the four stories. The popups hold no text themselves; the focus writes
 * changes to the document, and the character counts are read back from there. Opening sets the
 * focus first and then gives its editor a place on the screen. On closing, the first popup clears
 * the focus, while the story editor merely hides it.
 */
#include "creator/TextEditorPopups.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "creator/TextFocus.h"
#include "creator/Texts.h"

namespace zentara::creator {
namespace {

constexpr Rect TextAreaRect{188, 183, 904, 364};
constexpr Rect StoryAreaRect{108, 151, 1064, 464};
constexpr float VeilAlpha = 0.82f;
constexpr int LongestShownName = 80;

constexpr ui::Style TitleStyle = ui::PopupTitleStyle.Aligned(ui::Align::MiddleLeft);
constexpr ui::Style KeysStyle = HintStyle.Aligned(ui::Align::MiddleLeft);
constexpr ui::Style RightHintStyle = HintStyle.Aligned(ui::Align::MiddleRight).Wrapped(false);

// The negative inset puts the frame 3 outside the text area. The text is drawn just when the form
// hands out a gui, since the same listing also runs without one.
void ListEditor(Form& form, Rect area, TextFocus& focus) {
    form.Frame(area.Inset(-3), ui::Cyan);
    if (ui::Gui* gui = form.Drawing())
        focus.Draw(*gui);
}

// Counts UTF-16 units, so a character beyond the basic plane, such as most emoji, counts as two.
void ListLength(Form& form, Rect rect, std::string_view text) {
    form.Label(rect, T("{} ZEICHEN", "{} CHARACTERS", core::Utf16Length(text)), RightHintStyle);
}

} // namespace

void TextEditorPopup::Open(CreatorTextField field) {
    // Must come first: Focus builds a new editor with an empty area, so an area or keyboard asked
    // for earlier would be lost with the old editor.
    focus_.Focus(field);
    focus_.ShowIn(TextAreaRect);
    focus_.CallUpKeyboard();
    Show();
}

void TextEditorPopup::Close() {
    focus_.Clear();
    CreatorPopup::Close();
}

void TextEditorPopup::UpdateInput(ui::Input& input) {
    // The focus can vanish while the popup is open, because Enter in the name or a title clears
    // it. The popup then closes at its next input update.
    if (focus_.IsSet())
        CreatorPopup::UpdateInput(input);
    else
        Close();
}

void TextEditorPopup::ListControls(Form& form) {
    form.Window({150, 70, 980, 580}, VeilAlpha);
    form.Label({185, 90, 650, 42}, T("TEXT BEARBEITEN", "EDIT TEXT"), TitleStyle);
    form.Label({185, 142, 910, 30}, CreatorTextFieldLabel(focus_.Field()), SettingStyle);
    ListEditor(form, TextAreaRect, focus_);
    form.Label(
        {185, 564, 650, 30},
        T("Strg+A · Strg+C/V · Pfeiltasten · Esc zum Schließen", "Ctrl+A · Ctrl+C/V · arrow keys · Esc to close"),
        KeysStyle);
    ListLength(form, {865, 564, 230, 30}, document_.GetCreatorText(focus_.Field()));
    // Comes last because Close sets the field to None, and the label and the count above still
    // read it.
    if (form.Button({945, 92, 150, 36}, T("SCHLIESSEN", "CLOSE")))
        Close();
}

CreatorTextField StoryText::Field() const {
    if (ofChapter)
        return german ? CreatorTextField::ChapterStoryGerman : CreatorTextField::ChapterStoryEnglish;
    return german ? CreatorTextField::StoryGerman : CreatorTextField::StoryEnglish;
}

void StoryEditorPopup::Open(StoryText story) {
    // story_ and the focused field must name the same story: the switches and the count go by
    // story_, while typing goes to the focus. ListSwitch changes both together as well.
    story_ = story;
    focus_.Focus(story.Field());
    focus_.ShowIn(StoryAreaRect);
    Show();
}

void StoryEditorPopup::Close() {
    // Hiding empties the editor's area but keeps the field, so a character picked afterwards can
    // still be inserted into this story.
    focus_.Hide();
    CreatorPopup::Close();
}

void StoryEditorPopup::ListControls(Form& form) {
    const missions::MissionDefinition& mission = document_.mission;
    form.Window({70, 34, 1140, 652}, VeilAlpha);
    form.Label({105, 48, 500, 42}, T("STORY-EDITOR", "STORY EDITOR"), TitleStyle);
    // The upper two switches keep the language and the lower two keep the kind of story. From the
    // German chapter story, ENGLISH gives {true, false}, the English chapter story, and MISSION
    // STORY gives {false, true}, the German mission story.
    ListSwitch(form, {625, 50, 180, 36}, T("KAPITELSTORY", "CHAPTER STORY"), {true, story_.german});
    ListSwitch(form, {815, 50, 180, 36}, T("MISSIONSSTORY", "MISSION STORY"), {false, story_.german});
    ListSwitch(form, {105, 98, 180, 36}, "DEUTSCH", {story_.ofChapter, true});
    ListSwitch(form, {295, 98, 180, 36}, "ENGLISH", {story_.ofChapter, false});
    form.Label({500, 100, 675, 32},
               fmt::format("Chapter {} · Mission {} · {}", mission.Chapter, mission.Mission,
                           Abridged(mission.Name, LongestShownName)),
               RightHintStyle);
    ListEditor(form, StoryAreaRect, focus_);
    form.Label({105, 628, 790, 30},
               T("Strg+A · Shift/Strg+Pfeile markieren/springen · Strg+C/V · PageUp/PageDown",
                 "Ctrl+A · Shift/Ctrl+arrows select/jump · Ctrl+C/V · PageUp/PageDown"),
               KeysStyle);
    ListLength(form, {930, 628, 245, 30}, document_.GetCreatorText(story_.Field()));
    if (form.Button({1030, 50, 145, 36}, T("SCHLIESSEN", "CLOSE")))
        Close();
}

void StoryEditorPopup::ListSwitch(Form& form, Rect rect, std::string_view label, StoryText target) {
    if (!form.Choice(rect, label, target.Field() == story_.Field()))
        return;
    story_ = target;
    focus_.SwitchTo(target.Field());
    // SwitchTo has built a new editor without an area, so the area must be set again or the text
    // would not show.
    focus_.ShowIn(StoryAreaRect);
}

} // namespace zentara::creator
