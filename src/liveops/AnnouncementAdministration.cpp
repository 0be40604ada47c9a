/*
 * Lets administrators write, schedule, change and delete announcements. The screen edits one
 * draft_: type, icon and switches are written to it at once, while title, message and times stay
 * in their text editors until saving. Load, save and delete each bring back the full list, which
 * replaces announcements_. They run through the shared feed's busy state, which also disables the
 * buttons. SelectAdminAnnouncement is the one way to fill the editors, for a picked row, a new
 * draft and a saved entry alike.
 */
#include "liveops/AnnouncementAdministration.h"

#include "assets/Pictures.h"
#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "liveops/AnnouncementFeed.h"
#include "liveops/AnnouncementPopup.h"
#include "services/ZentaraAnnouncementService.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::liveops {
namespace {

namespace Types = protocol::ZentaraAnnouncementTypes;
namespace IconIds = protocol::ZentaraAnnouncementIconIds;

constexpr Rect AnnouncementListRect{50, 120, 350, 485};
constexpr Rect AnnouncementTitleRect{540, 90, 665, 30};
constexpr Rect AnnouncementMessageRect{540, 128, 665, 145};
constexpr Rect AnnouncementStartRect{540, 330, 250, 30};
constexpr Rect AnnouncementEndRect{910, 330, 250, 30};
constexpr Rect AnnouncementBlockRect{540, 380, 250, 30};
constexpr Rect AnnouncementEveryLoginRect{795, 380, 280, 30};
constexpr Rect AnnouncementActiveRect{1080, 380, 125, 30};
constexpr Rect AnnouncementIconGridRect{540, 420, 220, 132};
constexpr Rect AnnouncementInsertIconRect{780, 442, 260, 32};
constexpr Rect AnnouncementNewRect{800, 480, 120, 45};
constexpr Rect AnnouncementSaveRect{930, 480, 140, 45};
constexpr Rect AnnouncementDeleteRect{1080, 480, 125, 45};
constexpr Rect AnnouncementRefreshRect{800, 535, 160, 44};
constexpr Rect AnnouncementBackRect{1025, 625, 180, 44};
constexpr Rect StatusRect{780, 581, 425, 42};

constexpr float RowHeight = 58;
constexpr int DefaultDurationDays = 7;
constexpr std::string_view TimePattern = "yyyy-MM-dd HH:mm";
// The pattern is 16 characters long, so a field holds exactly one complete time.
constexpr int TimeLength = static_cast<int>(TimePattern.size());

constexpr Rect TypeRect(std::size_t index) {
    return {540 + 175 * static_cast<float>(index), 282, 165, 34};
}

// Fills the grid row by row: index 7 is column 2 of row 1, at 540 + 88 = 628 and 420 + 44 = 464.
// The grid rectangle has room for 5 by 3 cells, 15 icons.
constexpr Rect IconCell(std::size_t index) {
    constexpr std::size_t Columns = 5;
    constexpr float Size = 44;
    const std::size_t row = index / Columns;
    const Vec2 place{static_cast<float>(index % Columns), static_cast<float>(row)};
    return Rect{AnnouncementIconGridRect.x, AnnouncementIconGridRect.y, Size, Size}.Moved(place * Size);
}

/// The screen itself decides which presses end the editing: choosing an icon does not.
ui::TextEditorOptions FieldOptions(int limit, bool multiLine = false) {
    return {.limit = limit,
            .multiLine = multiLine,
            .selectsAllOnFocus = true,
            .copying = ui::Copying::SelectionOrEmpty,
            .tabBlurs = true,
            .blursOnOutsidePress = false,
            .pressSetsCaret = false,
            .wheelStep = 60};
}

void DrawToggle(ui::Gui& gui, Rect rect, const std::string& caption, bool on) {
    gui.Button(rect, on ? "✓ " + caption : caption, OptionStyle(on));
}

} // namespace

AnnouncementAdministration::AnnouncementAdministration(ui::Navigation& navigation,
                                                       services::ZentaraAnnouncementService& service,
                                                       AnnouncementFeed& feed, const assets::Pictures& pictures,
                                                       const core::Clock& clock)
    : navigation_(navigation), service_(service), feed_(feed), pictures_(pictures), clock_(clock),
      list_(AnnouncementListRect, {.wheelStep = 70, .alwaysShowsBar = false}),
      title_(AnnouncementTitleRect, ui::TextFieldStyle, FieldOptions(Announcement::MaxTitleLength)),
      message_(AnnouncementMessageRect, ui::TextAreaStyle, FieldOptions(Announcement::MaxMessageLength, true)),
      start_(AnnouncementStartRect, ui::TextFieldStyle, FieldOptions(TimeLength)),
      end_(AnnouncementEndRect, ui::TextFieldStyle, FieldOptions(TimeLength)) {}

// Starts from a fresh draft, so unsaved edits from an earlier visit are dropped.
void AnnouncementAdministration::Open() {
    navigation_.Show(ui::ScreenMode::AnnouncementAdministration);
    NewAdminAnnouncement();
    LoadAdminAnnouncements();
}

void AnnouncementAdministration::UpdateInput(ui::Input& input) {
    list_.Update(input);
    // A row is taken on the press, like every tap area.
    if (const auto press = list_.PressedAt(input)) {
        // Rows are 58 apart, so a press at 130 falls on row 2. The drawn button is only 50 high;
        // the gap beneath it counts as part of the same row.
        const auto row = static_cast<std::size_t>(press->y / RowHeight);
        // A press below the last row gives an index past the end.
        if (row < announcements_.size())
            SelectAdminAnnouncement(announcements_[row]);
    }
    // The order matters: text fields first, then icons, and only a press that neither took goes on
    // to end the editing below.
    if (fields_.Update(input) || UpdateIconChoice(input) || !input.PointerPress())
        return;
    fields_.Blur();
    UpdateOptions(input);
    // The options change only the local draft and so stay usable during a request. The buttons
    // wait, Back included, but Escape still leaves the screen.
    if (!feed_.IsBusy())
        UpdateButtons(input);
}

void AnnouncementAdministration::OnEscape() {
    fields_.Blur();
    navigation_.Show(ui::ScreenMode::MessagingAdministration);
}

/// True when the press was meant for the icons.
bool AnnouncementAdministration::UpdateIconChoice(const ui::Input& input) {
    for (std::size_t index = 0; index < IconIds::All.size(); ++index)
        if (input.Pressed(IconCell(index)))
            draft_.IconId = IconIds::All[index];
    if (input.Pressed(AnnouncementInsertIconRect))
        InsertSelectedAnnouncementIcon();
    // Covers the whole grid, empty places too. Returning true keeps UpdateInput from blurring the
    // message, so its caret stays where the icon is to be inserted.
    return input.Pressed(AnnouncementIconGridRect) || input.Pressed(AnnouncementInsertIconRect);
}

void AnnouncementAdministration::UpdateOptions(const ui::Input& input) {
    for (std::size_t index = 0; index < Types::All.size(); ++index)
        if (input.Pressed(TypeRect(index)))
            ChooseType(Types::All[index]);
    // Only maintenance may block the game; for other types the press does nothing.
    if (input.Pressed(AnnouncementBlockRect) && draft_.Type == Types::Maintenance)
        draft_.BlockGameplay = !draft_.BlockGameplay;
    else if (input.Pressed(AnnouncementEveryLoginRect))
        draft_.ShowOnEveryLogin = !draft_.ShowOnEveryLogin;
    else if (input.Pressed(AnnouncementActiveRect))
        draft_.Active = !draft_.Active;
}

// SaveAdminAnnouncement and DeleteAdminAnnouncement do not check for a running request themselves;
// they rely on UpdateInput calling this only when the feed is idle.
void AnnouncementAdministration::UpdateButtons(const ui::Input& input) {
    if (input.Pressed(AnnouncementNewRect))
        NewAdminAnnouncement();
    else if (input.Pressed(AnnouncementSaveRect))
        SaveAdminAnnouncement();
    else if (input.Pressed(AnnouncementDeleteRect) && !core::IsBlank(draft_.Id))
        DeleteAdminAnnouncement();
    else if (input.Pressed(AnnouncementRefreshRect))
        LoadAdminAnnouncements();
    else if (input.Pressed(AnnouncementBackRect))
        OnEscape();
}

// A focused message takes the icon at its caret, an unfocused one at its end.
void AnnouncementAdministration::InsertSelectedAnnouncementIcon() {
    if (!message_.IsFocused()) {
        message_.SetText(message_.Text()); // Puts the caret at the end.
        message_.FocusQuietly();
    }
    const std::string token = AnnouncementIconToken(draft_.IconId);
    // Inserts the whole token or nothing, since a token cut off at the length limit would no
    // longer name an icon. Room and length must be in the same UTF-16 units.
    if (message_.Room() >= core::Utf16Length(token))
        message_.Insert(token);
}

// Replaces a hand-picked icon with the type's default. The block survives only if the new type is
// maintenance: switching away clears it, and switching back does not restore it.
void AnnouncementAdministration::ChooseType(std::string_view type) {
    draft_.Type = type;
    draft_.IconId = IconIds::DefaultForType(type);
    draft_.BlockGameplay = draft_.BlockGameplay && type == Types::Maintenance;
}

// The draft has no id, which marks it as new: Delete stays disabled, and ShowSaved looks for it at
// the head of the list. It runs from now for 7 days.
void AnnouncementAdministration::NewAdminAnnouncement() {
    const UtcTime now = clock_.UtcNow();
    fields_.Blur();
    SelectAdminAnnouncement({.StartsAtUtc = now, .EndsAtUtc = now.AddDays(DefaultDurationDays), .Active = true});
}

// Clears the status line, so a caller with something to report must set its message afterwards.
void AnnouncementAdministration::SelectAdminAnnouncement(const Announcement& announcement) {
    draft_ = announcement;
    // The draft carries the resolved icon from here on, so saving stores that one even if the
    // administrator never touched the grid.
    draft_.IconId = ResolveAnnouncementIcon(announcement);
    title_.SetText(draft_.Title);
    message_.SetText(draft_.Message);
    // The text holds whole minutes and is what gets parsed on saving: a start at 10:15:42 is
    // shown, and saved again, as 10:15.
    start_.SetText(core::FormatTime(draft_.StartsAtUtc.Calendar(), TimePattern));
    end_.SetText(core::FormatTime(draft_.EndsAtUtc.Calendar(), TimePattern));
    request_.SetStatus({});
}

void AnnouncementAdministration::LoadAdminAnnouncements() {
    // Needed here because Open calls this directly, without the busy check in UpdateInput.
    if (feed_.IsBusy())
        return;
    // The list stays empty until the answer arrives, and after a failure. The draft is left alone,
    // so a refresh does not cost unsaved edits.
    announcements_.clear();
    request_.Run(feed_.WhileBusy(service_.GetAdminAsync()), {}, [this](std::vector<Announcement> stored) {
        announcements_ = std::move(stored);
        request_.SetStatus(core::TextPair("Meldungen geladen.", "Announcements loaded."));
    });
}

void AnnouncementAdministration::SaveAdminAnnouncement() {
    const auto start = UtcTime::ParseMinutes(start_.Text());
    const auto end = UtcTime::ParseMinutes(end_.Text());
    // Checked before the draft is touched: one unreadable time stops the save, nothing is sent,
    // and the editors keep their text.
    if (!start || !end)
        return request_.SetError(
            core::TextPair("Zeitformat: JJJJ-MM-TT HH:mm (UTC)", "Time format: YYYY-MM-DD HH:mm (UTC)"));

    draft_.Title = title_.Text();
    draft_.Message = message_.Text();
    draft_.StartsAtUtc = *start;
    draft_.EndsAtUtc = *end;
    // The callback gets its own copy of what was sent, because draft_ can still be changed by the
    // options or by picking a row before the answer comes.
    request_.Run(feed_.WhileBusy(service_.SaveAdminAsync(draft_)), {},
                 [this, sent = draft_](std::vector<Announcement> stored) {
                     announcements_ = std::move(stored);
                     ShowSaved(sent);
                 });
}

// Compares what was sent with what the server stored. Selecting the stored entry gives the draft
// its id, so saving again changes that entry instead of creating a second one.
void AnnouncementAdministration::ShowSaved(const Announcement& sent) {
    // A new one is the newest, and so the first.
    const auto saved = std::find_if(announcements_.begin(), announcements_.end(), [&](const Announcement& stored) {
        // With a blank id this is true for the first entry; otherwise the ids must match.
        return core::IsBlank(sent.Id) || stored.Id == sent.Id;
    });
    const bool found = saved != announcements_.end();
    if (found)
        SelectAdminAnnouncement(*saved);
    // Reads the stored entry through the iterator, which stays valid because selecting copies the
    // entry and leaves the list as it is. Sent on but stored off, or not found at all, is an
    // error; sent off is a success in either case.
    if (sent.ShowOnEveryLogin && !(found && saved->ShowOnEveryLogin))
        request_.SetError(core::TextPair(
            "Der Server hat 'Bei jedem Login' nicht gespeichert. Das Cirrex-Modul muss aktualisiert werden.",
            "The server did not save 'Every login'. The Cirrex module must be updated."));
    else
        request_.SetStatus(core::TextPair("Meldung gespeichert.", "Announcement saved."));
}

// Needs a draft with an id, which UpdateButtons checks before the call.
void AnnouncementAdministration::DeleteAdminAnnouncement() {
    request_.Run(feed_.WhileBusy(service_.DeleteAdminAsync(draft_.Id)), {}, [this](std::vector<Announcement> stored) {
        announcements_ = std::move(stored);
        NewAdminAnnouncement();
        // Must follow the new draft, which clears the status.
        request_.SetStatus(core::TextPair("Meldung gelöscht.", "Announcement deleted."));
    });
}

void AnnouncementAdministration::Draw(ui::Gui& gui) {
    gui.DrawSignalWindowFrame({25, 25, 1230, 670}, ToolFill);
    gui.Label({50, 42, 1180, 40}, T("ADMIN · MELDUNGEN / WARTUNG", "ADMIN · ANNOUNCEMENTS / MAINTENANCE"),
              ui::PopupTitleStyle);
    DrawList(gui);
    DrawFields(gui);
    DrawOptions(gui);
    DrawIconChoice(gui);
    DrawStatus(gui, StatusRect, request_);
    DrawButtons(gui);
}

void AnnouncementAdministration::DrawList(ui::Gui& gui) {
    gui.Label({50, 85, 340, 28}, T("GESPEICHERTE MELDUNGEN", "SAVED ANNOUNCEMENTS"), ui::PopupLabelStyle);
    // Uses the same RowHeight as the hit test in UpdateInput; the two have to change together.
    list_.DrawRows(gui, static_cast<int>(announcements_.size()), RowHeight, [&](int row, float top) {
        const Announcement& stored = announcements_[row];
        gui.Button({0, top, 325, 50}, stored.Type + (stored.Active ? " | ✓ | " : " | – | ") + stored.Title,
                   OptionStyle(stored.Id == draft_.Id).Wrapped().Aligned(ui::Align::MiddleLeft).Padded(10, 10, 4, 4));
    });
}

void AnnouncementAdministration::DrawFields(ui::Gui& gui) {
    gui.Label({430, 90, 110, 28}, T("Titel", "Title"), ui::PopupLabelStyle);
    gui.Label({430, 128, 110, 28}, T("Nachricht", "Message"), ui::PopupLabelStyle);
    gui.Label({430, 330, 110, 28}, T("Von UTC", "From UTC"), ui::PopupLabelStyle);
    gui.Label({820, 330, 90, 28}, T("Bis UTC", "Until UTC"), ui::PopupLabelStyle);
    for (ui::TextEditor* field : {&title_, &message_, &start_, &end_})
        field->Draw(gui);
}

void AnnouncementAdministration::DrawOptions(ui::Gui& gui) const {
    gui.Label({430, 285, 110, 28}, T("Typ", "Type"), ui::PopupLabelStyle);
    for (std::size_t index = 0; index < Types::All.size(); ++index)
        gui.Button(TypeRect(index), Types::All[index], OptionStyle(draft_.Type == Types::All[index]));
    DrawToggle(gui, AnnouncementBlockRect, T("GAMEPLAY SPERREN", "BLOCK GAMEPLAY"), draft_.BlockGameplay);
    DrawToggle(gui, AnnouncementEveryLoginRect, T("BEI JEDEM LOGIN", "EVERY LOGIN"), draft_.ShowOnEveryLogin);
    DrawToggle(gui, AnnouncementActiveRect, T("AKTIV", "ACTIVE"), draft_.Active);
}

void AnnouncementAdministration::DrawIconChoice(ui::Gui& gui) const {
    gui.Label({430, 420, 100, 28}, "Icon", ui::PopupLabelStyle);
    for (std::size_t index = 0; index < IconIds::All.size(); ++index) {
        const std::string_view id = IconIds::All[index];
        const Rect cell = IconCell(index);
        // The button is drawn 40 wide in a cell of 44, but a press on the gap still picks the
        // icon, since the hit test uses the full cell.
        gui.Button({cell.x, cell.y, 40, 40}, {}, OptionStyle(id == draft_.IconId));
        assets::DrawSprite(gui, {cell.x + 3, cell.y + 2, 34, 36}, pictures_.AnnouncementIcon(id));
        gui.Tooltip(cell, id);
    }
    gui.Label({540, 552, 216, 22}, gui.CurrentTooltip(), ui::ControlHintStyle);
    gui.Label({780, 414, 425, 24}, T("Ausgewählt: ", "Selected: ") + draft_.IconId,
              ui::ControlHintStyle.Aligned(ui::Align::MiddleLeft));
    gui.Button(AnnouncementInsertIconRect, T("ICON IN NACHRICHT EINFÜGEN", "INSERT ICON INTO MESSAGE"),
               ui::DifficultyButtonStyle);
}

void AnnouncementAdministration::DrawButtons(ui::Gui& gui) const {
    // Mirrors the busy check in UpdateInput, so a button that looks disabled also ignores presses.
    // Delete needs an id as well, as in UpdateButtons.
    const auto enabled = gui.EnabledIf(!feed_.IsBusy());
    gui.Button(AnnouncementNewRect, NewCaption.Text());
    gui.Button(AnnouncementSaveRect, SaveCaption.Text());
    gui.Button(AnnouncementDeleteRect, DeleteCaption.Text(), ui::ButtonStyle, !core::IsBlank(draft_.Id));
    gui.Button(AnnouncementRefreshRect, RefreshCaption.Text());
    gui.Label({430, 625, 560, 36},
              T("STRG+A/C/X/V · STRG+PFEILE · SHIFT+PFEILE", "CTRL+A/C/X/V · CTRL+ARROWS · SHIFT+ARROWS"),
              ui::ControlHintStyle);
    gui.Button(AnnouncementBackRect, BackCaption.Text());
}

} // namespace zentara::liveops
