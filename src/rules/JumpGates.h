#pragma once

#include "rules/ZentarisModel.h"

#include <optional>

// Map gates connect by channel, Lyra's gates by connection id; the two kinds never connect.
namespace zentara::rules {

bool IsJumpGate(const ZentarisModel& model, GridPos cell);
bool BelongToOneConnection(const SpecialTileSettings& gate, const SpecialTileSettings& other);
bool IsConnectedGate(const ZentarisModel& model, GridPos entry, GridPos candidate);

/// The first free, usable gate to which `entry` would carry a unit of this side.
std::optional<GridPos> TryGetOpenJumpGateExit(const ZentarisModel& model, GridPos entry, Player owner);
/// The unit need not stand on the entry.
bool HasOpenJumpGateExit(const ZentarisModel& model, GridPos entry, const UnitPtr& unit);
/// Carries the unit on `entry` through, spending a use at both ends; returns the exit.
std::optional<GridPos> TryResolveJumpGate(ZentarisModel& model, GridPos entry);

} // namespace zentara::rules
