#pragma once

#include "protocol/Chat.h"
#include "ui/RequestSlot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zentara::core {
class Clock;
class IdSource;
} // namespace zentara::core
namespace zentara::services {
class IPlayerProfileService;
class ZentaraChatService;
} // namespace zentara::services

namespace zentara::social {

using protocol::ChatFeed;
using protocol::ChatMessage;
using protocol::ChatPlayer;

enum class ChatTab : std::int32_t { World, Alliance, Private, Blocked };

/// The chat without its window: the latest feed, which part of it is looked at, and the calls to the server.
/// One search, send or block runs at a time; it drops the poll under way and holds up the next.
class ChatRoom {
public:
    ChatRoom(services::ZentaraChatService& service, const services::IPlayerProfileService& profile,
             const core::Clock& clock, core::IdSource& ids)
        : service_(service), profile_(profile), clock_(clock), ids_(ids) {}

    bool IsAgeEligible() const;
    bool IsLocal(const std::string& playerId) const;
    bool IsBlocked(const std::string& playerId) const;

    /// Starts on the world tab, with the feed of the last visit until the first poll answers.
    void Enter();
    /// Drops the poll and the search under way. A send or a block still takes effect.
    void Leave();
    void PollIfDue(bool hasFocus);

    const ChatFeed& Feed() const { return feed_; }
    ChatTab Tab() const { return tab_; }
    const std::optional<ChatPlayer>& Peer() const { return peer_; }
    const std::optional<ChatMessage>& Selected() const { return selected_; }
    /// Moves whenever Messages or Inbox may have changed.
    int Revision() const { return revision_; }

    void SelectTab(ChatTab tab);
    /// The private tab with that partner; with none, the inbox.
    void SelectPeer(std::optional<ChatPlayer> peer);
    void SelectMessage(ChatMessage message) { selected_ = std::move(message); }

    /// Those of the tab, oldest first.
    std::vector<ChatMessage> Messages() const;
    /// Everyone with whom there is a private conversation, the latest first.
    std::vector<ChatPlayer> Inbox() const;
    /// Whom the row of actions is about: the selected message's sender, or without a selection the peer.
    std::optional<ChatPlayer> Target() const;

    bool IsBusy() const { return action_.IsBusy(); }
    std::string Status() const;
    void SetStatus(core::TextPair status) {
        keepsStatus_ = false;
        action_.SetStatus(std::move(status));
    }

    /// The tab has someone to write to.
    bool HasAudience() const;
    bool CanSend(const std::string& draft) const;
    /// A text that was not confirmed keeps its request id, so that sending it again cannot post it twice.
    void Send(const std::string& draft, std::function<void(const std::string& sentText)> onSent);
    void Find(const std::string& name, std::function<void(const ChatPlayer&)> onFound);
    void SetBlocked(const ChatPlayer& player, bool blocked);
    /// Runs beside the other calls, also while the chat is closed; gives the line for the game's status.
    Task<std::string> BlockChallengerAsync(ChatPlayer player);

private:
    struct Outgoing {
        std::string text;
        ChatTab tab = ChatTab::World;
        std::string recipientId;

        bool operator==(const Outgoing&) const = default;
    };

    void BeginAction(bool isSearch);
    void ShowRefusal(core::TextPair reason);
    void ApplyFeed(ChatFeed feed);
    void ApplySent(ChatTab tab, ChatMessage message);
    void ApplyBlock(const ChatPlayer& player, bool blocked);
    double Now() const;

    services::ZentaraChatService& service_;
    const services::IPlayerProfileService& profile_;
    const core::Clock& clock_;
    core::IdSource& ids_;

    ChatFeed feed_;
    ChatTab tab_ = ChatTab::World;
    std::optional<ChatPlayer> peer_;
    std::optional<ChatMessage> selected_;
    int revision_ = 0;

    double nextPollAt_ = 0;
    double nextSendAt_ = 0;
    std::optional<Outgoing> unconfirmed_;
    std::string requestId_;
    bool actionIsSearch_ = false;
    bool keepsStatus_ = false; ///< A refused send's reason, which polls do not wipe.
    ui::RequestSlot poll_;
    ui::RequestSlot action_; ///< Its status line is the chat's.
};

} // namespace zentara::social
