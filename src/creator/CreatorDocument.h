#pragma once

#include "missions/MissionDefinition.h"
#include "rules/ZentarisModel.h"

namespace zentara::creator {

enum class CreatorTextField : int32_t {
    None,
    Name,
    TitleGerman,
    TitleEnglish,
    BriefingGerman,
    BriefingEnglish,
    ObjectivesGerman,
    ObjectivesEnglish,
    StatusGerman,
    StatusEnglish,
    TriggerNotes,
    ChapterStoryGerman,
    ChapterStoryEnglish,
    StoryGerman,
    StoryEnglish,
    OfficerRetreatGerman,
    OfficerRetreatEnglish,
};

/// The mission that is being edited. Its map is laid out on `board`; `mission.Map` is the board as it was when the
/// mission was last loaded or saved.
class CreatorDocument {
public:
    static constexpr int QuickMatchTestSize = 3;

    explicit CreatorDocument(core::IdSource& ids) : ids_(ids) {}

    void Load(missions::MissionDefinition source);
    void CreateBlankMission(int chapter, int number);
    void CreateQuickMatchTest();

    /// Drops what lies outside the new size, which is limited to what a map may have.
    void ResizeCreatorMap(int rows, int columns);

    missions::CustomMapDefinition CaptureMap() const;
    /// The mission with the board as its map, and never without a name.
    missions::MissionDefinition MissionToPlay() const;
    /// The same, but under the standard map's id while that is being edited.
    missions::MissionDefinition MissionToSave() const;

    /// Whether a match can be played on the board; otherwise `reason` says why not.
    bool ValidateForPlay(std::string& reason) const;

    /// A field with nothing behind it reads as empty and ignores writes.
    const std::string& GetCreatorText(CreatorTextField field) const;
    void SetCreatorText(CreatorTextField field, std::string text);

    /// Lists the character in the mission, once.
    void AddCharacter(missions::MissionCharacterReference character);

    /// Null unless an officer stands on `officerCell`.
    rules::UnitState* CurrentCreatorOfficerUnit() const;

    rules::ZentarisModel board;
    missions::MissionDefinition mission;
    /// Where the officer stands whose settings are open.
    std::optional<rules::GridPos> officerCell;
    bool creatingAdminQuickMatchTest = false;

private:
    void StartEmpty(int rows, int columns, int chapter, int number, std::string_view name);
    std::string* OfficerText(CreatorTextField field) const;

    core::IdSource& ids_;
    bool editingStandardMap_ = false;
};

} // namespace zentara::creator
