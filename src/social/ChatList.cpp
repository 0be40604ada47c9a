/*
 * Lays out, scrolls and draws either chat messages or a column of players, and turns presses on
 * them into calls on the room. Layout happens in Draw, because measuring text needs the Gui, and
 * only when the room's revision has changed. Update therefore tests positions against the rows and
 * players of the last drawing. Messages and players have separate scroll areas, since messages
 * stick to the end while players start at the top.
 */
#include "social/ChatList.h"

#include "core/Localization.h"
#include "social/ChatWidgets.h"
#include "ui/Gui.h"

#include <algorithm>

namespace zentara::social {
namespace {

constexpr Rect ChatViewport{105, 215, 1070, 300};
constexpr float WheelStep = 65;
constexpr float Gap = 8;
constexpr float TextWidth = 1010;
constexpr float HeaderHeight = 30;
constexpr float LeastTextHeight = 30;

// Both button functions count from the top of the scrolled content, not from the screen. Inbox
// buttons start at 8, 66, 124 and so on, each 48 high with 10 between them.
constexpr Rect InboxRect(std::size_t index) {
    return {12, Gap + 58 * static_cast<float>(index), 1028, 48};
}

constexpr Rect UnblockRect(std::size_t index) {
    return {815, Gap + 54 * static_cast<float>(index), 225, 42};
}

std::string HeaderOf(const ChatMessage& message) {
    std::string_view tag;
    // The order matters: a bot's message is tagged as such even if it is also a system message.
    // Among system messages, one that names a sender gets the online tag.
    if (message.IsBot)
        tag = " [BOT]";
    else if (message.IsSystem)
        tag = message.SenderId.empty() ? " [SYSTEM]" : " [ONLINE]";
    return fmt::format("{}{}  ·  {}", message.SenderName, tag,
                       core::FormatTime(message.SentAtUtc.LocalCalendar(), "HH:mm"));
}

} // namespace

// A one-line message with the least text height of 30 makes a row 66 high. The first starts at 8
// and ends at 74, so the next starts at 82.
Rect ChatList::Row::Bounds() const {
    return {8, top, 1038, HeaderHeight + textHeight + 6};
}

ChatList::ChatList(ChatRoom& room)
    : room_(room), messageArea_(ChatViewport, {.wheelStep = WheelStep, .alwaysShowsBar = false, .sticksToEnd = true}),
      playerArea_(ChatViewport, {.wheelStep = WheelStep, .alwaysShowsBar = false}) {}

std::optional<ChatPlayer> ChatList::Update(const ui::Input& input) {
    ui::ScrollArea& area = ListsPlayers() ? playerArea_ : messageArea_;
    area.Update(input);
    // A message is selected as soon as it is pressed, with no wait for the release.
    if (const std::optional<Vec2> press = area.PressedAt(input)) {
        for (const Row& row : rows_) {
            if (row.Bounds().Contains(*press))
                room_.SelectMessage(row.message);
        }
    }

    // The buttons wait for the release, or a drag that began on one would unblock its player.
    const std::optional<Vec2> tap = area.TappedAt();
    if (!tap)
        return std::nullopt;
    // The busy state is tested before each entry, so once unblocking has made the room busy no
    // further button acts, and none acts while a request runs.
    for (std::size_t index = 0; index < players_.size() && !room_.IsBusy(); ++index) {
        if (room_.Tab() == ChatTab::Private && InboxRect(index).Contains(*tap))
            return players_[index];
        if (room_.Tab() == ChatTab::Blocked && UnblockRect(index).Contains(*tap))
            room_.SetBlocked(players_[index], false);
    }
    return std::nullopt;
}

// Moves both areas, so callers need not know which of them is showing.
void ChatList::Rewind() {
    messageArea_.ScrollToEnd();
    playerArea_.ScrollTo(0);
}

// The private tab is an inbox only until a partner is chosen; from then on it shows that
// conversation.
bool ChatList::ListsPlayers() const {
    return room_.Tab() == ChatTab::Blocked || (room_.Tab() == ChatTab::Private && !room_.Peer());
}

void ChatList::LayOut(const ui::Gui& gui) {
    revision_ = room_.Revision();
    players_.clear();
    if (ListsPlayers())
        players_ = room_.Tab() == ChatTab::Blocked ? room_.Feed().Blocked : room_.Inbox();

    // Built beside the old rows rather than in place, because TextHeight looks for known heights
    // in rows_ while this loop runs.
    std::vector<Row> rows;
    for (ChatMessage& message : room_.Messages()) {
        std::string header = HeaderOf(message);
        std::string text = ChatSmileyDisplay(gui, ChatMessageDisplayText(message));
        const float height = TextHeight(gui, text);
        const float top = (rows.empty() ? 0 : rows.back().Bounds().Bottom()) + Gap;
        // The message is given away only here, after header and text have been made from it.
        rows.push_back({std::move(message), std::move(header), std::move(text), height, top});
    }
    rows_ = std::move(rows);
}

/// A poll brings mostly the same messages again, which need no second measuring.
float ChatList::TextHeight(const ui::Gui& gui, const std::string& text) const {
    // The text alone can serve as the key because style and width are the same for every message.
    const auto known = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.text == text; });
    if (known != rows_.end())
        return known->textHeight;
    return std::max(LeastTextHeight, gui.TextHeight(text, ChatBodyStyle, TextWidth));
}

void ChatList::Draw(ui::Gui& gui) {
    // Before the first drawing revision_ is empty and equals no number, so the first call always
    // lays out.
    if (revision_ != room_.Revision())
        LayOut(gui);
    gui.DrawSolidRect(ChatViewport, Rgb(2, 11, 20));
    if (!rows_.empty())
        return DrawMessages(gui);
    if (!players_.empty())
        return DrawPlayers(gui);

    // Nothing is left to scroll, so neither area may keep the height of an earlier list.
    messageArea_.SetContentHeight(0);
    playerArea_.SetContentHeight(0);
    gui.Label(Rect{20, 45, 1020, 100}.Moved(ChatViewport.Position()),
              room_.Tab() == ChatTab::Blocked
                  ? T("Keine Spieler blockiert.", "No blocked players.")
                  : T("Noch keine Nachrichten. Starte eine Unterhaltung!", "No messages yet. Start a conversation!"),
              ChatBodyStyle);
}

void ChatList::DrawMessages(ui::Gui& gui) {
    // The last row ends the content, so rows_ must not be empty here; Draw sees to that.
    messageArea_.Draw(gui, rows_.back().Bounds().Bottom() + Gap, [&] {
        const Rect visible{0, messageArea_.Offset(), ChatViewport.width, ChatViewport.height};
        for (const Row& row : rows_) {
            if (!row.Bounds().Overlaps(visible))
                continue;
            // Compared by id, since the rows are built anew after each change of the room and hold
            // their own messages.
            if (room_.Selected() && room_.Selected()->Id == row.message.Id)
                gui.DrawSolidRect(row.Bounds(), Rgb(8, 43, 58));
            gui.Label({16, row.top + 3, TextWidth, 25}, row.header, ChatNameStyle);
            gui.Label({16, row.top + HeaderHeight, TextWidth, row.textHeight}, row.text, ChatBodyStyle.FixedSize());
        }
    });
}

void ChatList::DrawPlayers(ui::Gui& gui) {
    const bool blocked = room_.Tab() == ChatTab::Blocked;
    // The same functions that Update tests taps with, so a button reacts where it is drawn.
    const auto buttonRect = blocked ? UnblockRect : InboxRect;
    // The place of the button after the last one gives the content height. Three inbox entries
    // make 8 + 3 · 58 = 182, and the third ends at 172.
    playerArea_.Draw(gui, buttonRect(players_.size()).y, [&] {
        const Rect visible{0, playerArea_.Offset(), ChatViewport.width, ChatViewport.height};
        for (std::size_t index = 0; index < players_.size(); ++index) {
            const Rect rect = buttonRect(index);
            const std::string& name = players_[index].DisplayName;
            if (!rect.Overlaps(visible))
                continue;
            if (blocked)
                gui.Label({12, rect.y + 12, 700, 30}, name, ChatNameStyle);
            // In the inbox the button carries the name itself; among the blocked players the name
            // stands to its left.
            DrawChatButton(gui, rect, blocked ? T("FREIGEBEN", "UNBLOCK") : name, false, !room_.IsBusy());
        }
    });
}

} // namespace zentara::social
