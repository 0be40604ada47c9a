/*
 * Sends each remote call as one POST and turns what goes wrong into errors for the caller. UrlOf
 * builds the address, Post sends the body with the session token and hands back the raw answer,
 * and the header's templates parse that into the result type. An answer that does not parse ends
 * in ThrowUnreadable.
 */
#include "net/RemoteFunctions.h"

#include "net/CertificateRefusal.h"
#include "net/HttpTransport.h"

#include <fmt/core.h>

namespace zentara::net {
namespace {

using protocol::FailureReason;
using protocol::RemoteCallError;

RemoteCallError FailureOf(const HttpResponse& response) {
    const auto failure = core::TryFromJson<protocol::FailureData>(response.body);
    // A body that does not parse, or has no message, falls through: a proxy's HTML page with
    // status 502 becomes "The server is unavailable (HTTP 502)."
    if (failure && !failure->Message.empty())
        return {failure->Reason, failure->Message, failure->Code};
    // Not our server's words: a proxy in front of it, or some other site.
    return {FailureReason::ServiceUnavailable,
            core::TextPair::Format("Der Server ist nicht verfügbar (HTTP {}).", "The server is unavailable (HTTP {}).",
                                   response.status)};
}

} // namespace

RemoteFunctions::RemoteFunctions(HttpTransport& transport, std::string serverUrl)
    : transport_(transport), serverUrl_(std::move(serverUrl)) {
    // Removes every slash at the end, since paths appended later bring their own.
    while (serverUrl_.ends_with('/'))
        serverUrl_.pop_back();
}

std::string RemoteFunctions::UrlOf(std::string_view module, std::string_view function) const {
    return fmt::format("{}{}{}/{}", serverUrl_, protocol::ApiPrefix, module, function);
}

Task<std::string> RemoteFunctions::Post(std::string url, std::string body) {
    // The token is copied into the request, so a later SetSessionToken does not affect a call
    // already sent.
    const Task<HttpResponse> sent =
        transport_.Send({.url = std::move(url), .body = std::move(body), .bearerToken = sessionToken_});
    try {
        HttpResponse response = co_await sent;
        // Everything outside 200 to 299 fails, redirects included.
        if (!response.IsSuccess())
            throw FailureOf(response);
        co_return std::move(response.body);
    } catch (const CertificateRefused& refusal) {
        throw UntrustedServerError(refusal);
    } catch (const TransportError& error) {
        // The player's message takes the transport's text in both languages; the last argument
        // takes what(), which may also hold the network library's words.
        throw RemoteCallError(FailureReason::NoInternetConnection, core::Prefixed(UnreachablePrefix, error.Message()),
                              0, std::string(UnreachablePrefix.english) + error.what());
    }
}

void RemoteFunctions::ThrowUnreadable(const core::JsonError& error) {
    const core::TextPair unreadable{"Die Antwort des Servers lässt sich nicht lesen.",
                                    "The server's answer cannot be read."};
    // The parser's detail goes only into the last text, not into the message in two languages.
    throw RemoteCallError(FailureReason::Unknown, unreadable, 0,
                          fmt::format("{} ({})", unreadable.english, error.what()));
}

} // namespace zentara::net
