#include "protocol/BugReport.h"

#include "core/Text.h"

namespace zentara::protocol::BugReportRules {

bool IsValidEmail(std::string_view address) {
    constexpr int minLength = 5;
    constexpr size_t absent = std::string_view::npos;

    const size_t at = address.find('@');
    if (core::Utf16Length(address) < minLength || at == absent || at == 0)
        return false;
    return address.find('@', at + 1) == absent && address.find('.', at + 2) != absent;
}

} // namespace zentara::protocol::BugReportRules
