/*
 * Shows a dialog while content_ holds a question, and passes the player's choice to one of its two
 * callbacks. Both buttons and Escape end in Answer, which does nothing while the dialog is closed.
 */
#include "ui/Question.h"

#include "core/Localization.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::ui {

namespace {

/// A line that is only a little too long reads better smaller than with its last word on a line of its own.
constexpr float WidestUnwrappedShare = 1.25f;

} // namespace

void Question::UpdateInput(Input& input) {
    if (input.Pressed(layout_.yes))
        Answer(true);
    else if (input.Pressed(layout_.no))
        Answer(false);
}

void Question::Draw(Gui& gui) {
    if (!content_)
        return;
    gui.DrawVeil(0.76f);
    gui.DrawSignalWindowFrame(layout_.panel);
    gui.DrawChamferedFrame(layout_.panel.Inset(8), Rgb(5, 22, 35), Rgb(9, 48, 70), 2, 10);
    if (!content_->title.empty()) {
        gui.DrawChamferedFrame(layout_.title, Rgb(6, 27, 42), Rgb(22, 92, 132), 3, 9);
        gui.Label(layout_.title, content_->title, PopupTitleStyle.Padded(10, 10, 4, 4));
    }
    // With the default text width of 400, a text up to 500 wide is not wrapped.
    const bool keepsOwnLines =
        gui.TextWidth(content_->text, SubtitleStyle) <= WidestUnwrappedShare * layout_.text.width;
    gui.Label(layout_.text, content_->text, SubtitleStyle.Wrapped(!keepsOwnLines));
    gui.DrawGraphicConfirmButton(layout_.yes, content_->yes.empty() ? T("JA", "YES") : content_->yes);
    gui.DrawGraphicConfirmButton(layout_.no, content_->no.empty() ? T("NEIN", "NO") : content_->no);
}

void Question::OnEscape() {
    Answer(false);
}

void Question::Answer(bool yes) {
    if (!content_)
        return;
    // The callback is moved out first because Close destroys the content that holds it. As the
    // dialog is closed by the time it runs, it can Ask the next question without having that
    // closed too.
    const std::function<void()> callback = std::move(yes ? content_->onYes : content_->onNo);
    Close();
    if (callback)
        callback();
}

} // namespace zentara::ui
