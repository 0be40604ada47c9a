#pragma once

#include "core/Math.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zentara::rules {

/// A board coordinate; row 0 is the top row. Whether it lies on a board is that board's to say.
struct GridPos {
    int Row = 0;
    int Col = 0;

    bool operator==(const GridPos&) const = default;
};

/// Hashes a position for unordered containers.
struct GridPosHash {
    constexpr uint32_t operator()(GridPos position) const {
        constexpr uint32_t RowFactor = 397;
        return (static_cast<uint32_t>(position.Row) * RowFactor) ^ static_cast<uint32_t>(position.Col);
    }
};

/// Up, right, down, left: the order in which the rules try neighbours.
inline constexpr std::array<GridPos, 4> CardinalDirections{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

constexpr GridPos Offset(GridPos position, GridPos offset) {
    return {core::SaturatingAdd(position.Row, offset.Row), core::SaturatingAdd(position.Col, offset.Col)};
}

/// The first of the four neighbours that the predicate accepts; it is also asked about cells off the board.
template <class Predicate>
std::optional<GridPos> FirstNeighbour(GridPos cell, Predicate predicate) {
    for (const GridPos direction : CardinalDirections) {
        if (predicate(Offset(cell, direction))) {
            return Offset(cell, direction);
        }
    }
    return std::nullopt;
}

/// The exact distance, even between positions far outside any board.
constexpr int64_t WideManhattan(GridPos a, GridPos b) {
    const int64_t rows = int64_t{a.Row} - b.Row;
    const int64_t columns = int64_t{a.Col} - b.Col;
    return (rows < 0 ? -rows : rows) + (columns < 0 ? -columns : columns);
}

constexpr int Manhattan(GridPos a, GridPos b) {
    return core::Saturate(WideManhattan(a, b));
}

} // namespace zentara::rules
