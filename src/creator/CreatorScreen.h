/*
 * Holds the state of the map editor and wires its parts together. The document, brush, viewport,
 * text focus and status text are members of the screen, and the popups, tabs and grid painter are
 * built on them, so an edit made through one part is seen by the others. C++ initialises members
 * in the order in which they are declared, so the shared state has to stay above the popups, and
 * the popups above the tabs that are given them.
 */
#pragma once

#include "creator/CharacterLibraryPopup.h"
#include "creator/CreatorLibrary.h"
#include "creator/GridPainter.h"
#include "creator/LibraryPopup.h"
#include "creator/LibraryQuestion.h"
#include "creator/MapTab.h"
#include "creator/MissionTab.h"
#include "creator/ObjectiveSummaryPopup.h"
#include "creator/OfficerLibraryPopup.h"
#include "creator/OfficerSettingsPopup.h"
#include "creator/SpecialSettingsPopup.h"
#include "creator/StoryTab.h"
#include "creator/TextEditorPopups.h"
#include "creator/TextFocus.h"

namespace zentara::assets {
struct Assets;
}
namespace zentara::ui {
class Navigation;
class Question;
} // namespace zentara::ui

namespace zentara::creator {

enum class MapCreatorTab : int32_t { Map, Mission, Story };

/// The administrator's editor of a map and its mission: the grid, three tabs and their popups.
class CreatorScreen final : public Panel {
public:
    struct Needs {
        ui::Navigation& navigation;
        ui::Question& confirmation;
        missions::MissionLibraryStorage& storage;
        const campaign::Cast& cast;
        const assets::Assets& assets;
        const core::ResourceFolder& resources;
        platform::Clipboard& clipboard;
        core::IdSource& ids;
    };

    /// Where TEST leads.
    struct TestPlay {
        // Both functions start empty, and calling an empty std::function throws
        // std::bad_function_call, so testPlay has to be filled in before either is called.
        std::function<void(missions::MissionDefinition)> startStoryMission;
        std::function<void(missions::CustomMapDefinition)> startQuickMatch;
    };

    explicit CreatorScreen(const Needs& needs);

    TestPlay testPlay;

    // Both show the screen. Tab, tool and focus are otherwise those of the last visit.
    /// Back from a test play, the mission that was tested, which nothing has saved.
    void LoadStandardIntoCreator();
    void OpenAdminQuickMatchTestCreator();

    void OnTextInput(char32_t character) override { focus_.Type(character); }
    // Panel's version only turns a pointer press into a pass over ListControls. Held drags, the
    // right button and the keys, which GridPainter reads, would not get through it.
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

    CreatorDocument& Document() { return document_; }
    const GridViewport& Viewport() const { return viewport_; }
    const std::string& Message() const { return message_; }

private:
    // Panel runs this both to draw and to offer a press. State may change only in answer to a
    // control, or it would change with each drawn frame.
    void ListControls(Form& form) override;
    void ListTab(Form& form, Rect rect, std::string_view label, MapCreatorTab tab);
    Panel& CurrentTab();
    CreatorPopup* TopPopup();
    void CloseCreatorTransientPopups();

    void Load(const missions::MissionDefinition& mission);
    void CreateBlankCreatorMission();
    void SaveCreatorMap();
    void CommitCreatorSave(const missions::MissionDefinition& mission, bool overwritten);
    void TestCreatorMap();
    void AskToLeave();

    // These are references that the screen does not own, so their targets must outlive it.
    ui::Navigation& navigation_;
    ui::Question& confirmation_;
    const assets::Assets& assets_;

    CreatorLibrary library_;
    CreatorDocument document_;
    MapBrush brush_;
    // Keeps a reference to the board inside document_, not a copy, so cell sizes follow the
    // board's current rows and columns.
    GridViewport viewport_{document_.board};
    TextFocus focus_{document_};
    std::string message_;
    MapCreatorTab tab_ = MapCreatorTab::Map;
    bool resumesTestedMission_ = false;

    SpecialSettingsPopup specialSettings_{document_.board, message_};
    OfficerSettingsPopup officerSettings_{document_, focus_, message_};
    OfficerLibraryPopup officerLibrary_;
    ObjectiveSummaryPopup objectiveSummary_{document_.board, viewport_};
    LibraryQuestion question_;
    TextEditorPopup textEditor_{document_, focus_};
    StoryEditorPopup storyEditor_{document_, focus_};
    LibraryPopup libraryPopup_;
    CharacterLibraryPopup characterLibrary_;

    // GridPainter has no default constructor, so the screen's constructor must supply its
    // arguments.
    GridPainter painter_;
    MapTab mapTab_;
    MissionTab missionTab_{document_, focus_, textEditor_, objectiveSummary_};
    StoryTab storyTab_{document_, focus_, storyEditor_, characterLibrary_};
};

} // namespace zentara::creator
