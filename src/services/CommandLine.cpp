/*
 * Reads an option's value as the argument that follows it, scanning from the front.
 */
#include "services/CommandLine.h"

#include "core/Text.h"

namespace zentara::services {

std::string GetCommandLineValue(const std::vector<std::string>& arguments, std::string_view option) {
    // Stops one short of the end, so an option in last place counts as absent, and an empty list
    // is never indexed.
    for (size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (core::EqualsIgnoreCase(arguments[index], option))
            return arguments[index + 1];
    }
    // An option given an empty value looks the same to the caller as an option that is missing.
    return "";
}

} // namespace zentara::services
