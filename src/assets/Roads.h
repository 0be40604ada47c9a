#pragma once

#include "rules/GridPos.h"

namespace zentara::rules {
class ZentarisModel;
}

namespace zentara::assets {

/// The sides on which a road leaves its cell, one bit each.
using RoadMask = unsigned;

inline constexpr RoadMask RoadLeft = 1;
inline constexpr RoadMask RoadRight = 2;
inline constexpr RoadMask RoadUp = 4;
inline constexpr RoadMask RoadDown = 8;
inline constexpr RoadMask RoadMaskCount = 16;

/// Roads join roads and strongholds.
RoadMask RoadConnections(const rules::ZentarisModel& model, rules::GridPos cell);
/// A road, or a stronghold beside one.
bool IsDrawnAsRoad(const rules::ZentarisModel& model, rules::GridPos cell);
bool IsCyberstreetTile(const rules::ZentarisModel& model, rules::GridPos cell);

} // namespace zentara::assets
