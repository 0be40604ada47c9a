#pragma once

#include "rules/GridPos.h"

#include <cassert>
#include <cstddef>
#include <optional>
#include <vector>

namespace zentara::rules {

/// One value for each cell of a square: `grid[position]` or `grid(row, column)`.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(int size, const T& value = T{})
        : size_(size), slots_(static_cast<size_t>(size) * static_cast<size_t>(size), Slot{value}) {}

    T& operator[](GridPos cell) { return slots_[Index(cell)].value; }
    const T& operator[](GridPos cell) const { return slots_[Index(cell)].value; }
    T& operator()(int row, int column) { return (*this)[{row, column}]; }
    const T& operator()(int row, int column) const { return (*this)[{row, column}]; }

private:
    /// Keeps a grid of bool from becoming a bit vector, which has no references to hand out.
    struct Slot {
        T value;
    };

    size_t Index(GridPos cell) const {
        assert(cell.Row >= 0 && cell.Row < size_ && cell.Col >= 0 && cell.Col < size_);
        return static_cast<size_t>(cell.Row) * static_cast<size_t>(size_) + static_cast<size_t>(cell.Col);
    }

    int size_ = 0;
    std::vector<Slot> slots_;
};

/// The cells of a rectangle in reading order, which is how every search breaks ties.
class CellRange {
public:
    struct Iterator {
        GridPos cell;
        int firstColumn = 0;
        int lastColumn = 0;

        GridPos operator*() const { return cell; }
        bool operator==(const Iterator& other) const { return cell.Row == other.cell.Row; }
        Iterator& operator++() {
            if (++cell.Col > lastColumn) {
                cell = {cell.Row + 1, firstColumn};
            }
            return *this;
        }
    };

    /// Both corners belong to the range; it is empty when `last` lies above or left of `first`.
    CellRange(GridPos first, GridPos last) : first_(first), last_(last) {}

    Iterator begin() const { return {first_, first_.Col, last_.Col}; }
    Iterator end() const {
        const bool empty = last_.Row < first_.Row || last_.Col < first_.Col;
        return empty ? begin() : Iterator{{last_.Row + 1, first_.Col}, first_.Col, last_.Col};
    }

    template <class Predicate>
    bool Any(Predicate predicate) const {
        for (const GridPos cell : *this) {
            if (predicate(cell)) {
                return true;
            }
        }
        return false;
    }

    template <class Predicate>
    std::optional<GridPos> First(Predicate predicate) const {
        for (const GridPos cell : *this) {
            if (predicate(cell)) {
                return cell;
            }
        }
        return std::nullopt;
    }

    template <class Predicate>
    std::optional<GridPos> Nearest(GridPos origin, Predicate predicate) const {
        std::optional<GridPos> nearest;
        for (const GridPos cell : *this) {
            if (predicate(cell) && (!nearest || Manhattan(origin, cell) < Manhattan(origin, *nearest))) {
                nearest = cell;
            }
        }
        return nearest;
    }

    template <class Predicate>
    std::vector<GridPos> Where(Predicate predicate) const {
        std::vector<GridPos> cells;
        for (const GridPos cell : *this) {
            if (predicate(cell)) {
                cells.push_back(cell);
            }
        }
        return cells;
    }

private:
    GridPos first_;
    GridPos last_;
};

} // namespace zentara::rules
