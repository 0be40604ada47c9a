/*
 * Turns the scripted first mission into a plain `MissionDefinition`. `BuildChapterOneTemplate`
 * fills in the texts, passing the story texts through `WithCommander` so that the commander token
 * becomes a concrete character, and takes the map from `CaptureBattlefield`. That builds the board
 * in a temporary model, marks the scripted ground, configures the objectives and captures the
 * result.
 */
#include "missions/ChapterOneTemplate.h"

#include "core/Text.h"
#include "missions/ChapterOneMap.h"
#include "missions/ChapterOneTexts.h"
#include "missions/StoryEnemyCatalog.h"
#include "missions/StoryTexts.h"
#include "rules/ZentarisModel.h"

namespace zentara::missions {
namespace {

constexpr MissionCharacterReference Commander{.IsEnemy = false, .CatalogIndex = 0};
constexpr MissionCharacterReference Opponent{.IsEnemy = true, .CatalogIndex = StoryEnemyCatalog::KaelDraven};

/// A stored map must carry the ground that the board otherwise draws only while the scripted mission runs.
void MarkScriptedGround(rules::ZentarisModel& model, rules::GridPos position) {
    // The first match wins, so a landing zone keeps its mark even on a cell that is also an Ulvane
    // or industrial tile. Industrial art goes only on cells without terrain and leaves the look of
    // existing terrain alone.
    if (ChapterOneMap::IsLandingZone(position))
        model.Specials[position] = rules::SpecialTileType::LandingZone;
    else if (ChapterOneMap::IsUlvaneTile(position))
        model.Specials[position] = rules::SpecialTileType::UlvaneObjective;
    else if (ChapterOneMap::IsIndustrial(position) && model.Terrain[position] == rules::TerrainType::None)
        model.TerrainTiles[position] = "asterion-industrial-floor";
}

CustomMapDefinition CaptureBattlefield() {
    rules::ZentarisModel model;
    ChapterOneMap::Build(model);
    for (const rules::GridPos position : model.Cells())
        MarkScriptedGround(model, position);
    // Must run before the capture, which copies the special tiles and their settings as they stand
    // at that moment.
    ChapterOneMap::ConfigureChapterOneObjectives(model);
    return CustomMapDefinition::Capture(model, "Asterion Line");
}

std::string WithCommander(const std::string& text) {
    return core::ReplaceAll(text, CommanderToken, Commander.Token());
}

} // namespace

MissionDefinition BuildChapterOneTemplate(const StoryTexts& texts) {
    MissionDefinition mission;
    mission.Id = MissionDefinition::ChapterOneMissionOneId;
    // A single string, chosen when the template is built; a later change of language does not
    // alter it, unlike the texts kept in both languages.
    mission.Name = T("Zeit gewinnen", "Buying Time");
    mission.TitleGerman = "Der Fall von Asterion";
    mission.TitleEnglish = "The Fall of Asterion";
    mission.BriefingGerman = "Halte die Didurizi auf, bis der letzte Transport die Asterion-Linie verlassen hat.";
    mission.BriefingEnglish = "Hold off the Didurizi until the last transport has left the Asterion Line.";
    // Names the same goals and counts as the opening text used for the status below: two
    // positions, one formation, four units. Change them together.
    mission.ObjectivesGerman = "Zwei Stellungen halten; Eingeschlossenen Verband befreien; Vier Einheiten evakuieren";
    mission.ObjectivesEnglish = "Hold two positions; Free the trapped formation; Evacuate four units";
    mission.StatusGerman = ChapterOneTexts::Opening.german;
    mission.StatusEnglish = ChapterOneTexts::Opening.english;
    mission.TriggerNotes = "Four enemy waves land at L1 to L3. The discovery of the Ulvane complex starts the "
                           "five-round withdrawal.";
    mission.ChapterStoryGerman = WithCommander(texts.ChapterOneDocument(GameLanguage::German));
    mission.ChapterStoryEnglish = WithCommander(texts.ChapterOneDocument(GameLanguage::English));
    mission.StoryGerman = WithCommander(texts.MissionOneStory(GameLanguage::German));
    mission.StoryEnglish = WithCommander(texts.MissionOneStory(GameLanguage::English));
    mission.Characters = {Commander, Opponent};
    mission.Map = CaptureBattlefield();
    return mission;
}

} // namespace zentara::missions
