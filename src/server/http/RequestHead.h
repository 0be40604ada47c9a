#pragma once

#include "server/http/Http.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace zentara::server {

/// How large a request's head may be: request line and fields together, and its target alone.
struct HeadLimits {
    size_t headBytes = 8 * 1024;
    size_t targetBytes = 8 * 1024;
};

/// What of a request's head decides where its body ends and whether the server can serve it.
struct RequestHead {
    /// 10 for HTTP/1.0, 11 for HTTP/1.1.
    unsigned version = 11;
    /// Of its request line and fields, with the empty line that ends them.
    size_t bytes = 0;
    std::string_view target;
    /// The values of its Transfer-Encoding fields, in their order.
    std::vector<std::string_view> transferEncodings;
    bool hasContentLength = false;
    /// Whether the parser takes the body as chunked.
    bool readAsChunked = false;
    /// How many Host fields it has: an HTTP/1.1 request names its host once, an HTTP/1.0 one at most once.
    size_t hostFields = 0;
};

/// The refusal of a head or target that is too long, of a head whose body cannot be told apart for sure from what
/// follows it, or of one that names no host or more than one; none for a sound head. Only a final chunked coding, or a
/// length alone, frames a body. After a refusal the connection must close, since what comes next on it may be read as a
/// request by one party and as a body by another.
std::optional<HttpResponse> RefusalOf(const RequestHead& head, const HeadLimits& limits);

/// The part of a target that the server goes by: the path and query. A target in absolute form, as a client talking
/// to a proxy sends it, loses its scheme and authority; one in origin form stays as it is.
std::string_view OriginFormOf(std::string_view target);

/// Whether a head with this version and these values of its Expect fields waits for a 100 (Continue) before it sends
/// its body. An HTTP/1.0 client knows no such answer.
bool ExpectsContinue(unsigned version, const std::vector<std::string_view>& expectations);

/// The refusal of a head that grew past its limit before it ended: the target's length decides whether the target or
/// the head is to blame. `target` is empty while the request line has not ended; `received`, what has arrived of the
/// head and is not in `target`, then begins with that line.
HttpResponse RefusalOfOversizedHead(std::string_view target, std::string_view received, const HeadLimits& limits);

} // namespace zentara::server
