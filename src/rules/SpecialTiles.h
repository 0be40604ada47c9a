#pragma once

#include "rules/ZentarisModel.h"

#include <optional>

// Access to special tiles and their uses; supply crates, landing zones, recruitment and hospitals.
namespace zentara::rules {

inline constexpr int UnlimitedUses = -1;

bool CanFactionUse(const SpecialTileSettings& settings, Player player);
/// `UnlimitedUses` for a tile without a limit.
int RemainingSpecialUses(const ZentarisModel& model, GridPos cell);
bool TryConsumeSpecialUse(ZentarisModel& model, GridPos cell);
/// The cell is on the board, holds such a tile, admits the side and has a use left.
bool IsUsableSpecial(const ZentarisModel& model, GridPos cell, SpecialTileType type, Player player);

/// The first crate that the unit on the cell triggers hands its unit to that unit's side.
bool TryResolveSupplyReinforcement(ZentarisModel& model, GridPos unitPosition);
std::optional<GridPos> TryFindSupplySpawn(const ZentarisModel& model, GridPos supply, GridPos triggeringPosition);

/// At the start of a round landing zones and recruitment points produce, and hospitals heal.
void ResolveRoundTiles(ZentarisModel& model);

} // namespace zentara::rules
