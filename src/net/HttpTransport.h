#pragma once

#include "core/LocalizedFailure.h"
#include "core/Task.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace zentara::net {

class WebSocket;

struct HttpRequest {
    std::string url;
    /// With a JSON body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::string bearerToken;
    /// Long enough for a slow network, short enough that a stalled server locks no popup.
    double timeoutSeconds = 15;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// Where a redirect points. It is never followed unasked.
    std::string redirectUrl;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// No response arrived: for the network library's own words, or for the game's in both languages.
class TransportError : public std::runtime_error, public core::LocalizedFailure {
public:
    explicit TransportError(const std::string& words)
        : std::runtime_error(words), core::LocalizedFailure(core::TextPair::Untranslated(words)) {}
    explicit TransportError(core::TextPair message)
        : std::runtime_error(message.english), core::LocalizedFailure(std::move(message)) {}
    /// For a common cause in the game's words: the log gets the network library's words after them.
    TransportError(core::TextPair message, const std::string& libraryWords)
        : std::runtime_error(message.english + " (" + libraryWords + ")"), core::LocalizedFailure(std::move(message)) {}
};

/// Why nothing is sent to an address that is neither https nor on this machine.
inline core::TextPair SecureAddressRequired() {
    return {"Die Adresse muss HTTPS verwenden oder auf diesen Rechner zeigen.",
            "The address must use HTTPS or name this machine."};
}

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Never blocks. The task gives the response, whatever its status, or fails with TransportError.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;

    /// Starts to connect to an http or https address. A failure shows as a closed socket.
    virtual std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url, const std::string& bearerToken) = 0;
};

} // namespace zentara::net
