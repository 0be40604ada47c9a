/*
 * Edits the list of credited names as plain text with one name to a line. Open shows the names
 * that credits_ already holds, or fetches them first if there are none. ShowStoredNames fills the
 * editor and records in holdsStoredNames_ whether there was a list to show, and Save refuses to
 * run without one. Loading and saving share request_, so that flag also tells the two apart: a
 * busy request is a save only if names are held.
 */
#include "liveops/CreditsAdministration.h"

#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "liveops/KickstarterCredits.h"
#include "protocol/AccountAdministration.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

constexpr Rect CreditsAdministrationTextRect{260, 220, 760, 300};
constexpr Rect CreditsAdministrationBackRect{395, 560, 230, 48};
constexpr Rect CreditsAdministrationSaveRect{655, 560, 230, 48};

// Used both when Save refuses for want of a loaded list and when the request itself fails.
constexpr Bilingual SaveFailure{"Credits konnten nicht gespeichert werden.", "Could not save credits."};

} // namespace

CreditsAdministration::CreditsAdministration(ui::Navigation& navigation, KickstarterCredits& credits)
    : navigation_(navigation), credits_(credits),
      editor_(CreditsAdministrationTextRect.Inset(10), ui::RankingRowStyle.WithSize(17).Padded(10, 10, 6, 6),
              {.limit = protocol::KickstarterCreditsData::MaxTotalLength,
               .multiLine = true,
               .selecting = ui::Selecting::None,
               .copying = ui::Copying::None,
               .pressSetsCaret = false,
               .leftAndRightOnly = true,
               .insertShowsEnd = true}) {}

void CreditsAdministration::Open() {
    navigation_.Show(ui::ScreenMode::CreditsAdministration);
    request_.Reset();
    editor_.Blur();
    // Replaces whatever was typed before the screen was last left, so unsaved changes do not
    // return.
    ShowStoredNames();
    if (holdsStoredNames_)
        return;
    request_.Run(credits_.RefreshKickstarterCredits(), {.working = core::TextPair("Lade …", "Loading …")}, [this] {
        // The fetch can end without a list, so the flag is checked again before the error is set.
        ShowStoredNames();
        if (!holdsStoredNames_)
            request_.SetError(core::TextPair("Credits konnten nicht geladen werden.", "Could not load credits."));
    });
}

void CreditsAdministration::UpdateInput(ui::Input& input) {
    editor_.Update(input);
    // Saving waits for any request, but Back is blocked only during a save, so a slow load can be
    // left. Draw enables the buttons by the same conditions.
    if (input.Pressed(CreditsAdministrationSaveRect) && !request_.IsBusy())
        Save();
    else if (input.Pressed(CreditsAdministrationBackRect) && !IsSaving())
        navigation_.Show(ui::ScreenMode::Admin);
}

void CreditsAdministration::Draw(ui::Gui& gui) {
    DrawBrandedWindow(gui, "KICKSTARTER CREDITS");
    gui.Label({260, 165, 760, 45},
              T("Ein Name pro Zeile. Im Hauptmenü werden automatisch bis zu drei Namen nebeneinander angezeigt.",
                "One name per line. Up to three names are automatically shown side by side in the main menu."),
              ui::RankingMutedStyle);
    gui.DrawSignalWindowFrame(CreditsAdministrationTextRect, Rgb(2, 12, 23, 245));
    editor_.Draw(gui);
    gui.Button(CreditsAdministrationBackRect, BackCaption.Text(), ui::ButtonStyle, !IsSaving());
    gui.Button(CreditsAdministrationSaveRect, IsSaving() ? T("SPEICHERT …", "SAVING …") : SaveCaption.Text(),
               ui::ButtonStyle, !request_.IsBusy());
    DrawStatus(gui, {260, 620, 760, 28}, request_, ui::RankingMutedStyle.Aligned(ui::Align::MiddleCenter));
}

// A list without names still counts as held, so the first names can be entered and saved. Only a
// missing list blocks saving.
void CreditsAdministration::ShowStoredNames() {
    const auto& names = credits_.GetNames();
    holdsStoredNames_ = names.has_value();
    editor_.SetText(names ? core::Join(*names, "\n") : "");
}

void CreditsAdministration::Save() {
    if (!holdsStoredNames_)
        return request_.SetError(SaveFailure);

    // Carriage returns become line breaks and empty lines are then dropped: "A\r\nB" turns into
    // "A\n\nB" and ends as A and B. Duplicates stay, and so does a line of spaces. An empty editor
    // sends an empty list.
    std::vector<std::string> names = core::Split(core::ReplaceAll(editor_.Text(), "\r", "\n"), '\n');
    std::erase(names, "");
    request_.Run(credits_.SaveKickstarterCredits(std::move(names)),
                 {.working = core::TextPair("Credits werden gespeichert …", "Saving credits …"),
                  .failure = SaveFailure,
                  .logPrefix = "[CREDITS] Save failed: "},
                 [this] {
                     // The editor is refilled from credits_, so it shows the list as now held,
                     // without the dropped blank lines.
                     ShowStoredNames();
                     request_.SetStatus(core::TextPair("Credits gespeichert.", "Credits saved."));
                 });
}

} // namespace zentara::liveops
