/*
 * Announces players who come online, in world chat and through a webhook, and lets administrators
 * configure, test and send such messages. Settings are loaded from the database on each call, and
 * texts are checked when they are saved or sent. A player's notice reaches the webhook after the
 * commit, where a failure is only logged. An administrator's post goes to the webhook first, and a
 * failure there fails the call. The one thing kept in memory is whether unfit templates have been
 * logged.
 */
#include "server/liveops/MessagingFunctions.h"

#include "core/Log.h"
#include "core/Text.h"
#include "protocol/Messaging.h"
#include "protocol/WebAddress.h"
#include "server/Call.h"
#include "server/TextChecks.h"
#include "server/accounts/Profiles.h"
#include "server/community/ChatFunctions.h"
#include "server/liveops/Webhook.h"

#include <fmt/format.h>

#include <utility>

namespace zentara::server {
namespace {

using protocol::ChatMessage;
using protocol::OnlineAnnouncementResultData;
namespace Statuses = protocol::OnlineAnnouncementStatuses;

// Counted for each player from the last published notice.
constexpr int SecondsBetweenNotices = 60 * 60;

// The defaults apply as long as no settings are stored: notices are off, but the templates are
// already filled in.
struct Settings {
    bool enabled = false;
    std::string webhookUrl;
    std::string templateGerman{protocol::DefaultOnlineTemplateGerman};
    std::string templateEnglish{protocol::DefaultOnlineTemplateEnglish};
    bool postToWorldChat = false;
};

// Reads one row by position, in the column order that UpdateAdminMessagingConfiguration inserts.
Settings LoadSettings(Database& db) {
    Query row = db.Select("SELECT * FROM messaging_settings");
    if (!row.Next())
        return {};
    return {row.Flag(0), row.Text(1), row.Text(2), row.Text(3), row.Flag(4)};
}

std::string RequireText(Call& call, const char* key, std::string_view what) {
    // Trimmed before the checks, so a text of spaces counts as blank and outer spaces do not use
    // up the length.
    std::string text = core::Trim(call.Text(key));
    CheckNotBlank(what, text);
    CheckLength(what, text, protocol::MaxMessagingTextLength);
    return text;
}

// The error code of its own lets a caller tell a text unfit for world chat from other invalid
// arguments.
[[noreturn]] void RefuseForWorldChat(const std::string& message) {
    throw protocol::RemoteCallError(protocol::FailureReason::InvalidArgument, message,
                                    protocol::MessagingErrors::NotForWorldChat);
}

/// What world chat shows keeps to the rules of what players write there.
std::string RequireChatText(Call& call, const char* key, std::string_view what) {
    std::string text = RequireText(call, key, what);
    if (!protocol::ChatMessageRules::IsValid(text)) {
        RefuseForWorldChat(
            fmt::format("The {} must be one line without control characters or text direction overrides.", what));
    }
    return text;
}

/// A template is checked as the notice it makes, the longest name filled in, since that is what world chat shows.
std::string RequireTemplate(Call& call, const char* key, std::string_view what) {
    std::string text = RequireChatText(call, key, what);
    if (!protocol::IsValidOnlineTemplate(text)) {
        RefuseForWorldChat(
            fmt::format("The {} may contain at most {} characters once a name of {} characters is filled in.", what,
                        protocol::MaxChatMessageLength, protocol::PlayerDisplayNameRules::MaxLength));
    }
    return text;
}

std::string RequireWebhookUrl(Call& call) {
    std::string address = core::Trim(call.Text("webhookUrl"));
    // The length is that of the trimmed address, which is also the one stored.
    CheckLength("webhook address", address, protocol::MaxWebhookUrlLength);
    if (!protocol::IsSecureOrLoopback(address))
        RefuseArgument("The webhook address must be an https address.");
    return address;
}

ChatMessage SystemMessage(const std::string& german, const std::string& english) {
    ChatMessage message;
    message.IsSystem = true;
    // The plain text is the English one, beside the two that are marked by language.
    message.Text = english;
    message.TextGerman = german;
    message.TextEnglish = english;
    return message;
}

// Unlike an administrator's system message, a notice also carries the player as its sender.
ChatMessage OnlineNotice(const Settings& settings, const Player& player) {
    const auto fillIn = [&](const std::string& text) { return protocol::FillOnlineTemplate(text, player.displayName); };
    ChatMessage notice = SystemMessage(fillIn(settings.templateGerman), fillIn(settings.templateEnglish));
    notice.SenderId = player.id;
    notice.SenderName = player.displayName;
    return notice;
}

std::string BothLanguages(const ChatMessage& message) {
    return message.TextGerman + "\n" + message.TextEnglish;
}

/// The profile tag "discord" is the player's consent to be named outside the game.
bool MayBeAnnouncedOutside(Database& db, std::string_view playerId) {
    return HasProfileTag(db, playerId, "discord");
}

// Empty for a player without a published notice, who may be announced at once. After a notice at
// 10:00 the answer is 11:00.
std::optional<UtcTime> NextNoticeAllowedAt(Database& db, std::string_view playerId) {
    Query row = db.Select("SELECT published_at FROM online_notices WHERE player_id = ?", playerId);
    return row.Next() ? std::optional(row.Time(0).AddSeconds(SecondsBetweenNotices)) : std::nullopt;
}

/// Fails the call unless the webhook takes the text, and goes on with `next` when it does.
Answer PostOutsideThen(const Settings& settings, const std::string& text, const Continuation& next) {
    if (settings.webhookUrl.empty())
        Refuse("No webhook address is stored.");
    // The work runs after this function has returned, so it holds copies of the address, the text
    // and the next step. A refusal inside it ends the call before `next` is handed on.
    return Answer::After(Work::Waiting, [address = settings.webhookUrl, text, next]() -> Continuation {
        if (const std::optional<std::string> failure = PostToWebhook(address, text))
            Refuse("The webhook post failed: " + *failure + ".");
        return next;
    });
}

/// Whether the log has said that the stored templates stay out of world chat. Once until they are saved again, as
/// every player who comes online would repeat it.
struct LeftOutTemplatesLogged {
    bool logged = false;
};

/// Templates stored before they had to fit world chat are kept, and left out of it.
bool PostsToWorldChat(Call& call, const Settings& settings, const ChatMessage& notice) {
    if (!settings.postToWorldChat)
        return false;
    if (FitsWorldChat(notice))
        return true;
    // The exchange sets the mark and answers its former value, so only the first unfit notice is
    // logged.
    if (!std::exchange(call.Memory<LeftOutTemplatesLogged>().logged, true)) {
        Log::Warning("[MESSAGING] The online notice breaks the rules of chat messages; it stays out of world chat "
                     "until its templates are saved again.");
    }
    return false;
}

} // namespace

// The checks run from the settings to the player to the places to post, and the hour comes last. A
// player who can be announced nowhere is therefore told that notices are disabled, not to wait,
// and uses up no hour.
Answer ReportPlayerOnline(Call& call) {
    const Settings settings = LoadSettings(call.db);
    if (!settings.enabled || call.caller.displayName.empty() || call.caller.IsBanned(call.now))
        return OnlineAnnouncementResultData{false, std::nullopt, std::string(Statuses::Disabled)};
    // Made before the places are chosen, because whether world chat takes it depends on the text
    // with the name filled in.
    const ChatMessage notice = OnlineNotice(settings, call.caller);
    const bool postOutside = !settings.webhookUrl.empty() && MayBeAnnouncedOutside(call.db, call.caller.id);
    const bool postInside = PostsToWorldChat(call, settings, notice);
    if (!postOutside && !postInside)
        return OnlineAnnouncementResultData{false, std::nullopt, std::string(Statuses::Disabled)};

    const std::optional<UtcTime> allowedAt = NextNoticeAllowedAt(call.db, call.caller.id);
    // The hour's end is already free: after a notice at 10:00, a call at 10:59:59 is refused and
    // one at 11:00 passes.
    if (allowedAt && call.now < *allowedAt)
        return OnlineAnnouncementResultData{false, allowedAt, std::string(Statuses::Cooldown)};

    // Replaces the time of the player's previous notice. The hour starts here, even if the webhook
    // post fails later.
    call.db.Execute("REPLACE INTO online_notices VALUES (?, ?)", call.caller.id, call.now);
    if (postInside)
        PostToWorldChat(call, notice);
    if (postOutside) {
        // Runs once the call's changes are stored, so the web request does not hold them up. The
        // locals are gone by then, hence the copies.
        call.AfterCommit([address = settings.webhookUrl, text = BothLanguages(notice)] {
            if (const std::optional<std::string> failure = PostToWebhook(address, text))
                Log::Warning("[MESSAGING] The webhook post failed: {}.", *failure);
        });
    }
    // Answered before the webhook has been tried, so it does not promise that the post arrived.
    return OnlineAnnouncementResultData{true, std::nullopt, std::string(Statuses::Published)};
}

// Tells only whether a webhook address is stored, and keeps the address itself out of the answer.
Answer GetAdminMessagingConfiguration(Call& call) {
    const Settings settings = LoadSettings(call.db);
    return protocol::OnlineMessagingAdminData{.Enabled = settings.enabled,
                                              .WebhookConfigured = !settings.webhookUrl.empty(),
                                              .MessageTemplateGerman = settings.templateGerman,
                                              .MessageTemplateEnglish = settings.templateEnglish,
                                              .PostToWorldChat = settings.postToWorldChat};
}

// Without the replace flag the stored webhook address is carried over, since the administrator is
// never shown it and could not send it back. It has to be read before the delete below. Every
// field is checked before anything is changed, so a refused call leaves the old settings.
Answer UpdateAdminMessagingConfiguration(Call& call) {
    const Settings settings{.enabled = call.Flag("enabled"),
                            .webhookUrl = call.Flag("replaceWebhook") ? RequireWebhookUrl(call)
                                                                      : LoadSettings(call.db).webhookUrl,
                            .templateGerman = RequireTemplate(call, "messageTemplateGerman", "German template"),
                            .templateEnglish = RequireTemplate(call, "messageTemplateEnglish", "English template"),
                            .postToWorldChat = call.Flag("postToWorldChat")};
    // Delete and insert keep the table at one row, which LoadSettings counts on.
    call.db.Execute("DELETE FROM messaging_settings");
    call.db.Execute("INSERT INTO messaging_settings VALUES (?, ?, ?, ?, ?)", settings.enabled, settings.webhookUrl,
                    settings.templateGerman, settings.templateEnglish, settings.postToWorldChat);
    // New templates get their own warning if they do not fit.
    call.Memory<LeftOutTemplatesLogged>().logged = false;
    return GetAdminMessagingConfiguration(call);
}

// Uses the stored settings and the caller's own name. It works while notices are disabled, asks
// for neither the hour nor the profile tag, and leaves world chat alone.
Answer TestAdminMessaging(Call& call) {
    const Settings settings = LoadSettings(call.db);
    return PostOutsideThen(settings, "[TEST]\n" + BothLanguages(OnlineNotice(settings, call.caller)),
                           [](Call&) { return Answer::Null(); });
}

Answer SendAdminMessagingSystemMessage(Call& call) {
    const std::string german = RequireChatText(call, "messageGerman", "German message");
    const std::string english = RequireChatText(call, "messageEnglish", "English message");
    const ChatMessage message = SystemMessage(german, english);
    // Takes the call as a parameter instead of capturing it, because after a webhook post it runs
    // later, as the continuation, with the call it is given then.
    const auto postInGame = [message](Call& current) {
        if (!PostToWorldChat(current, message))
            RefuseForWorldChat("The system message does not fit world chat.");
        return Answer::Null();
    };

    // The webhook goes first, so that sending again after its failure does not double the line in world chat.
    if (call.Flag("postToDiscord"))
        return PostOutsideThen(LoadSettings(call.db), BothLanguages(message), postInGame);
    // Without the webhook, world chat gets the message within this call.
    return postInGame(call);
}

} // namespace zentara::server
