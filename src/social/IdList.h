#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// A profile keeps its tags, titles and rewards as short lists of ids.
namespace zentara::social {

inline bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// Removes the id, or appends it when it is missing.
inline void Toggle(std::vector<std::string>& ids, std::string_view id) {
    if (std::erase(ids, id) == 0)
        ids.emplace_back(id);
}

} // namespace zentara::social
