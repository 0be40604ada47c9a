#include "campaign/ObjectiveTexts.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "missions/MissionBoard.h"
#include "missions/MissionDefinition.h"
#include "rules/Victory.h"

namespace zentara::campaign {
namespace {

using missions::Objective;
using Logic = rules::MissionObjectiveLogic;

/// The missions of the first chapter whose objectives have names of their own.
enum class Naming { Generic, FalseFront, DeadRelay };

constexpr Logic GroupOrder[] = {Logic::Hold,     Logic::Reach,  Logic::Capture,
                                Logic::Evacuate, Logic::Defend, Logic::InstantVictory};

constexpr Bilingual RelayFacilities[] = {
    {"ENERGIEVERTEILER NORD", "NORTH POWER DISTRIBUTOR"},
    {"STATIONSUMFELD", "STATION PERIMETER"},
    {"ENERGIEVERTEILER SÜD", "SOUTH POWER DISTRIBUTOR"},
};

Naming NamingOf(const missions::MissionDefinition& mission) {
    if (mission.Chapter == 1 && mission.Mission == 2)
        return Naming::FalseFront;
    return mission.Chapter == 1 && mission.Mission == 3 ? Naming::DeadRelay : Naming::Generic;
}

/// `place` counts the objectives of the same logic before this one. Empty when it has no name.
std::string MissionObjectiveDetailName(Naming naming, Logic logic, std::size_t place) {
    if (naming == Naming::FalseFront) {
        switch (logic) {
        case Logic::Hold: return T("ZENTRALE ZUFAHRT", "CENTRAL APPROACH");
        case Logic::Capture: return T("KONTROLLANLAGE {0}", "CONTROL FACILITY {0}", place + 1);
        case Logic::Evacuate: return T("ALLIANZ-EINHEITEN", "ALLIANCE UNITS");
        default: return {};
        }
    }
    if (naming == Naming::DeadRelay) {
        switch (logic) {
        case Logic::Reach: return "KAPPA-9";
        case Logic::Hold: return T("KONTROLLZONE", "CONTROL ZONE");
        case Logic::Capture: return place < std::size(RelayFacilities) ? RelayFacilities[place].Text() : "";
        default: return {};
        }
    }
    return {};
}

std::string MissionObjectiveGroupName(Naming naming, Logic logic) {
    switch (logic) {
    case Logic::Reach: return T("ERREICHEN", "REACH");
    case Logic::Hold: return T("HALTEN", "HOLD");
    case Logic::Capture:
        return naming == Naming::DeadRelay ? T("SICHERN / AKTIVIEREN", "SECURE / ACTIVATE") : T("EINNEHMEN", "CAPTURE");
    case Logic::Evacuate:
        return naming == Naming::FalseFront ? T("OSTSEKTOR", "EASTERN SECTOR") : T("EVAKUIERUNG", "EVACUATION");
    case Logic::Defend: return T("VERTEIDIGEN", "DEFEND");
    default: return T("MISSIONSZIEL", "MISSION GOAL");
    }
}

std::vector<Objective> GroupOf(const rules::ZentarisModel& model, Logic logic) {
    std::vector<Objective> group = missions::ObjectivesOpenTo(model, rules::Player::P1);
    std::erase_if(group, [logic](const Objective& objective) { return objective.settings.ObjectiveLogic != logic; });
    return group;
}

std::string GroupLine(Naming naming, Logic logic, const std::vector<Objective>& group) {
    const bool countsUnits = logic == Logic::Evacuate;
    const bool showsProgress = countsUnits || logic == Logic::Hold || logic == Logic::Defend;
    std::vector<std::string> items;
    int64_t done = 0;
    int64_t total = 0;
    for (const Objective& objective : group) {
        const int turns = std::max(1, objective.settings.ObjectiveTurns);
        const int progress = objective.completed ? turns : std::min(objective.progress, turns);
        done += countsUnits ? progress : static_cast<int>(objective.completed);
        total += countsUnits ? turns : 1;

        const std::string name = MissionObjectiveDetailName(naming, logic, items.size());
        const std::string label = name.empty() ? objective.code : objective.code + " " + name;
        items.push_back(showsProgress ? fmt::format("{0} {1}/{2}", label, progress, turns)
                                      : label + (objective.completed ? " ✓" : " –"));
    }
    return fmt::format("{}  {}/{}  [{}]", MissionObjectiveGroupName(naming, logic), done, total,
                       core::Join(items, " · "));
}

} // namespace

std::string BuildFieldMissionObjectiveText(const rules::ZentarisModel& model,
                                           const std::optional<missions::MissionDefinition>& mission) {
    const Naming naming = mission ? NamingOf(*mission) : Naming::Generic;
    std::vector<std::string> lines;
    for (const Logic logic : GroupOrder) {
        if (const std::vector<Objective> group = GroupOf(model, logic); !group.empty())
            lines.push_back(GroupLine(naming, logic, group));
    }
    if (naming != Naming::Generic && !lines.empty())
        lines.push_back(T("SCHUTZ  ELARA VOSS", "PROTECT  ELARA VOSS"));
    return core::Join(lines, "\n");
}

std::optional<board::StoryGoal> TryGetStoryGoal(const rules::ZentarisModel& model,
                                                const missions::MissionDefinition& mission, rules::GridPos cell) {
    if (!IsMissionObjectiveFor(model, cell, rules::Player::P1))
        return std::nullopt;
    const rules::SpecialTileSettings& settings = model.GetSpecialSettings(cell);
    const Logic logic = settings.ObjectiveLogic;
    const std::vector<Objective> group = GroupOf(model, logic);
    const auto place = static_cast<std::size_t>(std::ranges::find(group, cell, &Objective::cell) - group.begin());
    const std::string name = MissionObjectiveDetailName(NamingOf(mission), logic, place);
    return board::StoryGoal{ObjectiveCode(settings),
                            name.empty() ? MissionObjectiveGroupName(NamingOf(mission), logic) : name};
}

} // namespace zentara::campaign
