/*
 * Edits the German and the English prologue in two text fields that share one place on the screen.
 * Open loads both from the stored prologue, the language buttons swap which field is enabled and
 * drawn, and Save writes both at once, so edits in the hidden language are saved too. Closing
 * leaves the fields as they are; the next Open overwrites them.
 */
#include "liveops/StoryEditor.h"

#include "core/Preferences.h"
#include "liveops/AdminLook.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

constexpr Rect GermanRect{245, 112, 180, 38};
constexpr Rect EnglishRect{435, 112, 180, 38};
constexpr Rect TextRect{165, 165, 950, 405};
constexpr Rect StatusRect{165, 571, 950, 33};
constexpr Rect BackRect{350, 605, 210, 48};
constexpr Rect SaveRect{720, 605, 210, 48};

constexpr int MaxStoryLength = 16'000;

// Gives both languages a field with the same place, limit and behaviour. A press outside does not
// blur it, so the user can press Save and go on typing.
ui::TextEditor StoryText() {
    return {TextRect,
            FramedEditorStyle,
            {.limit = MaxStoryLength,
             .multiLine = true,
             .copying = ui::Copying::SelectionOrEmpty,
             .blursOnOutsidePress = false}};
}

} // namespace

StoryEditor::StoryEditor(core::Preferences& preferences, const core::ResourceFolder& resources)
    : preferences_(preferences), prologue_(preferences, missions::StoryTexts(resources)), german_(StoryText()),
      english_(StoryText()) {}

void StoryEditor::Open() {
    open_ = true;
    status_.clear();
    texts_.Blur();
    german_.SetText(prologue_.Text(GameLanguage::German));
    english_.SetText(prologue_.Text(GameLanguage::English));
    Show(german_);
}

void StoryEditor::UpdateInput(ui::Input& input) {
    // The fields take the input first, so the focus that Edit gives comes after this press was
    // handled and is not undone by it.
    texts_.Update(input);
    if (input.Pressed(GermanRect))
        Edit(german_);
    else if (input.Pressed(EnglishRect))
        Edit(english_);
    else if (input.Pressed(SaveRect))
        Save();
    else if (input.Pressed(BackRect))
        OnEscape();
}

void StoryEditor::OnEscape() {
    texts_.Blur();
    open_ = false;
}

void StoryEditor::Draw(ui::Gui& gui) {
    gui.DrawSignalWindowFrame({120, 35, 1040, 650}, ToolFill);
    gui.Label({170, 52, 940, 50}, T("GESCHICHTE BEARBEITEN", "EDIT STORY"), ui::PopupTitleStyle);
    gui.Button(GermanRect, "DEUTSCH", OptionStyle(german_.IsEnabled()));
    gui.Button(EnglishRect, "ENGLISH", OptionStyle(english_.IsEnabled()));
    gui.Label({635, 112, 470, 38}, T("STRG+A/C/X/V · SHIFT+PFEILE", "CTRL+A/C/X/V · SHIFT+ARROWS"),
              ui::ControlHintStyle);

    ui::TextEditor& shown = german_.IsEnabled() ? german_ : english_;
    DrawEditorFrame(gui, TextRect, shown.IsFocused());
    shown.Draw(gui);

    gui.Label(StatusRect, status_, ui::ControlHintStyle);
    DrawMenuEntry(gui, BackRect, BackCaption.Text(), ui::Cyan);
    DrawMenuEntry(gui, SaveRect, SaveCaption.Text(), ui::Orange, true);
}

// Compares addresses, so the argument must be german_ or english_ itself; a copy would leave both
// disabled.
void StoryEditor::Show(ui::TextEditor& text) {
    german_.SetEnabled(&text == &german_);
    english_.SetEnabled(&text == &english_);
}

void StoryEditor::Edit(ui::TextEditor& text) {
    Show(text);
    text.SetText(text.Text()); // Back to the top.
    text.Focus();
}

void StoryEditor::Save() {
    // Save reports only success, so the reason for a failure is read from the preferences that the
    // prologue was built on. The editor stays open either way, and a failed save can be tried
    // again.
    const bool saved = prologue_.Save(german_.Text(), english_.Text());
    status_ = saved ? T("Gespeichert.", "Saved.") : SaveFailedPrefix.Text() + preferences_.SaveError();
}

} // namespace zentara::liveops
