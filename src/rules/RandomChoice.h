#pragma once

#include "core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

// The standard library's own choices differ between implementations; a seed must not.
namespace zentara::rules {

inline size_t RandomIndex(size_t count, core::Random& random) {
    return static_cast<size_t>(random.Range(0, static_cast<int>(count)));
}

/// The list must not be empty.
template <class List>
auto PickOne(const List& list, core::Random& random) {
    return list[RandomIndex(list.size(), random)];
}

template <class T>
void Shuffle(std::vector<T>& list, core::Random& random) {
    for (size_t count = list.size(); count > 1; --count) {
        std::swap(list[count - 1], list[RandomIndex(count, random)]);
    }
}

} // namespace zentara::rules
