#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentara::services {

inline constexpr std::string_view ProfileOption = "-nimboProfile";
inline constexpr std::string_view ManifestUrlOption = "--version-manifest-url";

/// The argument after the first one that equals the option, ignoring case; empty if there is none.
std::string GetCommandLineValue(const std::vector<std::string>& arguments, std::string_view option);

} // namespace zentara::services
