/*
 * Turns a frame's input into work on the board. Update first ends a stroke that is over, then
 * tries rotation, erasing, the viewport's keys and painting, and stops at the first that applies.
 * lastPaintedCell_ is the whole state of a stroke: it is set while one runs and empty otherwise.
 */
#include "creator/GridPainter.h"

#include "core/Localization.h"
#include "creator/Texts.h"
#include "rules/ZentarisModel.h"
#include "ui/Input.h"

namespace zentara::creator {

using rules::GridPos;

bool GridPainter::Update(const ui::Input& input, bool takesKeys) {
    // A new press must not continue the old stroke, or pressing again on the same cell would do
    // nothing.
    if (input.PointerPress() || !input.HeldPointer())
        EndPainting();
    if (takesKeys && input.Pressed(ui::Key::R)) {
        RotateSelectedCreatorTile();
        return true;
    }
    // The order matters: a frame that erases or moves the view does not paint. Moving the view
    // leaves the stroke running, so it goes on in a later frame.
    return UpdateRightButton(input) || (takesKeys && viewport_.UpdateKeys(input)) || UpdateStroke(input);
}

void GridPainter::EndPainting() {
    lastPaintedCell_.reset();
}

bool GridPainter::UpdateRightButton(const ui::Input& input) {
    const auto press = input.RightPress();
    const auto cell = press ? viewport_.TryGetMapCreatorCell(*press) : std::nullopt;
    if (!cell)
        return false;
    EraseMapCreatorCell(board_, *cell);
    // Otherwise a left button that is still held would go on painting after the erasure.
    EndPainting();
    message_ = T("Feld {} gelöscht", "Cell {} erased", CellName(*cell));
    return true;
}

bool GridPainter::UpdateStroke(const ui::Input& input) {
    const bool painting = lastPaintedCell_.has_value();
    // Only a fresh press on the grid starts a stroke. A drag that began elsewhere paints nothing
    // when it enters the area.
    const auto point = painting ? input.HeldPointer() : input.PointerPress();
    const auto cell = point ? viewport_.TryGetMapCreatorCell(*point) : std::nullopt;
    // A pointer resting on a cell works on it once. A drag over A, B and back to A works on A
    // twice.
    if (cell && cell != lastPaintedCell_) {
        // Must be set before the tool runs, because the tool may call EndPainting. Set afterwards,
        // it would bring the ended stroke back to life.
        lastPaintedCell_ = cell;
        ApplyMapCreatorTool(*cell);
    }
    return painting || cell;
}

void GridPainter::ApplyMapCreatorTool(GridPos cell) {
    viewport_.selectedTile = cell;
    if (brush_.tool == MapCreatorTool::Select) {
        EndPainting();
        message_ = T("Tile {} markiert · R = Drehen", "Tile {} selected · R = Rotate", CellName(cell));
    } else if (brush_.tool != MapCreatorTool::SpecialConfig) {
        brush_.Paint(board_, cell);
        message_ = T("Feld {} geändert", "Cell {} updated", CellName(cell));
    } else if (tryConfigure_(cell)) {
        // Settings are open now, so dragging on must not open those of the next cell. When there
        // are none, the stroke continues and tries the next cell.
        EndPainting();
    } else {
        message_ = T("Dieses Feld enthält kein konfigurierbares Special oder einen Offizier",
                     "This tile contains no configurable special or officer");
    }
}

void GridPainter::RotateSelectedCreatorTile() {
    // Rotations are stored as quarter turns, so 3 is shown as 270°.
    constexpr int QuarterTurnDegrees = 90;
    const auto cell = viewport_.selectedTile;
    if (!cell)
        message_ = T("Zuerst im SELECT-Modus ein Tile markieren", "Select a tile first");
    else if (TryRotateTile(board_, *cell))
        message_ =
            fmt::format("Tile {}: {}°", CellName(*cell), board_.TerrainTileRotations[*cell] * QuarterTurnDegrees);
    else
        message_ =
            T("Automatische Straßennetze werden selbst ausgerichtet", "Automatic road networks orient themselves");
}

} // namespace zentara::creator
