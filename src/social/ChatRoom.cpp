/*
 * Keeps the latest chat feed and turns the player's choices into server calls, whose answers are
 * merged back into that feed. PollIfDue starts a refresh once its time has come, and ApplyFeed
 * replaces the stored feed with the answer. Send, Find and SetBlocked share one request slot: each
 * calls BeginAction, which drops a running poll, before it starts its own call. A confirmed send
 * or block edits the stored feed at once instead of waiting for the next poll. These changes raise
 * the revision counter, which tells readers that lists they took earlier are stale.
 */
#include "social/ChatRoom.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Random.h"
#include "core/Text.h"
#include "protocol/RemoteCall.h"
#include "services/IPlayerProfileService.h"
#include "services/ZentaraChatService.h"

#include <algorithm>

namespace zentara::social {
namespace {

namespace Errors = protocol::ChatErrorCodes;

constexpr double WorldPollSeconds = 2;
constexpr double OtherPollSeconds = 6;
// The status text in PollIfDue names these 15 seconds, so the two have to change together.
constexpr double PollSecondsAfterFailure = 15;
constexpr double PollSecondsAfterBlock = 3;
// The SlowDown text below names the same three seconds.
constexpr double SecondsBetweenMessages = 3;

struct Refusal {
    std::string_view code;
    Bilingual text;
};

constexpr Refusal Refusals[] = {
    {Errors::SlowDown,
     {"Bitte drei Sekunden zwischen Nachrichten warten.", "Please wait three seconds between messages."}},
    {Errors::NameRequired,
     {"Bitte zuerst im Profil einen Spielernamen festlegen.", "Please set a player name in your profile first."}},
    {Errors::AgeRestricted, {"Der Chat ist erst ab 16 Jahren verfügbar.", "Chat is only available from age 16."}},
    {Errors::Unavailable,
     {"Private Nachrichten an diesen Spieler sind nicht möglich.", "Private messages to this player are unavailable."}},
    {Errors::InvalidRecipient, {"Empfänger nicht gefunden.", "Recipient not found."}},
};

// A code that is not in the table gets the text about an invalid message.
core::TextPair ChatSendError(std::string_view code) {
    for (const Refusal& refusal : Refusals) {
        if (refusal.code == code)
            return refusal.text;
    }
    return {"Nachricht ungültig (1–400 Zeichen).", "Invalid message (1–400 characters)."};
}

/// The server's reason when it refused the call outright, storing nothing: such a send is not one to retry unchanged.
/// Without a reason the send may have been stored, and the answer lost on the way.
std::optional<core::TextPair> ReasonForRefusal(const std::exception& error) {
    const auto* failure = dynamic_cast<const protocol::RemoteCallError*>(&error);
    if (!failure)
        return std::nullopt;
    using enum protocol::FailureReason;
    switch (failure->Reason()) {
    case InvalidArgument:
    case Unauthorized:
    case TooManyRequests:
    case ScriptError: return failure->Message();
    // Send treats this like an exception of another type: the text stays unconfirmed and no server
    // reason is shown.
    default: return std::nullopt;
    }
}

// Compares ids alone, so a player whose name has changed still matches.
bool Lists(const std::vector<ChatPlayer>& players, const std::string& playerId) {
    return std::any_of(players.begin(), players.end(),
                       [&](const ChatPlayer& player) { return player.PlayerId == playerId; });
}

bool Involves(const ChatMessage& message, const ChatPlayer& player) {
    return message.SenderId == player.PlayerId || message.RecipientId == player.PlayerId;
}

} // namespace

bool ChatRoom::IsAgeEligible() const {
    return profile_.IsChatAgeEligible();
}

bool ChatRoom::IsLocal(const std::string& playerId) const {
    return playerId == profile_.PlayerId();
}

bool ChatRoom::IsBlocked(const std::string& playerId) const {
    return Lists(feed_.Blocked, playerId);
}

void ChatRoom::Enter() {
    // Ends the last visit's poll and search first, so that neither can answer into the new visit.
    Leave();
    peer_.reset();
    SelectTab(ChatTab::World);
    // Zero lies in the past, so the next PollIfDue need not wait out an interval left from before.
    nextPollAt_ = 0;
    SetStatus(core::TextPair("Chat wird geladen …", "Loading chat …"));
}

void ChatRoom::Leave() {
    poll_.Reset();
    // The slot is shared by searches, sends and blocks, hence the flag; a send left running still
    // reaches ApplySent.
    if (actionIsSearch_)
        action_.Reset();
}

void ChatRoom::PollIfDue(bool hasFocus) {
    // nextPollAt_ moves on only when an answer or a failure arrives, so the busy check is what
    // prevents a second poll meanwhile.
    if (Now() < nextPollAt_ || poll_.IsBusy() || action_.IsBusy())
        return;
    const auto retryLater = [this](const std::exception&) {
        SetStatus(core::TextPair("Chat nicht erreichbar. Erneuter Versuch in 15 Sekunden.",
                                 "Chat unavailable. Retrying in 15 seconds."));
        nextPollAt_ = Now() + PollSecondsAfterFailure;
    };
    poll_.Run(service_.RefreshAsync(tab_ == ChatTab::World && hasFocus), {.onFailure = retryLater},
              [this](ChatFeed feed) { ApplyFeed(std::move(feed)); });
}

void ChatRoom::ApplyFeed(ChatFeed feed) {
    // Stored first, because the checks below, IsBlocked among them, read the new feed.
    feed_ = std::move(feed);
    ++revision_;
    // The player may have left the alliance since the last poll, and its tab would then have
    // nothing to show.
    if (tab_ == ChatTab::Alliance && !feed_.HasAlliance)
        SelectTab(ChatTab::World);
    if (selected_ && IsBlocked(selected_->SenderId))
        selected_.reset();
    // Wipes passing lines such as the loading notice, but not the reason for a refused send.
    if (!keepsStatus_)
        SetStatus({});
    // Uses the tab as it is after a possible switch above: an answer at 100 s sets the next poll
    // to 102 s on the world tab and to 106 s elsewhere.
    nextPollAt_ = Now() + (tab_ == ChatTab::World ? WorldPollSeconds : OtherPollSeconds);
}

// The selection belongs to the old tab's list, so it goes too. The poll time stays as it was, and
// the new tab's interval counts from the next answer.
void ChatRoom::SelectTab(ChatTab tab) {
    tab_ = tab;
    selected_.reset();
    ++revision_;
}

void ChatRoom::SelectPeer(std::optional<ChatPlayer> peer) {
    peer_ = std::move(peer);
    SelectTab(ChatTab::Private);
}

std::vector<ChatMessage> ChatRoom::Messages() const {
    if (tab_ == ChatTab::World)
        return feed_.World;
    if (tab_ == ChatTab::Alliance)
        return feed_.Alliance;
    std::vector<ChatMessage> conversation;
    for (const ChatMessage& message : feed_.Private) {
        // The block list, and the private tab without a peer, give an empty list.
        if (tab_ == ChatTab::Private && peer_ && Involves(message, *peer_))
            conversation.push_back(message);
    }
    return conversation;
}

std::vector<ChatPlayer> ChatRoom::Inbox() const {
    // Reversed before the stable sort, so that of messages with equal times the one later in the
    // feed comes first.
    std::vector<ChatMessage> newestFirst(feed_.Private.rbegin(), feed_.Private.rend());
    std::stable_sort(newestFirst.begin(), newestFirst.end(), [](const ChatMessage& left, const ChatMessage& right) {
        return left.SentAtUtc > right.SentAtUtc;
    });
    std::vector<ChatPlayer> partners;
    for (const ChatMessage& message : newestFirst) {
        ChatPlayer partner = IsLocal(message.SenderId) ? ChatPlayer{message.RecipientId, message.RecipientName}
                                                       : ChatPlayer{message.SenderId, message.SenderName};
        // The first hit is the newest message, which settles both place and name: with A at 10, B
        // at 12 and A at 15, the result is A, B.
        if (!Lists(partners, partner.PlayerId))
            partners.push_back(std::move(partner));
    }
    return partners;
}

std::optional<ChatPlayer> ChatRoom::Target() const {
    if (!selected_)
        return peer_;
    // The player's own messages and those without a sender offer nobody to act on, and the peer
    // does not step in for them.
    if (selected_->SenderId.empty() || IsLocal(selected_->SenderId))
        return std::nullopt;
    return ChatPlayer{selected_->SenderId, selected_->SenderName};
}

std::string ChatRoom::Status() const {
    return IsBusy() ? T("Wird gespeichert …", "Saving …") : action_.Status();
}

bool ChatRoom::HasAudience() const {
    if (tab_ == ChatTab::Private)
        return peer_ && !IsBlocked(peer_->PlayerId);
    return tab_ != ChatTab::Blocked;
}

// After a send answered at 100 s, this stays false until 103 s, whatever the text or tab.
bool ChatRoom::CanSend(const std::string& draft) const {
    return IsAgeEligible() && HasAudience() && !IsBusy() && Now() >= nextSendAt_ && !core::IsBlank(draft);
}

void ChatRoom::Send(const std::string& draft, std::function<void(const std::string&)> onSent) {
    if (!CanSend(draft))
        return;
    // CanSend has made sure that the private tab has a peer here. The tab is kept with the text
    // because the player may change tabs before the answer comes.
    const Outgoing outgoing{core::Trim(draft), tab_, tab_ == ChatTab::Private ? peer_->PlayerId : ""};
    // A new id is drawn only if text, tab or recipient differ from the unconfirmed send; trimming
    // keeps added outer spaces from counting as a difference.
    if (unconfirmed_ != outgoing) {
        unconfirmed_ = outgoing;
        requestId_ = ids_.NewId();
    }

    const auto onAnswer = [this, outgoing, onSent = std::move(onSent)](protocol::ChatSendResponse answer) {
        // Both a stored message and a SlowDown answer start the wait; other refusals let the
        // player correct the text and send at once.
        if (answer.Message || answer.Error == Errors::SlowDown)
            nextSendAt_ = Now() + SecondsBetweenMessages;
        if (!answer.Message)
            return ShowRefusal(ChatSendError(answer.Error));
        ApplySent(outgoing.tab, std::move(*answer.Message));
        onSent(outgoing.text);
    };
    BeginAction(false);
    const auto onFailure = [this](const std::exception& error) {
        if (auto reason = ReasonForRefusal(error))
            ShowRefusal(std::move(*reason));
    };
    action_.Run(service_.SendAsync(requestId_, outgoing.text, outgoing.recipientId, tab_ == ChatTab::Alliance),
                {.failure = core::TextPair("Senden nicht bestätigt. Text bleibt erhalten; bitte erneut senden.",
                                           "Send not confirmed. Your text is kept; please retry."),
                 .onFailure = onFailure},
                onAnswer);
}

void ChatRoom::ApplySent(ChatTab tab, ChatMessage message) {
    // The block list would fall through to World, but HasAudience lets no send start from there.
    std::vector<ChatMessage>& list = tab == ChatTab::Alliance  ? feed_.Alliance
                                     : tab == ChatTab::Private ? feed_.Private
                                                               : feed_.World;
    // A retried message may already be known from a poll, if the first attempt was stored and its
    // answer lost.
    if (std::none_of(list.begin(), list.end(), [&](const ChatMessage& known) { return known.Id == message.Id; }))
        list.push_back(std::move(message));
    ++revision_;
    // Once confirmed, the same text sent again is a new message and needs a new id.
    unconfirmed_.reset();
    nextPollAt_ = 0;
}

void ChatRoom::Find(const std::string& name, std::function<void(const ChatPlayer&)> onFound) {
    if (IsBusy() || core::IsBlank(name))
        return;
    const auto onAnswer = [this, onFound = std::move(onFound)](const std::optional<ChatPlayer>& player) {
        // Finding oneself counts as finding nobody, since there is no private chat with oneself.
        if (player && !IsLocal(player->PlayerId))
            return onFound(*player);
        SetStatus(
            core::TextPair("Kein anderer Spieler mit diesem Namen gefunden.", "No other player with that name found."));
    };
    BeginAction(true);
    action_.Run(service_.FindAsync(core::Trim(name)),
                {.failure = core::TextPair("Spielersuche fehlgeschlagen.", "Player search failed.")}, onAnswer);
}

void ChatRoom::SetBlocked(const ChatPlayer& player, bool blocked) {
    if (IsBusy() || IsLocal(player.PlayerId))
        return;
    const auto onAnswer = [this, player, blocked] {
        ApplyBlock(player, blocked);
        // ApplyBlock has just removed this player's messages from the feed, so a selected one must
        // not outlive them.
        if (blocked)
            selected_.reset();
        SetStatus(blocked ? core::TextPair("Spieler blockiert.", "Player blocked.")
                          : core::TextPair("Blockierung aufgehoben.", "Player unblocked."));
        nextPollAt_ = Now() + PollSecondsAfterBlock;
    };
    BeginAction(false);
    action_.Run(service_.BlockAsync(player.PlayerId, blocked),
                {.failure = core::TextPair("Blockierliste konnte nicht gespeichert werden (max. 100 Spieler).",
                                           "Could not save block list (max. 100 players).")},
                onAnswer);
}

// The player is taken by value because the coroutine goes on after the caller's argument may be
// gone. It bypasses action_, so a running send or search does not hold it up.
Task<std::string> ChatRoom::BlockChallengerAsync(ChatPlayer player) {
    try {
        co_await service_.BlockAsync(player.PlayerId, true);
    } catch (const std::exception&) {
        co_return T("Herausforderung abgelehnt, Blockierung konnte aber nicht gespeichert werden.",
                    "Challenge declined, but the block could not be saved.");
    }
    ApplyBlock(player, true);
    co_return T("Herausforderer wurde blockiert.", "Challenger was blocked.");
}

/// What the next poll would show. An unblocked player's messages come back only with that.
void ChatRoom::ApplyBlock(const ChatPlayer& player, bool blocked) {
    ++revision_;
    // Removed even when blocking, so that a player blocked twice is listed once.
    std::erase_if(feed_.Blocked, [&](const ChatPlayer& listed) { return listed.PlayerId == player.PlayerId; });
    if (!blocked)
        return;
    feed_.Blocked.push_back(player);
    for (std::vector<ChatMessage>* list : {&feed_.World, &feed_.Alliance, &feed_.Private})
        std::erase_if(*list, [&](const ChatMessage& message) { return Involves(message, player); });
}

void ChatRoom::BeginAction(bool isSearch) {
    // A poll begun before the action could answer with an older feed and overwrite what the action
    // changes.
    poll_.Reset();
    actionIsSearch_ = isSearch;
    keepsStatus_ = false;
}

/// The next polls leave it standing: it stays true until the player tries again.
void ChatRoom::ShowRefusal(core::TextPair reason) {
    // Goes straight to action_, because SetStatus would clear the flag set next.
    action_.SetError(std::move(reason));
    keepsStatus_ = true;
}

double ChatRoom::Now() const {
    return clock_.UnscaledTime();
}

} // namespace zentara::social
