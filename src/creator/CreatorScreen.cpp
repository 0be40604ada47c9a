/*
 * Runs the editor screen: header, map grid, a panel with three tabs, and the popups above them.
 * Input goes to the focused text first, then to the top popup alone, then to the painter and last
 * to the buttons and the current tab. Document, brush, viewport and message line are shared by
 * reference with tabs, painter and popups, so a change made in one shows in the others. Callbacks
 * given to popups and painter capture the screen itself, which therefore has to stay where it was
 * built.
 */
#include "creator/CreatorScreen.h"

#include "assets/Assets.h"
#include "creator/GridDrawing.h"
#include "creator/Texts.h"
#include "ui/Gui.h"
#include "ui/Input.h"
#include "ui/Navigation.h"
#include "ui/Question.h"

#include <utility>

namespace zentara::creator {

using missions::MissionDefinition;

namespace {

constexpr Rect HeaderRect{12, 10, 1256, 50};
constexpr Rect GridFrameRect{12, 68, 790, 640};

void DrawBackdrop(ui::Gui& gui) {
    for (const Rect frame : {HeaderRect, GridFrameRect, PanelRect})
        gui.DrawChamferedFrame(frame, ui::PopupFill, SteelBlue, 2, 8);
    gui.Label({30, 13, 480, 44}, "LEVEL / MAP CREATOR",
              ui::PopupTitleStyle.Aligned(ui::Align::MiddleLeft).WithColor(ui::Orange));
    gui.Label({530, 15, 720, 40}, T("Karte, Mission und Story bearbeiten", "Edit map, mission and story"),
              ui::SmallStyle.Aligned(ui::Align::MiddleRight).WithColor(HintStyle.color));
}

// Tells the standard map by its chapter, which MissionToSave sets to 0.
std::string SavedMessage(const MissionDefinition& mission, bool overwritten) {
    if (mission.Chapter <= 0)
        return overwritten ? T("Standardkarte überschrieben", "Standard map overwritten")
                           : T("Standardkarte gespeichert", "Standard map saved");
    if (overwritten)
        return T("Kapitel {} / Mission {} überschrieben", "Chapter {} / Mission {} overwritten", mission.Chapter,
                 mission.Mission);
    return T("Kapitel {} / Mission {} gespeichert", "Chapter {} / Mission {} saved", mission.Chapter, mission.Mission);
}

} // namespace

// clang-format off
CreatorScreen::CreatorScreen(const Needs& needs)
    : navigation_(needs.navigation),
      confirmation_(needs.confirmation),
      assets_(needs.assets),
      library_(needs.storage, needs.resources),
      document_(needs.ids),
      officerLibrary_(brush_, needs.assets.pictures, message_),
      libraryPopup_(library_, question_, needs.clipboard, needs.ids, message_,
                    {.load = [this](const MissionDefinition& mission) { Load(mission); },
                     .createMission = [this] { CreateBlankCreatorMission(); }}),
      characterLibrary_(document_, focus_, needs.cast, message_),
      painter_(document_.board, brush_, viewport_, message_,
               [this](rules::GridPos cell) { return officerSettings_.TryOpen(cell) || specialSettings_.TryOpen(cell); }),
      mapTab_(document_, brush_, viewport_, officerLibrary_, needs.assets.terrain.TerrainTileOptions(), message_) {}
// clang-format on

void CreatorScreen::LoadStandardIntoCreator() {
    // An open popup takes all pointer input, so one left over from the last visit would cover the
    // fresh screen.
    CloseCreatorTransientPopups();
    document_.creatingAdminQuickMatchTest = false;
    // Reads the flag and clears it in one step, so a tested mission is resumed once. In that case
    // the document is left untouched; otherwise the standard map replaces it.
    if (std::exchange(resumesTestedMission_, false))
        message_ = T("Getestete Karte wieder geöffnet · noch nicht gespeichert", "Tested map reopened · not saved yet");
    else
        Load(library_.StandardMap());
    navigation_.Show(ui::ScreenMode::MapCreator);
}

void CreatorScreen::OpenAdminQuickMatchTestCreator() {
    // The document is about to be replaced by an empty board, so there is no tested mission left
    // to come back to.
    resumesTestedMission_ = false;
    CloseCreatorTransientPopups();
    document_.CreateQuickMatchTest();
    viewport_.ResetMapCreatorView();
    tab_ = MapCreatorTab::Map;
    brush_.tool = MapCreatorTool::Unit;
    message_ = T("HQ und Einheiten für beide Spieler platzieren", "Place HQs and units for both players");
    navigation_.Show(ui::ScreenMode::MapCreator);
}

void CreatorScreen::UpdateInput(ui::Input& input) {
    // Runs before the popup check, so a focused text goes on taking keys while a popup is open.
    focus_.Update(input);
    if (CreatorPopup* popup = TopPopup())
        return popup->UpdateInput(input);
    // The painter works on the map tab only and is told whether a text has the focus. When it
    // reports the input as used, the buttons do not see it.
    if (tab_ == MapCreatorTab::Map && painter_.Update(input, !focus_.IsSet()))
        return;

    const auto press = input.PointerPress();
    if (!press)
        return;
    Form form(*press, input.GetClock().UnscaledTime());
    ListControls(form);
    // The current tab is looked up after ListControls, which may just have switched it.
    if (form.Area(PanelRect))
        CurrentTab().UpdateInput(input);
}

/// With a field focused, Escape also takes one step back from the text.
void CreatorScreen::OnEscape() {
    CreatorPopup* popup = TopPopup();
    // These three close along with the step back. Under another popup only the focus goes and the
    // popup stays open, which is why the character library focuses the story again before it
    // inserts.
    if (focus_.IsSet() && (popup == &question_ || popup == &textEditor_ || popup == &storyEditor_))
        popup->Close();
    else
        focus_.Clear();
    // Asked on each Escape, whatever was closed or cleared before; the editor is left only on a
    // yes.
    AskToLeave();
}

void CreatorScreen::Draw(ui::Gui& gui) {
    CreatorPopup* popup = TopPopup();
    {
        // The braces end `enabled` before the popup is drawn, so only what lies beneath it is
        // disabled.
        const auto enabled = gui.EnabledIf(!popup);
        DrawBackdrop(gui);
        DrawMapCreatorGrid(gui, assets_, document_.board, viewport_);
        Panel::Draw(gui);
        CurrentTab().Draw(gui);
    }
    if (popup)
        popup->Draw(gui);
}

void CreatorScreen::ListControls(Form& form) {
    ListTab(form, {828, 78, 132, 32}, "MAP", MapCreatorTab::Map);
    ListTab(form, {970, 78, 132, 32}, "MISSION", MapCreatorTab::Mission);
    ListTab(form, {1112, 78, 138, 32}, "STORY", MapCreatorTab::Story);

    form.Label({828, 120, 88, 32}, "NAME");
    // The name is edited in the text editor popup; the box here only shows it and opens that
    // popup.
    if (form.TextBox({920, 120, 330, 32}, document_.mission.Name, false, focus_.Field() == CreatorTextField::Name))
        textEditor_.Open(CreatorTextField::Name);

    if (form.Button({828, 592, 132, 38}, T("SPEICHERN", "SAVE")))
        SaveCreatorMap();
    if (form.Button({970, 592, 132, 38}, T("BIBLIOTHEK", "LIBRARY"))) {
        // Otherwise the focused text would go on taking keys behind the library.
        focus_.Clear();
        libraryPopup_.Open();
    }
    if (form.Button({1112, 592, 138, 38}, document_.creatingAdminQuickMatchTest ? "QUICK MATCH" : T("TESTEN", "TEST")))
        TestCreatorMap();
    if (form.Button({828, 640, 132, 38}, T("ZURÜCK", "BACK")))
        AskToLeave();
    // Tabs, painter and popups write to the same line, so it shows whichever message came last.
    form.Label({970, 638, 280, 42}, message_, HintStyle);
}

void CreatorScreen::ListTab(Form& form, Rect rect, std::string_view label, MapCreatorTab tab) {
    if (!form.Choice(rect, label, tab_ == tab))
        return;
    tab_ = tab;
    // The focused field may belong to the tab being left, and its text would go on changing out of
    // sight. The same goes for a dropdown that was left open.
    focus_.Clear();
    mapTab_.CloseDropdown();
}

Panel& CreatorScreen::CurrentTab() {
    switch (tab_) {
    case MapCreatorTab::Mission: return missionTab_;
    case MapCreatorTab::Story: return storyTab_;
    // The default covers the map tab, so the function has a panel to return for any value.
    default: return mapTab_;
    }
}

CreatorPopup* CreatorScreen::TopPopup() {
    // The order is the stacking order: the first open popup is the one drawn and given input. A
    // popup opened from another must stand before it, as question_ stands before libraryPopup_,
    // which asks through it.
    CreatorPopup* const popups[] = {&specialSettings_,  &officerSettings_, &officerLibrary_,
                                    &objectiveSummary_, &question_,        &textEditor_,
                                    &storyEditor_,      &libraryPopup_,    &characterLibrary_};
    const auto open = std::find_if(std::begin(popups), std::end(popups), std::mem_fn(&CreatorPopup::IsOpen));
    return open == std::end(popups) ? nullptr : *open;
}

void CreatorScreen::CloseCreatorTransientPopups() {
    // Closing one popup may uncover another, so this goes on until none is open. It ends only if
    // Close really makes IsOpen false.
    while (CreatorPopup* popup = TopPopup())
        popup->Close();
    // A stroke still in progress would otherwise go on over whatever map comes next.
    painter_.EndPainting();
}

void CreatorScreen::Load(const MissionDefinition& mission) {
    document_.Load(mission);
    // The view belongs to the previous map, which may have had another size.
    viewport_.ResetMapCreatorView();
    message_ = mission.Chapter <= 0 ? T("Standardkarte zum Bearbeiten geladen", "Standard map loaded for editing")
                                    : T("Mission zum Bearbeiten geladen", "Mission loaded for editing");
}

void CreatorScreen::CreateBlankCreatorMission() {
    // Read before the document is replaced. The standard map has chapter 0, so a mission started
    // from it goes into chapter 1; from chapter 3 with missions 1 to 4, the new one is 3 / 5.
    const int chapter = std::max(1, document_.mission.Chapter);
    const int number = library_.NextMissionNumber(chapter);
    document_.CreateBlankMission(chapter, number);
    viewport_.ResetMapCreatorView();
    tab_ = MapCreatorTab::Mission;
    message_ = T("Kapitel {}, Mission {} erstellt", "Chapter {}, Mission {} created", chapter, number);
}

void CreatorScreen::SaveCreatorMap() {
    const MissionDefinition mission = document_.MissionToSave();
    // Something new is saved at once; only an existing entry needs the question.
    if (!library_.WouldOverwrite(mission))
        return CommitCreatorSave(mission, false);
    question_.Ask(
        {.title = T("ÜBERSCHREIBEN BESTÄTIGEN", "CONFIRM OVERWRITE"),
         .text = T("„{}“ existiert bereits.\n\nMöchtest du diesen Eintrag wirklich überschreiben?",
                   "“{}” already exists.\n\nDo you really want to overwrite this entry?", ListedName(mission)),
         .yes = T("JA, ÜBERSCHREIBEN", "YES, OVERWRITE"),
         .veil = 0.78f,
         .textHeight = 100,
         // A focused story takes keys while the question is open, so the mission is read again.
         .onYes = [this] { CommitCreatorSave(document_.MissionToSave(), true); },
         .onCancel = [this] { message_ = T("Speichern abgebrochen", "Save cancelled"); }});
}

void CreatorScreen::CommitCreatorSave(const MissionDefinition& mission, bool overwritten) {
    message_ = library_.Store(mission) ? SavedMessage(mission, overwritten) : LibraryNotWritten();
    // Takes over what MissionToSave changed in its copy: the trimmed or filled-in name, the
    // captured map and, for the standard map, its id and numbers.
    document_.mission = mission;
}

void CreatorScreen::TestCreatorMap() {
    // A board that fails the check starts nothing, and the reason takes the place of the last
    // message.
    if (std::string reason; !document_.ValidateForPlay(reason)) {
        message_ = reason;
    } else if (std::exchange(document_.creatingAdminQuickMatchTest, false)) {
        // The flag is cleared only once the board has passed, so after a refusal the small minimum
        // size and the button's label still hold. A quick match needs just the map, not the
        // mission's texts.
        testPlay.startQuickMatch(document_.CaptureMap());
    } else {
        // The test saves nothing, so the next visit to the creator comes back to this mission rather than lose it.
        resumesTestedMission_ = true;
        testPlay.startStoryMission(document_.MissionToPlay());
    }
}

void CreatorScreen::AskToLeave() {
    // Ends the stroke before the question appears, whatever the answer will be.
    painter_.EndPainting();
    const auto leave = [this] {
        // Leaving gives up the mission, so the next visit starts with the standard map. None of
        // these steps run unless the question is answered with yes.
        resumesTestedMission_ = false;
        CloseCreatorTransientPopups();
        focus_.Clear();
        document_.creatingAdminQuickMatchTest = false;
        navigation_.Show(ui::ScreenMode::Admin);
    };
    confirmation_.Ask({.title = T("EDITOR VERLASSEN?", "LEAVE EDITOR?"),
                       .text = T("Ungespeicherte Änderungen gehen verloren.\nEditor wirklich verlassen?",
                                 "Unsaved changes will be lost.\nReally leave the editor?"),
                       .onYes = leave});
}

} // namespace zentara::creator
