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
};

/// The refusal of a head or target that is too long, or of a head whose body cannot be told apart for sure from what
/// follows it; none for a sound head. Only a final chunked coding, or a length alone, frames a body. After a refusal
/// the connection must close, since what comes next on it may be read as a request by one party and as a body by
/// another.
std::optional<HttpResponse> RefusalOf(const RequestHead& head, const HeadLimits& limits);

/// The refusal of a head that grew past its limit before it ended: the target's length decides whether the target or
/// the head is to blame. `target` is empty while the request line has not ended; `received`, what has arrived of the
/// head and is not in `target`, then begins with that line.
HttpResponse RefusalOfOversizedHead(std::string_view target, std::string_view received, const HeadLimits& limits);

} // namespace zentara::server
