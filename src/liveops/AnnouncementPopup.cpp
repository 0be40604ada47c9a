/*
 * Draws the feed's current announcement as a window with a scrolling message and passes the
 * confirming press back to the feed. The feed alone decides whether the popup is open; the popup
 * keeps just the wrapped message and the show count it belongs to. Draw compares that count with
 * the feed's and wraps the message again when it differs.
 */
#include "liveops/AnnouncementPopup.h"

#include "assets/Pictures.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "liveops/AnnouncementFeed.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

namespace Types = protocol::ZentaraAnnouncementTypes;

constexpr Rect WindowRect{300, 95, 680, 550};
constexpr Rect TypeRect{350, 125, 580, 42};
constexpr Rect IconRect{335, 158, 76, 76};
constexpr Rect TitleRect{425, 175, 505, 50};
constexpr Rect MessageRect{365, 235, 550, 250};
constexpr Rect PeriodRect{365, 495, 550, 34};
constexpr Rect MaintenanceNoteRect{365, 525, 550, 32};
constexpr Rect OkRect{530, 575, 220, 54};

constexpr float MessageInset = 4;
// With the inset of 4 the text ends at 522 of the area's 550, so lines stop short of its right
// edge.
constexpr float LineWidth = 518;
constexpr ui::Style WordStyle = ui::LabelStyle.Aligned(ui::Align::UpperLeft).Wrapped(false);

Color TitleColor(std::string_view type) {
    if (type == Types::Maintenance)
        return ui::Orange;
    return type == Types::Important ? ui::MenuRed : ui::Cyan;
}

std::string LocalTime(UtcTime time) {
    return core::FormatTime(time.LocalCalendar(), "dd.MM.yyyy HH:mm");
}

} // namespace

// May return a view into the announcement itself, so the result must not outlive it. An id of
// nothing but white space counts as none.
std::string_view ResolveAnnouncementIcon(const protocol::ZentaraAnnouncement& announcement) {
    if (core::IsBlank(announcement.IconId))
        return protocol::ZentaraAnnouncementIconIds::DefaultForType(announcement.Type);
    return announcement.IconId;
}

AnnouncementPopup::AnnouncementPopup(AnnouncementFeed& feed, const assets::Pictures& pictures)
    : feed_(feed), pictures_(pictures),
      scroll_(MessageRect, {.wheelStep = 60, .keys = ui::ScrollKeys::Always, .arrowStep = 35, .pageStep = 210}) {}

bool AnnouncementPopup::IsOpen() const {
    return feed_.CurrentAnnouncement().has_value();
}

void AnnouncementPopup::UpdateInput(ui::Input& input) {
    scroll_.Update(input);
    // The feed ignores this press while a request is running, so a second press sends no second
    // confirmation.
    if (input.Pressed(OkRect))
        feed_.ConfirmAndCloseAnnouncement();
}

void AnnouncementPopup::Draw(ui::Gui& gui) {
    if (!IsOpen())
        return;
    const protocol::ZentaraAnnouncement& announcement = *feed_.CurrentAnnouncement();
    // The count, not the id, is compared, so the same notice put on show again also starts from
    // the top. The first show has count 1, which differs from the initial 0. Wrapping happens here
    // because it needs the gui to measure text.
    if (laidOutShowCount_ != feed_.ShowCount())
        LayOutMessage(gui);

    gui.DrawVeil(0.78f);
    gui.DrawSignalWindowFrame(WindowRect, Rgb(3, 18, 30));
    gui.Label(TypeRect, core::ToUpper(announcement.Type), ui::PopupTitleStyle);
    assets::DrawSprite(gui, IconRect, pictures_.AnnouncementIcon(ResolveAnnouncementIcon(announcement)));
    gui.Label(TitleRect, announcement.Title, ui::PopupTitleStyle.WithColor(TitleColor(announcement.Type)));
    // The inset counts above and below: a message of one line is 29 + 8 = 37 high.
    scroll_.Draw(gui, message_.height + 2 * MessageInset, [&] { DrawAnnouncementMessage(gui); });

    gui.Label(PeriodRect,
              T("Zeitraum: {} – {}", "Period: {} – {}", LocalTime(announcement.StartsAtUtc),
                LocalTime(announcement.EndsAtUtc)),
              ui::ControlHintStyle);
    if (announcement.BlockGameplay)
        gui.Label(MaintenanceNoteRect,
                  T("Gameplay ist während der Wartung gesperrt.", "Gameplay is unavailable during maintenance."),
                  ui::PopupLabelStyle.Aligned(ui::Align::MiddleCenter));
    gui.Button(OkRect, feed_.IsBusy() ? T("WIRD BESTÄTIGT …", "CONFIRMING …") : "OK");
}

void AnnouncementPopup::LayOutMessage(const ui::Gui& gui) {
    message_ = LayOutAnnouncementMessage(
        feed_.CurrentAnnouncement()->Message, LineWidth,
        [&](std::string_view text) { return gui.TextWidth(text, WordStyle); },
        [&](std::string_view id) { return static_cast<bool>(pictures_.AnnouncementIcon(id).texture); });
    laidOutShowCount_ = feed_.ShowCount();
    scroll_.ScrollTo(0);
}

void AnnouncementPopup::DrawAnnouncementMessage(ui::Gui& gui) const {
    // The visible part in the message's own coordinates. At offset 100 it spans 100 to 350, so a
    // word of the third line, at 62 to 91 with the inset, is skipped.
    const Rect view{0, scroll_.Offset(), MessageRect.width, MessageRect.height};
    for (const AnnouncementMessage::Piece& piece : message_.pieces) {
        const Rect rect = piece.rect.Moved(MessageInset, MessageInset);
        if (!rect.Overlaps(view))
            continue;
        if (piece.isIcon)
            assets::DrawSprite(gui, rect, pictures_.AnnouncementIcon(piece.text));
        else
            gui.Label(rect, piece.text, WordStyle);
    }
}

} // namespace zentara::liveops
