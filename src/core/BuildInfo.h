#pragma once

#include <string_view>

namespace zentara::core {

/// The version of this build, such as "1.0.0".
std::string_view ApplicationVersion();

/// The checkout this build was made from; a program run from its build folder finds its resources there.
std::string_view SourceDirectory();

} // namespace zentara::core
