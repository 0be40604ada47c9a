#include "server/community/ChatFunctions.h"

#include "core/Text.h"
#include "protocol/PlayerRules.h"
#include "server/Call.h"
#include "server/TextChecks.h"
#include "server/community/Alliances.h"
#include "server/community/WorldChatCache.h"
#include "server/limits/RateLimiter.h"
#include "server/limits/ServerLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace zentara::server {
namespace {

using protocol::ChatMessage;
using protocol::ChatSendResponse;
namespace Codes = protocol::ChatErrorCodes;

/// Of each of the feed's three lists.
constexpr int FeedLength = 100;
constexpr int MaxRequestIdLength = 64;
constexpr int SecondsBetweenMessages = 3;

/// Reads rows of `chat_messages` that come newest first, and answers them oldest first.
std::vector<ChatMessage> ReadMessages(Query row) {
    std::vector<ChatMessage> messages;
    while (row.Next()) {
        messages.push_back({.IsBot = row.Flag(2),
                            .IsSystem = row.Flag(3),
                            .Id = row.Text(1),
                            .SenderId = row.Text(4),
                            .SenderName = row.Text(5),
                            .RecipientId = row.Text(6),
                            .RecipientName = row.Text(7),
                            .Text = row.Text(8),
                            .TextGerman = row.Text(9),
                            .TextEnglish = row.Text(10),
                            .SentAtUtc = row.Time(11)});
    }
    std::reverse(messages.begin(), messages.end());
    return messages;
}

/// An alliance's chat, or world chat for none. The inner select reads the index alone: blocked senders' messages are
/// passed over there, and only those shown are read whole. What chat keeps bounds how many it passes over.
std::vector<ChatMessage> LoadChannel(Database& db, std::string_view readerId,
                                     const std::optional<std::string>& allianceId) {
    return ReadMessages(db.Select(R"sql(
        SELECT * FROM chat_messages WHERE send_order IN (
            SELECT send_order FROM chat_messages INDEXED BY chat_by_channel
            WHERE recipient_id IS NULL AND alliance_id IS ?
              AND coalesce(sender_id, '') NOT IN (SELECT blocked_id FROM chat_blocks WHERE player_id = ?)
            ORDER BY send_order DESC LIMIT ?)
        ORDER BY send_order DESC)sql",
                                  allianceId, readerId, FeedLength));
}

/// The same on the wire as a ChatFeed.
struct FeedWithSharedWorld {
    core::RawJson World;
    std::vector<ChatMessage> Alliance;
    std::vector<ChatMessage> Private;
    std::vector<protocol::ChatPlayer> Blocked;
    bool HasAlliance = false;
};
ZENTARA_RECORD(FeedWithSharedWorld, World, Alliance, Private, Blocked, HasAlliance)

std::shared_ptr<const WorldChatCache::Copy> LoadSharedWorldChat(Context& context) {
    WorldChatCache& cache = context.Memory<WorldChatCache>();
    const int64_t revision = context.db.Number("SELECT revision FROM world_chat");
    if (std::shared_ptr<const WorldChatCache::Copy> copy = cache.Find(revision))
        return copy;
    const std::vector<ChatMessage> messages = LoadChannel(context.db, "", std::nullopt);
    auto copy = std::make_shared<WorldChatCache::Copy>(WorldChatCache::Copy{revision, {core::ToJson(messages)}, {}});
    for (const ChatMessage& message : messages)
        copy->senderIds.insert(message.SenderId);
    cache.Keep(copy);
    return copy;
}

using WorldOrder = WorldChatCache::Order;

/// Whether the newest world message that the order lists is still the one it lists. When it has gone, a new message
/// may have taken its number.
bool EndsAsListed(Database& db, const WorldOrder& order) {
    return db.Exists(R"sql(
        SELECT 1 FROM chat_messages
        WHERE send_order = ? AND recipient_id IS NULL AND alliance_id IS NULL AND coalesce(sender_id, '') = ?)sql",
                     order.sendOrders.back(), order.names->ids[order.senders.back()]);
}

/// The order of this revision: the one before with what was sent since, or one read anew (with `anew`, when there is
/// none before or only a newer one than this call's view, when it no longer ends as listed, or when it lists twice as
/// many as chat keeps).
std::shared_ptr<const WorldOrder> LoadWorldOrder(Context& context, int64_t revision, bool anew) {
    WorldChatCache& cache = context.Memory<WorldChatCache>();
    std::shared_ptr<const WorldOrder> before = anew ? nullptr : cache.LatestOrder();
    if (before && before->revision == revision)
        return before;
    const int64_t mostListed = 2 * int64_t{context.Memory<ServerLimits>().worldChatMessages};
    if (before && (before->revision > revision || before->sendOrders.empty() ||
                   std::ssize(before->sendOrders) > mostListed || !EndsAsListed(context.db, *before)))
        before = nullptr;

    auto order = before ? std::make_shared<WorldOrder>(*before) : std::make_shared<WorldOrder>();
    if (!order->names)
        order->names = std::make_shared<WorldChatCache::Senders>();
    order->revision = revision;
    std::shared_ptr<WorldChatCache::Senders> grown;
    Query row = context.db.Select(R"sql(
        SELECT send_order, coalesce(sender_id, '') FROM chat_messages INDEXED BY chat_by_channel
        WHERE recipient_id IS NULL AND alliance_id IS NULL AND send_order > ?
        ORDER BY send_order)sql",
                                  order->sendOrders.empty() ? 0 : order->sendOrders.back());
    while (row.Next()) {
        std::string sender = row.Text(1);
        const auto found = order->names->numbers.find(sender);
        uint32_t number = 0;
        if (found != order->names->numbers.end()) {
            number = found->second;
        } else {
            if (!grown) {
                grown = std::make_shared<WorldChatCache::Senders>(*order->names);
                order->names = grown;
            }
            number = static_cast<uint32_t>(grown->ids.size());
            grown->numbers.emplace(sender, number);
            grown->ids.push_back(std::move(sender));
        }
        order->sendOrders.push_back(row.Int64(0));
        order->senders.push_back(number);
    }
    cache.KeepOrder(order, anew);
    return order;
}

/// World chat without the blocked senders, whose messages are passed over in the order. None when a message that
/// the order lists has gone since.
std::optional<std::vector<ChatMessage>> LoadWorldPastBlocked(Database& db, const WorldOrder& order,
                                                             const std::vector<protocol::ChatPlayer>& blocked) {
    std::vector<bool> isBlocked(order.names->ids.size());
    for (const protocol::ChatPlayer& player : blocked) {
        if (const auto found = order.names->numbers.find(player.PlayerId); found != order.names->numbers.end())
            isBlocked[found->second] = true;
    }
    std::string chosen = "[";
    int count = 0;
    for (size_t place = order.sendOrders.size(); place-- > 0 && count < FeedLength;) {
        if (!isBlocked[order.senders[place]]) {
            chosen += fmt::format("{}{}", count == 0 ? "" : ",", order.sendOrders[place]);
            ++count;
        }
    }
    chosen += "]";
    std::vector<ChatMessage> messages = ReadMessages(db.Select(R"sql(
        SELECT * FROM chat_messages
        WHERE send_order IN (SELECT value FROM json_each(?)) AND recipient_id IS NULL AND alliance_id IS NULL
        ORDER BY send_order DESC)sql",
                                                               chosen));
    const auto isBlockedSender = [&](const ChatMessage& message) {
        return std::any_of(blocked.begin(), blocked.end(),
                           [&](const protocol::ChatPlayer& player) { return player.PlayerId == message.SenderId; });
    };
    if (std::ssize(messages) != count || std::any_of(messages.begin(), messages.end(), isBlockedSender))
        return std::nullopt;
    return messages;
}

/// Both halves come newest first out of their indexes, so that the newest are merged without sorting all that the
/// reader has received or sent; a blocked sender's messages are not in the first index.
std::vector<ChatMessage> LoadPrivateMessages(Database& db, std::string_view readerId) {
    return ReadMessages(db.Select(R"sql(
        SELECT * FROM chat_messages WHERE send_order IN (
            SELECT send_order FROM chat_messages INDEXED BY chat_received
            WHERE recipient_id = ?1 AND hidden = 0
              AND sender_id NOT IN (SELECT blocked_id FROM chat_blocks WHERE player_id = ?1)
            UNION ALL
            SELECT send_order FROM chat_messages INDEXED BY chat_sent_privately
            WHERE sender_id = ?1 AND recipient_id IS NOT NULL
            ORDER BY send_order DESC LIMIT ?2)
        ORDER BY send_order DESC)sql",
                                  readerId, FeedLength));
}

std::vector<protocol::ChatPlayer> LoadBlocked(Database& db, std::string_view playerId) {
    Query row = db.Select(
        "SELECT id, display_name FROM chat_blocks JOIN players ON id = blocked_id WHERE player_id = ? ORDER BY name_key",
        playerId);
    std::vector<protocol::ChatPlayer> blocked;
    while (row.Next())
        blocked.push_back({row.Text(0), row.Text(1)});
    return blocked;
}

/// Of chat that no feed shows any more, so much goes in one step at most, so that a step holds the writing thread
/// briefly; the rest goes with the next.
constexpr int RowsForgottenAtOnce = 1000;

/// A sender's messages in the message's channel beyond the newest that are kept there.
void ForgetOlderOfSender(Context& context, const ChatMessage& message, std::string_view allianceId) {
    const ServerLimits& limits = context.Memory<ServerLimits>();
    const int kept = !message.RecipientId.empty() ? limits.privateChatMessagesPerRecipient
                     : !allianceId.empty()        ? limits.allianceChatMessagesPerSender
                                                  : limits.worldChatMessagesPerSender;
    context.db.Execute(R"sql(
        DELETE FROM chat_messages WHERE send_order IN (
            SELECT send_order FROM chat_messages INDEXED BY chat_by_sender
            WHERE sender_id IS nullif(?1, '') AND recipient_id IS nullif(?2, '') AND alliance_id IS nullif(?3, '')
            ORDER BY send_order DESC LIMIT ?5 OFFSET ?4))sql",
                       message.SenderId, message.RecipientId, allianceId, kept, RowsForgottenAtOnce);
}

ChatMessage Store(Context& context, ChatMessage message, std::string_view allianceId, std::string_view requestId) {
    message.Id = context.NewId();
    message.SentAtUtc = context.now;
    context.db.Execute(R"sql(
        INSERT INTO chat_messages (id, is_bot, is_system, sender_id, sender_name, recipient_id, recipient_name, text,
                                   text_german, text_english, sent_at, alliance_id, request_id)
        VALUES (?, ?, ?, nullif(?, ''), ?, nullif(?, ''), ?, ?, ?, ?, ?, nullif(?, ''), nullif(?, '')))sql",
                       message.Id, message.IsBot, message.IsSystem, message.SenderId, message.SenderName,
                       message.RecipientId, message.RecipientName, message.Text, message.TextGerman,
                       message.TextEnglish, message.SentAtUtc, allianceId, requestId);
    ForgetOlderOfSender(context, message, allianceId);
    return message;
}

bool IsOldEnough(const Player& player, UtcTime now) {
    return protocol::PlayerAgeRules::IsAtLeast16(player.birthMonth, player.birthYear, now);
}

bool MayReadChat(const Player& player, UtcTime now) {
    return !player.isBot && IsOldEnough(player, now) && !player.IsBanned(now);
}

bool HasBlocked(Database& db, std::string_view playerId, std::string_view otherId) {
    return db.Exists("SELECT 1 FROM chat_blocks WHERE player_id = ? AND blocked_id = ?", playerId, otherId);
}

bool HasJustWritten(Call& call) {
    return call.db.Exists("SELECT 1 FROM chat_messages WHERE sender_id = ? AND is_system = 0 AND sent_at > ?",
                          call.caller.id, call.now.AddSeconds(-SecondsBetweenMessages));
}

ChatSendResponse Refused(std::string_view code) {
    return {std::string(code), std::nullopt};
}

ChatSendResponse SendNewMessage(Call& call, const std::string& requestId) {
    ChatMessage message;
    message.SenderId = call.caller.id;
    message.SenderName = call.caller.displayName;
    message.RecipientId = call.Text("recipientId");
    message.Text = core::Trim(call.Text("text"));

    if (message.SenderName.empty())
        return Refused(Codes::NameRequired);
    if (!IsOldEnough(call.caller, call.now))
        return Refused(Codes::AgeRestricted);
    if (!protocol::ChatMessageRules::IsValid(message.Text))
        return Refused(Codes::InvalidMessage);

    std::string allianceId;
    if (call.Flag("allianceChat")) {
        const std::optional<Membership> membership = FindMembership(call.db, call.caller.id);
        if (!membership || !message.RecipientId.empty())
            return Refused(Codes::InvalidRecipient);
        allianceId = membership->allianceId;
    } else if (!message.RecipientId.empty()) {
        const std::optional<Player> recipient = FindPlayer(call.db, message.RecipientId);
        if (!recipient || recipient->id == call.caller.id)
            return Refused(Codes::InvalidRecipient);
        if (!MayReadChat(*recipient, call.now) || HasBlocked(call.db, recipient->id, call.caller.id))
            return Refused(Codes::Unavailable);
        message.RecipientName = recipient->displayName;
    }

    if (HasJustWritten(call))
        return Refused(Codes::SlowDown);
    // Taken last, so that a message refused for another reason costs the address nothing.
    const ServerLimits& limits = call.Memory<ServerLimits>();
    if (call.Memory<RateLimiters>().chatMessagesByAddress.Take(call.clientAddress, limits.chatMessagesPerAddress,
                                                               call.now) > 0)
        return Refused(Codes::SlowDown);
    return {"", Store(call, std::move(message), allianceId, requestId)};
}

/// Removes the oldest of one channel beyond its newest `kept`, at most `most` of them. Answers how many went.
int64_t ForgetOldestOfChannel(Database& db, const std::optional<std::string>& allianceId, int64_t kept, int64_t most) {
    std::optional<int64_t> newestForgotten;
    {
        Query row = db.Select(R"sql(
            SELECT send_order FROM chat_messages INDEXED BY chat_by_channel
            WHERE recipient_id IS NULL AND alliance_id IS ?
            ORDER BY send_order DESC LIMIT 1 OFFSET ?)sql",
                              allianceId, kept);
        if (row.Next())
            newestForgotten = row.Int64(0);
    }
    if (!newestForgotten)
        return 0;
    db.Execute(R"sql(
        DELETE FROM chat_messages WHERE send_order IN (
            SELECT send_order FROM chat_messages INDEXED BY chat_by_channel
            WHERE recipient_id IS NULL AND alliance_id IS ? AND send_order <= ?
            ORDER BY send_order LIMIT ?))sql",
               allianceId, *newestForgotten, most);
    return db.Number("SELECT changes()");
}

/// Counting a channel reads as many entries of an index as it keeps, so it is done only so often while the channels
/// stay within their bounds: what comes meanwhile is bounded by the rates, and no feed reaches it anyway.
constexpr double SecondsBetweenCounts = 10;

/// Which alliances' chat the periodic work counts. Of the writing thread.
struct AllianceChatCount {
    /// So many at most in one step, so that a step costs about as much as world chat's.
    static constexpr size_t CountedAtOnce = 4;
    /// Those still to count, each once, the latest listed last.
    std::vector<std::string> toCount;
    /// The newest message whose alliance has been or is to be counted, and when they were listed.
    std::optional<int64_t> seenUpTo;
    UtcTime listedAt;
};

/// Keeps the chat of each alliance that has had messages since it was last listed (at first each alliance's) within
/// its bound, a step at a time, the latest listed first.
void ForgetOldAllianceChat(Context& context) {
    AllianceChatCount& count = context.Memory<AllianceChatCount>();
    if (!count.seenUpTo || std::abs(context.now.SecondsSince(count.listedAt)) >= SecondsBetweenCounts) {
        const int64_t newest = context.db.Number("SELECT coalesce(max(send_order), 0) FROM chat_messages");
        // Those of the messages since are found by their numbers alone.
        const std::vector<std::string> listed = !count.seenUpTo ? context.db.Texts("SELECT id FROM alliances")
                                                                : context.db.Texts(R"sql(
            SELECT DISTINCT alliance_id FROM chat_messages NOT INDEXED
            WHERE send_order > ? AND send_order <= ? AND alliance_id IS NOT NULL)sql",
                                                                                   *count.seenUpTo, newest);
        const std::set<std::string> again(listed.begin(), listed.end());
        std::erase_if(count.toCount, [&](const std::string& allianceId) { return again.contains(allianceId); });
        count.toCount.insert(count.toCount.end(), listed.begin(), listed.end());
        count.seenUpTo = newest;
        count.listedAt = context.now;
    }
    const int64_t kept = context.Memory<ServerLimits>().allianceChatMessages;
    int64_t left = RowsForgottenAtOnce;
    for (size_t counted = 0; counted < AllianceChatCount::CountedAtOnce && !count.toCount.empty() && left > 0;
         ++counted) {
        left -= ForgetOldestOfChannel(context.db, count.toCount.back(), kept, left);
        // One that used up the step may have more, and is counted again.
        if (left > 0)
            count.toCount.pop_back();
    }
}

} // namespace

bool FitsWorldChat(const ChatMessage& message) {
    const auto fitsOrIsLeftOut = [](const std::string& version) {
        return version.empty() || protocol::ChatMessageRules::IsValid(version);
    };
    return protocol::ChatMessageRules::IsValid(message.Text) && fitsOrIsLeftOut(message.TextGerman) &&
           fitsOrIsLeftOut(message.TextEnglish);
}

bool PostToWorldChat(Context& context, ChatMessage message) {
    if (!FitsWorldChat(message))
        return false;
    Store(context, std::move(message), "", "");
    return true;
}

void ForgetOldChat(Context& context) {
    ForgetOldAllianceChat(context);
    struct Progress {
        /// Of world chat when it last was within its bounds, and when that was.
        int64_t keptRevision = -1;
        UtcTime countedAt;
    };
    Progress& progress = context.Memory<Progress>();
    const int64_t revision = context.db.Number("SELECT revision FROM world_chat");
    if (revision == progress.keptRevision ||
        (progress.keptRevision >= 0 && std::abs(context.now.SecondsSince(progress.countedAt)) < SecondsBetweenCounts))
        return;

    if (ForgetOldestOfChannel(context.db, std::nullopt, context.Memory<ServerLimits>().worldChatMessages,
                              RowsForgottenAtOnce) == RowsForgottenAtOnce)
        return;
    progress.keptRevision = context.db.Number("SELECT revision FROM world_chat");
    progress.countedAt = context.now;
}

Answer GetChat(Call& call) {
    const std::optional<Membership> membership = FindMembership(call.db, call.caller.id);
    protocol::ChatFeed feed;
    feed.Blocked = LoadBlocked(call.db, call.caller.id);
    feed.HasAlliance = membership.has_value();
    if (!MayReadChat(call.caller, call.now))
        return feed;

    feed.Private = LoadPrivateMessages(call.db, call.caller.id);
    if (membership)
        feed.Alliance = LoadChannel(call.db, call.caller.id, membership->allianceId);

    const std::shared_ptr<const WorldChatCache::Copy> shared = LoadSharedWorldChat(call);
    const auto wroteThere = [&](const protocol::ChatPlayer& player) {
        return shared->senderIds.contains(player.PlayerId);
    };
    if (std::none_of(feed.Blocked.begin(), feed.Blocked.end(), wroteThere))
        return FeedWithSharedWorld{shared->messages, feed.Alliance, feed.Private, feed.Blocked, feed.HasAlliance};

    std::optional<std::vector<ChatMessage>> world =
        LoadWorldPastBlocked(call.db, *LoadWorldOrder(call, shared->revision, false), feed.Blocked);
    if (!world) {
        world = LoadChannel(call.db, call.caller.id, std::nullopt);
        LoadWorldOrder(call, shared->revision, true);
    }
    feed.World = std::move(*world);
    return feed;
}

Answer FindChatPlayer(Call& call) {
    const std::optional<Player> player = FindPlayerByName(call.db, core::Trim(call.Text("displayName")));
    if (!player)
        return Answer::Null();
    return protocol::ChatPlayer{player->id, player->displayName};
}

Answer SendChatMessage(Call& call) {
    const std::string requestId = call.Text("requestId");
    CheckNotBlank("request id", requestId);
    CheckLength("request id", requestId, MaxRequestIdLength);

    const std::vector<ChatMessage> sentBefore = ReadMessages(call.db.Select(
        "SELECT * FROM chat_messages WHERE sender_id = ? AND request_id = ?", call.caller.id, requestId));
    if (!sentBefore.empty())
        return ChatSendResponse{"", sentBefore.front()};
    return SendNewMessage(call, requestId);
}

Answer SetChatBlocked(Call& call) {
    const std::string otherId = call.Text("playerId");
    // What the other sent privately, at most as many as chat keeps of one sender to one recipient.
    const auto hide = [&](bool hidden) {
        call.db.Execute(
            "UPDATE chat_messages INDEXED BY chat_by_sender SET hidden = ? WHERE sender_id = ? AND recipient_id = ?",
            hidden, otherId, call.caller.id);
    };
    if (!call.Flag("blocked")) {
        call.db.Execute("DELETE FROM chat_blocks WHERE player_id = ? AND blocked_id = ?", call.caller.id, otherId);
        hide(false);
        return Answer::Null();
    }

    if (otherId == call.caller.id || !FindPlayer(call.db, otherId))
        RefuseArgument("This player cannot be blocked.");
    call.db.Execute("INSERT INTO chat_blocks VALUES (?, ?) ON CONFLICT DO NOTHING", call.caller.id, otherId);
    if (call.db.Number("SELECT count(*) FROM chat_blocks WHERE player_id = ?", call.caller.id) >
        protocol::MaxBlockedPlayers)
        Refuse(fmt::format("At most {} players can be blocked.", protocol::MaxBlockedPlayers));
    hide(true);
    return Answer::Null();
}

} // namespace zentara::server
