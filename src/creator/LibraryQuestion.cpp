/*
 * Puts one yes-or-no question on screen: Ask stores the caller's texts and callbacks, and the
 * button pressed closes the popup and runs the matching callback.
 */
#include "creator/LibraryQuestion.h"

#include "core/Localization.h"

namespace zentara::creator {

void LibraryQuestion::Ask(Content content) {
    content_ = std::move(content);
    Show();
}

void LibraryQuestion::ListControls(Form& form) {
    form.Window({310, 190, 660, 330}, content_.veil);
    form.Label({350, 218, 580, 45}, content_.title, ui::PopupTitleStyle);
    form.Label({365, 282, 550, content_.textHeight}, content_.text, ui::SubtitleStyle.WithSize(18));
    if (form.Button({365, 430, 245, 50}, T("ABBRECHEN", "CANCEL"))) {
        Close();
        content_.onCancel();
    }
    if (form.Button({670, 430, 245, 50}, content_.yes)) {
        Close();
        // Has no default, unlike onCancel, so callers must set it.
        content_.onYes();
    }
}

} // namespace zentara::creator
