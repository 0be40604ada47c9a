/*
 * Posts a text as JSON to a webhook address with libcurl and reports why it failed, if it did. The
 * call blocks until the answer or the time limit.
 */
#include "server/liveops/Webhook.h"

#include "core/Json.h"
#include "core/Record.h"
#include "protocol/WebAddress.h"

#include <curl/curl.h>

#include <memory>
#include <vector>

namespace zentara::server {
namespace {

/// Shorter than the game's limit on a call, so that an administrator sees the real cause.
constexpr long TimeLimitSeconds = 10;

// An empty list tells Discord to ping nobody, even if a player's name contains a mention such as
// @everyone.
struct AllowedMentions {
    std::vector<std::string> parse;
};
ZENTARA_RECORD(AllowedMentions, parse)

struct WebhookPost {
    // The member names become the JSON keys, so they keep Discord's spelling.
    std::string content;
    AllowedMentions allowed_mentions;
};
ZENTARA_RECORD(WebhookPost, content, allowed_mentions)

size_t DiscardAnswer(char*, size_t size, size_t count, void*) {
    // Any other number would make curl fail the transfer.
    return size * count;
}

} // namespace

// Empty means success. A failure is a phrase without a full stop, as callers put it into their own
// sentence.
std::optional<std::string> PostToWebhook(const std::string& address, const std::string& text) {
    const std::string body = core::ToJson(WebhookPost{text, {}});
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request)
        return "no request could be made";

    curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(request.get(), CURLOPT_HTTPHEADER, headers.get());
    // Curl does not copy the body, so it must outlive the request.
    curl_easy_setopt(request.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(request.get(), CURLOPT_USERAGENT, "zentara-server");
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, DiscardAnswer);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TimeLimitSeconds);
    // Keeps curl's timeouts from using signals, which are unsafe with several threads.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    if (protocol::IsLoopback(address))
        curl_easy_setopt(request.get(), CURLOPT_PROXY, "");

    if (const CURLcode result = curl_easy_perform(request.get()); result != CURLE_OK)
        return curl_easy_strerror(result);

    // Curl counts an HTTP error as a finished transfer, so the status is checked separately: 204
    // passes, 404 fails.
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    const bool accepted = status >= 200 && status < 300;
    return accepted ? std::nullopt : std::optional("HTTP status " + std::to_string(status));
}

} // namespace zentara::server
