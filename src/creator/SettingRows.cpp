/*
 * Gives settings popups a shared row layout and closing button.
 */
#include "creator/SettingRows.h"

#include "core/Localization.h"

namespace zentara::creator {

StepperRects SettingRow(Form& form, float y, std::string_view label, std::string_view hint) {
    form.Label({285, y, 250, 32}, label, SettingStyle);
    // The hint ends at y + 58, so rows 58 apart, such as 170 and 228, just fit.
    form.Label({483, y + 34, 520, 24}, hint, HintStyle);
    return StepperRects::At({550, y}, {42, 32}, 285, 9);
}

bool ApplyAndCloseButton(Form& form, Rect rect) {
    return form.Button(rect, T("ÜBERNEHMEN & SCHLIESSEN", "APPLY & CLOSE"), ActionStyle.Padded(12, 12, 0, 0));
}

} // namespace zentara::creator
