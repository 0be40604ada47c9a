#include "ui/Question.h"

#include "core/Localization.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::ui {

namespace {

constexpr Rect TitleRect{420, 242, 440, 62};
constexpr Rect TextRect{440, 320, 400, 72};

/// A line that is only a little too long reads better smaller than with its last word on a line of its own.
constexpr float WidestUnwrappedText = 1.25f * TextRect.width;

} // namespace

void Question::UpdateInput(Input& input) {
    if (input.Pressed(ConfirmYesRect))
        Answer(true);
    else if (input.Pressed(ConfirmNoRect))
        Answer(false);
}

void Question::Draw(Gui& gui) {
    if (!content_)
        return;
    gui.DrawVeil(0.76f);
    gui.DrawSignalWindowFrame(ConfirmPanelRect);
    gui.DrawChamferedFrame(ConfirmPanelRect.Inset(8), Rgb(5, 22, 35), Rgb(9, 48, 70), 2, 10);
    gui.DrawChamferedFrame(TitleRect, Rgb(6, 27, 42), Rgb(22, 92, 132), 3, 9);
    gui.Label(TitleRect, content_->title, PopupTitleStyle.Padded(10, 10, 4, 4));
    const bool keepsOwnLines = gui.TextWidth(content_->text, SubtitleStyle) <= WidestUnwrappedText;
    gui.Label(TextRect, content_->text, SubtitleStyle.Wrapped(!keepsOwnLines));
    gui.DrawGraphicConfirmButton(ConfirmYesRect, content_->yes.empty() ? T("JA", "YES") : content_->yes);
    gui.DrawGraphicConfirmButton(ConfirmNoRect, content_->no.empty() ? T("NEIN", "NO") : content_->no);
}

void Question::OnEscape() {
    Answer(false);
}

void Question::Answer(bool yes) {
    if (!content_)
        return;
    const std::function<void()> callback = std::move(yes ? content_->onYes : content_->onNo);
    Close();
    if (callback)
        callback();
}

} // namespace zentara::ui
