#pragma once

#include "social/ChatRoom.h"
#include "ui/ScrollArea.h"

#include <optional>
#include <string>
#include <vector>

namespace zentara::social {

/// The scrolling middle of the chat: the messages of a tab, the inbox, or the blocked players.
class ChatList {
public:
    explicit ChatList(ChatRoom& room);

    /// Selects messages and unblocks players itself, and gives the partner who was tapped in the inbox.
    std::optional<ChatPlayer> Update(const ui::Input& input);
    void Draw(ui::Gui& gui);

    /// To the latest message, or to the first player.
    void Rewind();

private:
    struct Row {
        ChatMessage message;
        std::string header;
        std::string text;
        float textHeight;
        float top;

        Rect Bounds() const;
    };

    bool ListsPlayers() const;
    void LayOut(const ui::Gui& gui);
    float TextHeight(const ui::Gui& gui, const std::string& text) const;
    void DrawMessages(ui::Gui& gui);
    void DrawPlayers(ui::Gui& gui);

    ChatRoom& room_;
    /// Laid out when the room changes; taps go to what was last drawn.
    std::optional<int> revision_;
    std::vector<Row> rows_;
    std::vector<ChatPlayer> players_;
    ui::ScrollArea messageArea_;
    ui::ScrollArea playerArea_;
};

} // namespace zentara::social
