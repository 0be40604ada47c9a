#pragma once

#include "rules/GridPos.h"

#include <optional>
#include <span>
#include <string_view>

namespace zentara::rules {
class ZentarisModel;
}

namespace zentara::missions {

struct ObjectiveRecipe;

enum class StoryObjectiveKind : int32_t { Hold, Priority, Rescue, Retreat, Landing, Ulvane };

/// The letters of a place in the first mission. They are not the objective codes: where a place is an objective, the
/// board, the panel and every text use its code instead.
struct StoryMarker {
    std::string_view text;
    StoryObjectiveKind kind;
};

/// The battlefield of the first mission. Its places are fixed, also when a stored map replaces the board.
namespace ChapterOneMap {

inline constexpr int Rows = 14;
inline constexpr int Columns = 24;

inline constexpr rules::GridPos NorthWall{4, 6};
inline constexpr rules::GridPos EnergyPlant{8, 10};
inline constexpr rules::GridPos EvacuationBridge{8, 14};
inline constexpr rules::GridPos NorthBridge{4, 14};
inline constexpr rules::GridPos SupplyPoint{8, 6};
inline constexpr rules::GridPos ArtilleryHill{3, 18};
inline constexpr rules::GridPos Refinery{6, 10};
inline constexpr rules::GridPos RescuePoint{3, 4};
inline constexpr rules::GridPos WestGate{8, 0};
inline constexpr rules::GridPos FreightYard{11, 6};
inline constexpr rules::GridPos UlvaneMine{5, 21};
inline constexpr rules::GridPos LandingOne{2, 8};
inline constexpr rules::GridPos LandingTwo{10, 12};
inline constexpr rules::GridPos LandingThree{7, 16};
inline constexpr rules::GridPos TrappedUnits[] = {{3, 4}, {3, 5}};

/// Replaces the model's match by the mission's terrain and forces.
void Build(rules::ZentarisModel& model);

std::span<const ObjectiveRecipe> ObjectiveRecipes();

/// Places the nine objectives.
void ConfigureChapterOneObjectives(rules::ZentarisModel& model);

bool IsLandingZone(rules::GridPos cell);
bool IsUlvaneTile(rules::GridPos cell);
bool IsBridgeTile(rules::GridPos cell);
bool IsIndustrial(rules::GridPos cell);
std::optional<StoryMarker> TryGetMarker(rules::GridPos cell);

} // namespace ChapterOneMap
} // namespace zentara::missions
