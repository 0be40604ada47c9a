/*
 * Holds the edited mission in two halves, the texts and numbers in `mission` and the live map on
 * `board`, and joins them when a whole mission is needed. Loading and starting anew fill both
 * halves; playing and saving capture the board into a copy, so the edited mission stays as it is.
 * Text fields are reached by enum value, through a table for the mission's own texts and through
 * the selected officer for the retreat texts.
 */
#include "creator/CreatorDocument.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "creator/Templates.h"

namespace zentara::creator {

using missions::CustomMapDefinition;
using missions::MissionDefinition;
using rules::ZentarisModel;

namespace {

using MissionText = std::string MissionDefinition::*;

// Fields that are missing here, None and the two officer texts, make MissionTextOf give null and
// are then tried in OfficerText. A new mission text needs an entry, or it reads as empty and drops
// what is written.
constexpr std::pair<CreatorTextField, MissionText> MissionTexts[] = {
    {CreatorTextField::Name, &MissionDefinition::Name},
    {CreatorTextField::TitleGerman, &MissionDefinition::TitleGerman},
    {CreatorTextField::TitleEnglish, &MissionDefinition::TitleEnglish},
    {CreatorTextField::BriefingGerman, &MissionDefinition::BriefingGerman},
    {CreatorTextField::BriefingEnglish, &MissionDefinition::BriefingEnglish},
    {CreatorTextField::ObjectivesGerman, &MissionDefinition::ObjectivesGerman},
    {CreatorTextField::ObjectivesEnglish, &MissionDefinition::ObjectivesEnglish},
    {CreatorTextField::StatusGerman, &MissionDefinition::StatusGerman},
    {CreatorTextField::StatusEnglish, &MissionDefinition::StatusEnglish},
    {CreatorTextField::TriggerNotes, &MissionDefinition::TriggerNotes},
    {CreatorTextField::ChapterStoryGerman, &MissionDefinition::ChapterStoryGerman},
    {CreatorTextField::ChapterStoryEnglish, &MissionDefinition::ChapterStoryEnglish},
    {CreatorTextField::StoryGerman, &MissionDefinition::StoryGerman},
    {CreatorTextField::StoryEnglish, &MissionDefinition::StoryEnglish},
};

// The English side is also the key: ValidateForPlay compares it with the whole reason, so it must
// match the rules' wording to the letter. A reason without an entry is shown untranslated.
constexpr Bilingual TranslatedReasons[] = {
    {"Jeder Spieler benötigt genau ein HQ.", "Each player needs exactly one HQ."},
    {"Jeder Spieler benötigt ein HQ und mindestens eine weitere Einheit.",
     "Each player needs an HQ and at least one additional unit."},
    {"Einheiten können nicht auf Wasser platziert werden.", "Units cannot be placed on water."},
};

MissionText MissionTextOf(CreatorTextField wanted) {
    for (const auto& [field, member] : MissionTexts) {
        if (field == wanted)
            return member;
    }
    return nullptr;
}

} // namespace

void CreatorDocument::Load(MissionDefinition source) {
    mission = MissionDefinition::Snapshot(std::move(source), ids_);
    // A mission without a positive chapter counts as the standard map too, and MissionToSave will
    // then store it under the standard map's id.
    editingStandardMap_ = mission.Id == MissionDefinition::StandardMapId || mission.Chapter <= 0;
    mission.Map.ApplyTo(board);
    if (mission.Id == MissionDefinition::ChapterOneMissionOneId) {
        EnsureChapterOneEditorSpecials(board);
        // The specials were added to the board after the map was applied, so the map is captured
        // again to keep the two equal.
        mission.Map = CaptureMap();
    }
}

void CreatorDocument::CreateBlankMission(int chapter, int number) {
    StartEmpty(ZentarisModel::StandardRows, ZentarisModel::StandardColumns, chapter, number,
               T("Neue Mission", "New Mission"));
}

void CreatorDocument::CreateQuickMatchTest() {
    StartEmpty(QuickMatchTestSize, QuickMatchTestSize, 1, 1, "Quick Match Test 3x3");
    creatingAdminQuickMatchTest = true;
}

void CreatorDocument::StartEmpty(int rows, int columns, int chapter, int number, std::string_view name) {
    // The board comes first, because Capture reads the new mission's map from it.
    board.NewCustomMap(rows, columns);
    mission = MissionDefinition::Create(chapter, number, name, CustomMapDefinition::Capture(board, name), ids_);
    // Without this, a new mission started from the standard map would be saved over it.
    editingStandardMap_ = false;
}

void CreatorDocument::ResizeCreatorMap(int rows, int columns) {
    // Takes the detour through a definition, so that resizing follows the same path as loading a
    // map. `mission.Map` keeps its old size until the next load or save.
    CustomMapDefinition map = CaptureMap();
    map.Rows = rows;
    map.Columns = columns;
    map.ApplyTo(board);
}

CustomMapDefinition CreatorDocument::CaptureMap() const {
    return CustomMapDefinition::Capture(board, mission.Name);
}

MissionDefinition CreatorDocument::MissionToPlay() const {
    MissionDefinition result = mission;
    // A name of nothing but spaces gets the placeholder, and "  Raid " becomes "Raid". The map is
    // captured afterwards so that it carries the same name.
    result.Name = core::IsBlank(mission.Name) ? T("Unbenannte Mission", "Untitled Mission") : core::Trim(mission.Name);
    result.Map = CustomMapDefinition::Capture(board, result.Name);
    return MissionDefinition::Snapshot(std::move(result), ids_);
}

MissionDefinition CreatorDocument::MissionToSave() const {
    MissionDefinition result = MissionToPlay();
    if (editingStandardMap_) {
        result.Id = MissionDefinition::StandardMapId;
        result.Chapter = 0;
        result.Mission = 0;
    }
    return result;
}

bool CreatorDocument::ValidateForPlay(std::string& reason) const {
    // The quick match test has a 3x3 board and so brings its own minimum size.
    const int minimumSize = creatingAdminQuickMatchTest ? QuickMatchTestSize : CustomMapDefinition::MinimumSize;
    if (CaptureMap().ValidateForPlay(reason, minimumSize))
        return true;
    for (const Bilingual& translated : TranslatedReasons) {
        if (reason == translated.english)
            reason = translated.Text();
    }
    return false;
}

const std::string& CreatorDocument::GetCreatorText(CreatorTextField field) const {
    // Static, because the function returns a reference and needs an empty string that outlives the
    // call.
    static const std::string Nothing;
    if (const MissionText member = MissionTextOf(field))
        return mission.*member;
    const std::string* officerText = OfficerText(field);
    return officerText ? *officerText : Nothing;
}

void CreatorDocument::SetCreatorText(CreatorTextField field, std::string text) {
    if (const MissionText member = MissionTextOf(field))
        mission.*member = std::move(text);
    else if (std::string* officerText = OfficerText(field))
        *officerText = std::move(text);
}

// Const, yet it gives write access: the unit is reached through the board's pointer, and constness
// does not extend to what that points to. SetCreatorText relies on this.
std::string* CreatorDocument::OfficerText(CreatorTextField field) const {
    rules::UnitState* unit = CurrentCreatorOfficerUnit();
    if (unit && field == CreatorTextField::OfficerRetreatGerman)
        return &unit->Officer->RetreatStatusGerman;
    if (unit && field == CreatorTextField::OfficerRetreatEnglish)
        return &unit->Officer->RetreatStatusEnglish;
    return nullptr;
}

void CreatorDocument::AddCharacter(missions::MissionCharacterReference character) {
    if (std::find(mission.Characters.begin(), mission.Characters.end(), character) == mission.Characters.end())
        mission.Characters.push_back(character);
}

rules::UnitState* CreatorDocument::CurrentCreatorOfficerUnit() const {
    // The board keeps ownership, so the pointer is for immediate use and is looked up anew on each
    // call. With no cell chosen, an empty cell or a unit that is no officer, the result is null.
    rules::UnitState* unit = officerCell ? board.UnitAt(*officerCell).get() : nullptr;
    return unit && unit->IsOfficer() ? unit : nullptr;
}

} // namespace zentara::creator
