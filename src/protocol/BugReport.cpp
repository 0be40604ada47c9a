#include "protocol/BugReport.h"

namespace zentara::protocol::BugReportRules {

bool IsValidEmail(std::string_view address) {
    constexpr size_t minLength = 5;
    constexpr size_t absent = std::string_view::npos;

    const size_t at = address.find('@');
    if (address.size() < minLength || at == absent || at == 0)
        return false;
    return address.find('@', at + 1) == absent && address.find('.', at + 2) != absent;
}

} // namespace zentara::protocol::BugReportRules
