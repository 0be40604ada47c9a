/*
 * Records the calls of a frame as a list of commands, plays them back into another `Renderer`, and
 * compares two such lists to find the parts of the screen that differ. Each command keeps its
 * `reach`, the pixels it can touch after clipping, which both the playback and the comparison go
 * by. Bitmaps are held by pointer and must still exist when a list is replayed, whereas comparing
 * needs only their serial numbers.
 */
#include "platform/DrawList.h"

#include <algorithm>

namespace zentara::platform {
namespace {

/// Marks the tiles of a screen and hands them back as rectangles: runs along each row, stacked where rows agree.
class TileMarks {
public:
    explicit TileMarks(PixelSize size)
        : size_(size), columns_((size.width + DrawList::Tile - 1) / DrawList::Tile),
          rows_((size.height + DrawList::Tile - 1) / DrawList::Tile),
          marked_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

    void Mark(PixelRect area) {
        // Cutting to the screen first keeps the tile indices below within `marked_`, whatever the
        // caller passes.
        area = Intersect(area, {0, 0, size_.width, size_.height});
        if (area.IsEmpty()) {
            return;
        }
        // Right and bottom lie one past the last pixel, hence the minus one: an area that ends
        // exactly on a tile's border does not mark the next tile.
        for (int row = area.top / DrawList::Tile; row <= (area.bottom - 1) / DrawList::Tile; ++row) {
            for (int column = area.left / DrawList::Tile; column <= (area.right - 1) / DrawList::Tile; ++column) {
                marked_[Index(column, row)] = true;
            }
        }
    }

    std::vector<PixelRect> Areas() const {
        std::vector<PixelRect> areas;
        std::size_t lastRowStart = 0;
        for (int row = 0; row < rows_; ++row) {
            const std::size_t rowStart = areas.size();
            for (int column = 0; column < columns_;) {
                if (!marked_[Index(column, row)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                // Ends one past the last marked tile: with columns 2, 3 and 4 marked, `first` is 2
                // and `column` becomes 5, where the outer loop goes on.
                while (column < columns_ && marked_[Index(column, row)]) {
                    ++column;
                }
                AddRun(areas, lastRowStart, rowStart, ToPixels(first, row, column));
            }
            lastRowStart = rowStart;
        }
        return areas;
    }

private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    PixelRect ToPixels(int firstColumn, int row, int endColumn) const {
        // The last column and row may stick out of the screen, so the result is cut to it.
        return Intersect({firstColumn * DrawList::Tile, row * DrawList::Tile, endColumn * DrawList::Tile,
                          (row + 1) * DrawList::Tile},
                         {0, 0, size_.width, size_.height});
    }

    /// Lengthens a rectangle of the row above that has the same sides, or starts a new one.
    static void AddRun(std::vector<PixelRect>& areas, std::size_t lastRowStart, std::size_t rowStart, PixelRect run) {
        for (std::size_t above = lastRowStart; above < rowStart; ++above) {
            if (areas[above].left == run.left && areas[above].right == run.right && areas[above].bottom == run.top) {
                areas[above].bottom = run.bottom;
                return;
            }
        }
        areas.push_back(run);
    }

    PixelSize size_;
    int columns_;
    int rows_;
    std::vector<bool> marked_;
};

} // namespace

void DrawList::Fill(PixelRect area, Argb color) {
    if (!area.IsEmpty()) {
        // A fill stores no clip; its area is already final and serves as the reach.
        commands_.push_back({.kind = Kind::Fill, .reach = area, .color = color});
    }
}

void DrawList::FillShape(const RoundedShape& shape, Argb color, PixelRect clip) {
    // Recorded even when the reach is empty. Such a command is passed over by `Replay` and marks
    // no tiles, but it still takes its place in the list when two frames are compared.
    commands_.push_back(
        {.kind = Kind::Shape, .reach = Intersect(ReachOf(shape), clip), .color = color, .clip = clip, .shape = shape});
}

void DrawList::Blit(const Bitmap& bitmap, int left, int top, Argb tint, PixelRect clip) {
    // With left 10, a width of 20 and a clip that ends at 25, the reach is 10 to 25. `left` and
    // `top` are kept uncut, since they say where the bitmap's first pixel belongs.
    const PixelRect covered{left, top, left + bitmap.size.width, top + bitmap.size.height};
    commands_.push_back({.kind = Kind::Blit,
                         .reach = Intersect(covered, clip),
                         .color = tint,
                         .clip = clip,
                         .left = left,
                         .top = top,
                         .bitmap = &bitmap,
                         .serial = bitmap.serial});
}

void DrawList::DrawTransformed(const Bitmap& bitmap, const Transform& placement, Argb tint, PixelRect clip) {
    commands_.push_back({.kind = Kind::Transformed,
                         .reach = Intersect(ReachOf(bitmap, placement), clip),
                         .color = tint,
                         .clip = clip,
                         .placement = placement,
                         .bitmap = &bitmap,
                         .serial = bitmap.serial});
}

void DrawList::Replay(Renderer& target, PixelRect area) const {
    // The order of recording is kept because later calls blend over earlier ones.
    for (const Command& command : commands_) {
        if (!Intersect(command.reach, area).IsEmpty()) {
            CarryOut(command, target, area);
        }
    }
}

void DrawList::CarryOut(const Command& command, Renderer& target, PixelRect area) const {
    // Narrowing the clip confines each call to `area`, so a part of the screen can be painted
    // again without blending twice over its surroundings.
    const PixelRect clip = Intersect(command.clip, area);
    switch (command.kind) {
    case Kind::Fill: target.Fill(Intersect(command.reach, area), command.color); break;
    case Kind::Shape: target.FillShape(command.shape, command.color, clip); break;
    case Kind::Blit: target.Blit(*command.bitmap, command.left, command.top, command.color, clip); break;
    case Kind::Transformed: target.DrawTransformed(*command.bitmap, command.placement, command.color, clip); break;
    }
}

bool DrawList::Command::LooksLike(const Command& other) const {
    // The pointer cannot tell whether two bitmaps are the same, as an address may be used again
    // for other contents. A serial of 0 matches nothing, not even itself, so such a bitmap always
    // counts as changed.
    const bool sameBitmap = bitmap == nullptr ? other.bitmap == nullptr : serial != 0 && serial == other.serial;
    return kind == other.kind && reach == other.reach && color == other.color && clip == other.clip &&
           left == other.left && top == other.top && sameBitmap && shape.size == other.shape.size &&
           shape.radius == other.shape.radius && shape.placement == other.shape.placement &&
           placement == other.placement;
}

bool DrawList::LooksLike(const DrawList& other) const {
    // With both ends given, `std::equal` is false for lists of different length.
    return std::equal(commands_.begin(), commands_.end(), other.commands_.begin(), other.commands_.end(),
                      [](const Command& first, const Command& second) { return first.LooksLike(second); });
}

std::vector<PixelRect> DrawList::ChangedAreas(const DrawList& before, const DrawList& after, PixelSize size) {
    const std::vector<Command>& old = before.commands_;
    const std::vector<Command>& now = after.commands_;
    // A pixel looks the same when every call that touches it, before or after, is the same call in the same place.
    // Lists of one length are compared call by call; otherwise all between their common start and end counts.
    std::size_t start = 0;
    std::size_t oldEnd = old.size();
    std::size_t nowEnd = now.size();
    if (old.size() != now.size()) {
        // Example: A B C before and A X B C after. The common start is A, the common end is B C,
        // which leaves `start` 1, `oldEnd` 1 and `nowEnd` 2, so X alone is marked.
        while (start < oldEnd && start < nowEnd && old[start].LooksLike(now[start])) {
            ++start;
        }
        // Stopping at `start` keeps a command from counting for both the common start and the
        // common end. For A before and A A after, the second A is still left over and marked.
        while (oldEnd > start && nowEnd > start && old[oldEnd - 1].LooksLike(now[nowEnd - 1])) {
            --oldEnd;
            --nowEnd;
        }
    }
    TileMarks marks(size);
    for (std::size_t index = start; index < std::max(oldEnd, nowEnd); ++index) {
        const bool inOld = index < oldEnd;
        const bool inNow = index < nowEnd;
        if (inOld && inNow && old[index].LooksLike(now[index])) {
            continue;
        }
        // Both places need painting: a picture that moved has to disappear from its old reach and
        // appear in its new one. Past the end of the shorter range only one of the two exists.
        if (inOld) {
            marks.Mark(old[index].reach);
        }
        if (inNow) {
            marks.Mark(now[index].reach);
        }
    }
    return marks.Areas();
}

} // namespace zentara::platform
