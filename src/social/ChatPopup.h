#pragma once

#include "online/OnlinePlay.h"
#include "social/ChatList.h"
#include "social/ChatRoom.h"
#include "ui/FocusGroup.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

#include <functional>
#include <string>
#include <vector>

namespace zentara::platform {
class Clipboard;
}

namespace zentara::social {

/// The chat's window: world, alliance and private messages, and the block list. For players from 16 on.
class ChatPopup final : public ui::Popup, public online::ChallengeSource {
public:
    ChatPopup(services::ZentaraChatService& service, const services::IPlayerProfileService& profile,
              const core::Clock& clock, core::IdSource& ids, platform::Clipboard& clipboard);

    /// Nothing happens for a player who is too young.
    void Open();
    void Close();
    /// Turns to the conversation with another player; it does not open the window.
    void OpenPrivateChat(const ChatPlayer& player);
    /// For the BLOCK of an incoming challenge. `report` gets the line that says how it went.
    void BlockDirectChallenger(const ChatPlayer& player, std::function<void(const std::string&)> report);

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { fields_.Type(character); }
    void OnEscape() override { Close(); }
    void Draw(ui::Gui& gui) override;

    void CloseForChallenge() override { Close(); }
    void ShowChallengeRefusal(const std::string& message) override {
        room_.SetStatus(core::TextPair::Untranslated(message));
    }

    /// Where challenges go.
    online::OnlinePlay* onlinePlay = nullptr;

private:
    struct Button {
        Rect rect;
        std::string label;
        std::function<void()> action;
        bool enabled = true;
        bool selected = false;
    };

    /// Those on show now, for drawing and for presses alike.
    std::vector<Button> Buttons();
    void AddTabs(std::vector<Button>& buttons);
    void AddTargetActions(std::vector<Button>& buttons, const ChatPlayer& target);
    void AddComposer(std::vector<Button>& buttons);

    void EnableFields();
    void BeginView();
    void ShowInbox();
    void FindChatRecipient();
    void SendChatMessage();
    void InsertSmiley(std::string_view smiley);
    void CopySelectedMessage();
    void ChallengeChatPlayer(const ChatPlayer& player, bool isBot);

    void DrawTabLine(ui::Gui& gui);
    void DrawComposer(ui::Gui& gui);

    platform::Clipboard& clipboard_;
    bool open_ = false;
    ChatRoom room_;
    ChatTab shownTab_ = ChatTab::World;
    ChatList list_{room_};
    ui::TextEditor recipient_;
    ui::TextEditor draft_;
    ui::FocusGroup fields_{&recipient_, &draft_};
    core::TaskScope tasks_;
};

} // namespace zentara::social
