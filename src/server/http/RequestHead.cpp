#include "server/http/RequestHead.h"

#include "core/Text.h"
#include "protocol/RemoteCall.h"

#include <algorithm>
#include <string>

namespace zentara::server {
namespace {

constexpr int BadRequest = 400;
constexpr int TargetTooLong = 414;
constexpr int HeadTooLarge = 431;
constexpr int CodingNotImplemented = 501;
constexpr unsigned FirstVersionWithCodings = 11;
constexpr std::string_view Chunked = "chunked";
constexpr const char* TargetTooLongMessage = "The request's target is too long.";

/// The codings of all Transfer-Encoding fields, as one list in the order they were applied; empty elements are
/// allowed by the list syntax and mean nothing.
std::vector<std::string> CodingsOf(const std::vector<std::string_view>& fields) {
    std::vector<std::string> codings;
    for (const std::string_view field : fields) {
        for (const std::string& element : core::Split(field, ',')) {
            std::string coding = core::Trim(element);
            if (!coding.empty())
                codings.push_back(std::move(coding));
        }
    }
    return codings;
}

std::optional<HttpResponse> RefusalOfFraming(const RequestHead& head) {
    if (head.transferEncodings.empty())
        return std::nullopt;
    // Either framing alone may be what a proxy in front has gone by.
    if (head.hasContentLength)
        return InvalidRequestResponse(BadRequest, "The request has both a length and a transfer coding.");
    if (head.version < FirstVersionWithCodings)
        return InvalidRequestResponse(BadRequest, "The request's version has no transfer codings.");
    const std::vector<std::string> codings = CodingsOf(head.transferEncodings);
    const auto isChunked = [](const std::string& coding) { return core::EqualsIgnoreCase(coding, Chunked); };
    const auto firstChunked = std::find_if(codings.begin(), codings.end(), isChunked);
    if (codings.empty() || (firstChunked != codings.end() && std::next(firstChunked) != codings.end()))
        return InvalidRequestResponse(BadRequest, "The request's body does not end with a chunked coding.");
    if (firstChunked == codings.end() || codings.size() > 1)
        return InvalidRequestResponse(CodingNotImplemented, "The request's transfer coding is not supported.");
    return std::nullopt;
}

HttpResponse OversizedResponse(size_t targetBytes, const HeadLimits& limits) {
    if (targetBytes > limits.targetBytes)
        return InvalidRequestResponse(TargetTooLong, TargetTooLongMessage);
    return InvalidRequestResponse(HeadTooLarge, "The request's head is too large.");
}

} // namespace

std::optional<HttpResponse> RefusalOf(const RequestHead& head, const HeadLimits& limits) {
    if (head.target.size() > limits.targetBytes || head.bytes > limits.headBytes)
        return OversizedResponse(head.target.size(), limits);
    return RefusalOfFraming(head);
}

HttpResponse RefusalOfOversizedHead(std::string_view target, std::string_view received, const HeadLimits& limits) {
    if (!target.empty())
        return OversizedResponse(target.size(), limits);
    // The request line alone has outgrown the head: a target that has not ended yet is what grew.
    const std::string_view line = received.substr(0, received.find_first_of("\r\n"));
    const size_t start = line.find(' ');
    if (start == line.npos)
        return OversizedResponse(0, limits);
    const size_t end = line.find(' ', start + 1);
    if (end == line.npos)
        return InvalidRequestResponse(TargetTooLong, TargetTooLongMessage);
    return OversizedResponse(end - start - 1, limits);
}

} // namespace zentara::server
