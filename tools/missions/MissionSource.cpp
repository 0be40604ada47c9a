/*
 * Turns a folder of hand-written files into a checked MissionDefinition. ReadSource loads a JSON
 * file and rewrites its enumeration names as numbers, the form handed on to core::ReadJson.
 * ReadBoard then walks the rows of letters and lets Paint fill each cell from the legends. The
 * finished map is validated last, and a mistake found on the way is thrown as an exception.
 */
#include "MissionSource.h"

#include "core/Json.h"
#include "core/Text.h"
#include "rules/OfficerCatalog.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>

namespace zentara::tools {
namespace {

using core::JsonView;
using missions::CustomMapCell;

// Parts the ground letters of a row from the piece letters. The first match counts, so the ground
// half can neither contain two spaces in a row nor end in a space; the pieces half may.
constexpr std::string_view LayerGap = "  ";

/// For each member that holds an enumeration, the names of its values from 0 up.
const std::map<std::string_view, std::vector<std::string_view>>& EnumerationsByMember() {
    static const std::vector<std::string_view> Players{"P1", "P2"};
    static const std::vector<std::string_view> Units{"Mech", "Tank", "Scout", "Artillery", "HQ", "Aircraft", "Soldier"};
    // The position in a list is the number that gets written, so "Hill" under "Terrain" becomes 3.
    // The lists must therefore keep the order of the enumerations they mirror, and a new value has
    // to go in at its matching place.
    static const std::map<std::string_view, std::vector<std::string_view>> Enumerations{
        {"Side", Players},
        {"UnitOwner", Players},
        {"UnitType", Units},
        {"FactoryUnit", Units},
        {"Terrain", {"None", "Road", "Forest", "Hill", "Swamp", "Stronghold", "Water"}},
        {"Boost", {"None", "Attack", "Defence", "Speed"}},
        {"Special",
         {"None", "Industrial", "LandingZone", "UlvaneObjective", "VictoryGoal", "JumpGate", "SupplyCrate",
          "Recruitment", "Factory", "Hospital"}},
        {"Access", {"Both", "Player1", "Player2"}},
        {"ObjectiveLogic", {"InstantVictory", "Reach", "Hold", "Capture", "Evacuate", "Defend"}},
        {"ObjectiveType", {"Goal", "Hold", "Rescue", "Landing", "Support", "Priority"}},
        {"SpeakerSide", {"Alliance", "Didurizi"}},
        {"Trigger",
         {"MissionStart", "ObjectiveActivated", "ObjectiveCompleted", "ObjectiveFailed", "RoundReached",
          "ReinforcementAppeared", "EnemyWaveAppeared", "EventTriggered", "MissionVictory", "MissionDefeat"}},
    };
    return Enumerations;
}

// Copies the value recursively. The member name travels down with it, because it decides whether a
// string is an enumeration name; array elements inherit the name of the member that holds the
// array.
void CopyWithEnumerationNumbers(JsonView value, std::string_view member, core::JsonWriter& writer) {
    if (value.IsObject()) {
        writer.BeginObject();
        for (std::size_t index = 0; index < value.MemberCount(); ++index) {
            const std::string_view name = value.MemberName(index);
            writer.Name(name);
            CopyWithEnumerationNumbers(*value.Member(name), name, writer);
        }
        writer.EndObject();
    } else if (value.IsArray()) {
        writer.BeginArray();
        for (std::size_t index = 0; index < value.ElementCount(); ++index)
            CopyWithEnumerationNumbers(value.Element(index), member, writer);
        writer.EndArray();
    } else if (EnumerationsByMember().contains(member)) {
        const auto& names = EnumerationsByMember().at(member);
        // The search is exact, so a misspelt name or one in the wrong case is refused instead of
        // being copied as text.
        const auto name = std::ranges::find(names, value.AsString());
        if (name == names.end())
            throw std::runtime_error(fmt::format("{} is no {}.", value.Text(), member));
        writer.Integer(name - names.begin());
    } else {
        // The source text is copied as it stands, so numbers and strings keep their spelling.
        writer.Raw(value.Text());
    }
}

core::JsonDocument ReadSource(const core::Path& file) {
    core::JsonWriter writer;
    // The temporary document lives until the end of this statement, so the view of its root stays
    // valid during the whole copy.
    CopyWithEnumerationNumbers(core::JsonDocument(core::ReadFile(file)).Root(), {}, writer);
    return core::JsonDocument(writer.Take());
}

/// What the letter means in one layer of a legend.
std::optional<JsonView> LookUp(JsonView legend, std::string_view layer, char letter) {
    const auto letters = legend.Member(layer);
    // The letter has no terminating zero, so the key is built from its address and a length of
    // one.
    return letters ? letters->Member({&letter, 1}) : std::nullopt;
}

void Paint(CustomMapCell& cell, std::string_view layer, char letter, JsonView mission, JsonView commonLegend) {
    const auto own = LookUp(mission, layer, letter);
    // The mission's own entry replaces the common one as a whole; the two are not merged.
    const auto entry = own ? own : LookUp(commonLegend, layer, letter);
    if (!entry)
        throw std::runtime_error(fmt::format("'{}' is not among the {}.", letter, layer));
    core::ReadJson(*entry, cell);
    if (cell.Officer) {
        // The first read serves only to learn the officer's id. The catalogue's officer then takes
        // its place, and the entry is read again on top, so that the legend needs to give only
        // what differs from the catalogue.
        cell.Officer = rules::OfficerCatalog::Create(cell.Officer->OfficerId);
        if (!cell.Officer)
            throw std::runtime_error(fmt::format("'{}' is an unknown officer.", letter));
        core::ReadMember(*entry, "Officer", *cell.Officer);
    }
    // The flag follows from the tile's type, so a legend entry for a victory goal does not have to
    // set it.
    if (cell.Special == rules::SpecialTileType::VictoryGoal && cell.SpecialSettings)
        cell.SpecialSettings->IsMissionObjective = true;
}

missions::CustomMapDefinition ReadBoard(JsonView mission, JsonView commonLegend) {
    std::vector<std::string> rows;
    core::ReadMember(mission, "Board", rows);
    // The first row sets the width that the others must match.
    const std::size_t columns = rows.empty() ? 0 : rows.front().find(LayerGap);

    // Rows starts at 0 and grows after each finished row, so inside the loop it is the index of
    // the current row.
    missions::CustomMapDefinition map{.Rows = 0, .Columns = static_cast<int>(columns)};
    for (const std::string& row : rows) {
        // With 3 columns the gap must start at index 3 and the row must have 3 + 2 + 3 = 8
        // characters. This keeps the indexing below within the row.
        if (row.find(LayerGap) != columns || row.size() != 2 * columns + LayerGap.size())
            throw std::runtime_error(fmt::format("The row \"{}\" has the wrong length.", row));
        for (std::size_t column = 0; column < columns; ++column) {
            CustomMapCell cell{.Row = map.Rows, .Column = static_cast<int>(column)};
            Paint(cell, "Ground", row[column], mission, commonLegend);
            // With 3 columns, the piece for column 1 is at index 3 + 2 + 1 = 6. It is painted
            // after the ground, into the same cell.
            Paint(cell, "Pieces", row[columns + LayerGap.size() + column], mission, commonLegend);
            map.Cells.push_back(std::move(cell));
        }
        ++map.Rows;
    }
    return map;
}

} // namespace

missions::MissionDefinition ReadMissionSource(const core::Path& folder) {
    const core::JsonDocument source = ReadSource(folder / "mission.json");
    // The common legend lies beside the mission folders, not inside them, so a change to it
    // reaches every mission that does not override the letter.
    const core::JsonDocument commonLegend = ReadSource(folder.parent_path() / "legend.json");

    missions::MissionDefinition mission;
    core::ReadJson(source.Root(), mission);
    mission.StoryGerman = core::TrimEnd(core::ReadFile(folder / "story.de.txt"));
    mission.StoryEnglish = core::TrimEnd(core::ReadFile(folder / "story.en.txt"));
    mission.Map = ReadBoard(source.Root(), commonLegend.Root());
    mission.Map.Name = mission.Name;
    // Comes last because it judges the complete map; it gives its reason in the string that is
    // then thrown.
    if (std::string problem; !mission.Map.ValidateForPlay(problem))
        throw std::runtime_error(problem);
    return mission;
}

} // namespace zentara::tools
