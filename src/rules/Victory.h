#pragma once

#include "rules/ZentarisModel.h"

#include <functional>
#include <optional>
#include <string>

// How a match is decided: by a lost HQ or by mission objectives. The result texts are German only.
namespace zentara::rules {

/// Picks the objectives that a mission completes by its own rules.
using ObjectiveFilter = std::function<bool(const SpecialTileSettings&)>;

std::optional<GridPos> FindHQ(const ZentarisModel& model, Player player);
bool HasHQ(const ZentarisModel& model, Player player);
/// Ends the match, and says so, when a side has no HQ.
bool CheckVictory(ZentarisModel& model);

bool IsMissionObjective(const ZentarisModel& model, GridPos cell);
bool IsMissionObjectiveFor(const ZentarisModel& model, GridPos cell, Player player);
/// The required objectives that are open to the side.
int MissionObjectiveCount(const ZentarisModel& model, Player player);
/// A short code such as "H2".
std::string ObjectiveCode(const SpecialTileSettings& settings);
std::string ObjectiveCode(const std::optional<SpecialTileSettings>& settings);

/// Advances the side's objectives, so call it once for each of its turns. True when the match
/// ended: all required objectives are met, or one missed its deadline.
bool CheckSpecialVictory(ZentarisModel& model, Player player, const ObjectiveFilter& externallyManaged = {});

} // namespace zentara::rules
