/*
 * Shows one text document in a window, with a scroll area, an optional portrait and one or two
 * buttons. Open stores the document, and UpdateInput and Draw may run only while there is one.
 * Either button, or Escape, ends in CloseAnd, which runs the document's own callback.
 */
#include "campaign/DocumentPopup.h"

#include "assets/Pictures.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::campaign {
namespace {

constexpr Rect StoryIntroPanelRect{185, 38, 910, 644};
constexpr Rect TitleRect{189, 42, 902, 68};
constexpr Rect StoryIntroScrollRect{225, 132, 830, 438};
constexpr Rect EnemyBioScrollRect{490, 132, 565, 438};
constexpr Rect PortraitFrameRect{225, 145, 235, 390};
// With two buttons, each ends 45 from the panel's centre at x 640: this one at 595, the other
// starting at 685.
constexpr Rect StoryIntroCloseRect{405, 600, 190, 54};
constexpr Rect StoryIntroConfirmRect{685, 600, 190, 54};

constexpr Vec2 TextOrigin{12, 8};
constexpr float TextSideMargins = 48;
constexpr float TextEndMargins = 24;

} // namespace

void DocumentPopup::Open(Document document) {
    // A new scroll area starts each document at the top. It is chosen before the document is moved
    // from.
    scroll_ =
        ui::ScrollArea(document.portrait ? EnemyBioScrollRect : StoryIntroScrollRect, {.keys = ui::ScrollKeys::Always});
    document_ = std::move(document);
}

void DocumentPopup::UpdateInput(ui::Input& input) {
    scroll_.Update(input);
    // The else matters: after CloseAnd, document_ is empty or already the next document, whose
    // confirm button must not take the same press.
    if (input.Pressed(CloseRect()))
        CloseAnd(document_->onClose);
    else if (!document_->confirmLabel.empty() && input.Pressed(StoryIntroConfirmRect))
        CloseAnd(document_->onConfirm);
}

void DocumentPopup::OnEscape() {
    if (document_)
        CloseAnd(document_->onClose);
}

// Shared by UpdateInput and Draw, so the button is pressed where it is seen. Without a confirm
// button it moves to the centre.
Rect DocumentPopup::CloseRect() const {
    return document_->confirmLabel.empty() ? CentreButtonRect : StoryIntroCloseRect;
}

// The action is a copy, because it outlives its document and may open the next one.
void DocumentPopup::CloseAnd(std::function<void()> action) {
    // Resetting after the action would wipe a document that the action has just opened.
    document_.reset();
    if (action)
        action();
}

void DocumentPopup::Draw(ui::Gui& gui) {
    const StoryLook& look = document_->look;
    gui.DrawVeil(document_->veil);
    gui.DrawSignalWindowFrame(StoryIntroPanelRect, look.window);
    DrawTitleBar(gui, TitleRect, document_->title, look);
    if (document_->portrait) {
        gui.DrawPixelFrame(PortraitFrameRect, look.portraitFill, look.portraitBorder, 3);
        assets::DrawSpriteFitted(gui, PortraitFrameRect.Inset(4), *document_->portrait);
    }
    DrawText(gui);
    DrawButton(gui, CloseRect(), document_->closeLabel);
    if (!document_->confirmLabel.empty())
        DrawButton(gui, StoryIntroConfirmRect, document_->confirmLabel);
}

void DocumentPopup::DrawText(ui::Gui& gui) {
    // Beside a portrait the text is 565 - 48 = 517 wide, otherwise 830 - 48 = 782. The height is
    // measured at that same width, since wrapping depends on it.
    const float width = scroll_.Viewport().width - TextSideMargins;
    const float height = gui.TextHeight(document_->text, ui::StoryBodyStyle, width);
    scroll_.Draw(gui, height + TextEndMargins, [&] {
        gui.Label({TextOrigin.x, TextOrigin.y, width, height}, document_->text, ui::StoryBodyStyle);
    });
}

void DocumentPopup::DrawButton(ui::Gui& gui, Rect rect, std::string_view label) const {
    if (document_->buttons == DocumentButtons::Image)
        gui.DrawImageActionButton(rect, label);
    else
        gui.DrawSoundActionButton(rect, label);
}

} // namespace zentara::campaign
