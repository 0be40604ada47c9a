#pragma once

#include "core/Geometry.h"
#include "rules/Enums.h"
#include "rules/GridPos.h"

#include <optional>

namespace zentara::rules {
class ZentarisModel;
}
namespace zentara::ui {
class Gui;
}

// The colours, glyphs and moving lights by which special tiles are told apart.
namespace zentara::assets {

/// Who may use the tile on a cell.
rules::SpecialFactionAccess AccessOf(const rules::ZentarisModel& model, rules::GridPos cell);

/// A gate or factory that only one side may use has that side's colour. Transparent for no special tile.
Color SpecialTileAccent(rules::SpecialTileType special, std::optional<rules::SpecialFactionAccess> access = {});

/// The wash of colour over a special tile's floor.
void DrawSpecialTileTint(ui::Gui& gui, Rect rect, rules::SpecialTileType special,
                         std::optional<rules::SpecialFactionAccess> access);
/// Nothing for a cell without a special tile.
void DrawSpecialTileSignal(ui::Gui& gui, Rect rect, const rules::ZentarisModel& model, rules::GridPos cell);
void DrawLandingZoneSignal(ui::Gui& gui, Rect rect, rules::GridPos cell);
void DrawUlvaneSignal(ui::Gui& gui, Rect rect);
void DrawSpecialTileGlyph(ui::Gui& gui, Rect rect, rules::SpecialTileType special, Color color);
/// Cyan on the left and orange on the right: both sides may use it.
void DrawFactionSplitOutline(ui::Gui& gui, Rect rect, float width, float alpha);

} // namespace zentara::assets
