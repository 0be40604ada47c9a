#pragma once

#include "core/Localization.h"
#include "core/UtcTime.h"

#include <string>

namespace zentara::core {

/// The short date and time on this machine's clock, in the order that the current language expects.
inline std::string FormatLocalDateTime(UtcTime time) {
    return FormatTime(time.LocalCalendar(), T("dd.MM.yyyy HH:mm", "MM/dd/yyyy HH:mm"));
}

} // namespace zentara::core
