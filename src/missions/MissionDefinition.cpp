/*
 * Builds mission definitions and completes existing ones. Create gives a new mission an id and
 * chapter and mission numbers of at least 1. Snapshot works on its own copy, fills in a blank id
 * and lets NormalizeMissionObjectives convert the map's goal tiles.
 */
#include "missions/MissionDefinition.h"

#include "core/Random.h"
#include "core/Text.h"

#include <algorithm>
#include <fmt/core.h>

namespace zentara::missions {

using namespace rules;

std::string MissionCharacterReference::Token() const {
    // Doubled braces print one literal brace and the inner pair is the placeholder, so an enemy
    // with index 1 gives {ENEMY:1}.
    return fmt::format("{{{}:{}}}", IsEnemy ? "ENEMY" : "ALLY", CatalogIndex);
}

MissionDefinition MissionDefinition::Create(int chapter, int mission, std::string_view name, CustomMapDefinition map,
                                            core::IdSource& ids) {
    MissionDefinition created{
        .Id = ids.NewId(), .Chapter = std::max(1, chapter), .Mission = std::max(1, mission), .Map = std::move(map)};
    // A blank name leaves the default from the struct in place.
    if (!core::IsBlank(name))
        created.Name = core::Trim(name);
    return created;
}

MissionDefinition MissionDefinition::Snapshot(MissionDefinition source, core::IdSource& ids) {
    if (core::IsBlank(source.Id))
        source.Id = ids.NewId();
    NormalizeMissionObjectives(source.Map);
    return source;
}

void MissionDefinition::NormalizeMissionObjectives(CustomMapDefinition& map) {
    int goals = 0;
    int holds = 0;
    for (CustomMapCell& cell : map.Cells) {
        if (cell.Special != SpecialTileType::VictoryGoal)
            continue;
        SpecialTileSettings& settings = cell.SpecialSettings ? *cell.SpecialSettings : cell.SpecialSettings.emplace();
        // Tiles already marked keep their settings, so running this again on a converted map
        // changes nothing.
        if (settings.IsMissionObjective)
            continue;
        const bool isHeld = settings.ObjectiveLogic == MissionObjectiveLogic::Hold ||
                            settings.ObjectiveLogic == MissionObjectiveLogic::Defend;
        settings.IsMissionObjective = true;
        settings.ObjectiveRequired = true;
        settings.ObjectiveType = isHeld ? MissionObjectiveType::Hold : MissionObjectiveType::Goal;
        // Holds and goals are numbered separately in cell order: unmarked tiles with logic Hold,
        // Defend and then neither become Hold 1, Hold 2 and Goal 1.
        settings.ObjectiveIndex = isHeld ? ++holds : ++goals;
    }
}

std::string MissionDefinition::DisplayName() const {
    return Chapter <= 0 ? Name : fmt::format("Chapter {} · Mission {} · {}", Chapter, std::max(1, Mission), Name);
}

} // namespace zentara::missions
