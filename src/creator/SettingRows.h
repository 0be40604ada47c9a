#pragma once

#include "creator/Form.h"

#include <string>

// What the popups with settings have in common.
namespace zentara::creator {

/// Lists the label and the hint of a full-width row, and says where its stepper goes.
StepperRects SettingRow(Form& form, float y, std::string_view label, std::string_view hint);

bool ApplyAndCloseButton(Form& form, Rect rect);

/// One of the buttons that set a value.
template <class Value>
void ListOption(Form& form, Rect rect, std::string_view label, Value& value, Value option) {
    if (form.Choice(rect, label, value == option))
        value = option;
}

} // namespace zentara::creator
