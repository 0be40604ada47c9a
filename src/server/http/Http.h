#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zentara::protocol {
class RemoteCallError;
}

namespace zentara::server {

/// What the server looks at of a complete HTTP request.
struct HttpRequest {
    std::string method;
    std::string path;
    std::string bearerToken;
    std::string body;
    /// The client's network: its IPv4 address, or the first half of its IPv6 address.
    std::string clientAddress;
    /// Counts the body against the memory budget for as long as a copy of the request, and with it the body, lives.
    std::shared_ptr<void> bodyHeld;
};

struct HttpResponse {
    static constexpr int Ok = 200;
    static constexpr int Unauthorized = 401;

    int status = Ok;
    std::string body;
    const char* contentType = "application/json";
    /// Sent as Retry-After when above 0.
    int retryAfterSeconds = 0;
};

/// Sends the response to a request. Called once, from any thread, now or later.
using Responder = std::function<void(HttpResponse)>;

/// The failure as JSON, under the HTTP status that fits its reason.
HttpResponse FailureResponse(const protocol::RemoteCallError& error);
/// The refusal of a request that could not be taken as it came, as an invalid argument under its own status.
HttpResponse InvalidRequestResponse(int status, const std::string& message);

} // namespace zentara::server
