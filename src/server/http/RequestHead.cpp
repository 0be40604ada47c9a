#include "server/http/RequestHead.h"

#include "core/Text.h"
#include "protocol/RemoteCall.h"

#include <algorithm>

namespace zentara::server {
namespace {

constexpr int BadRequest = 400;
constexpr int TargetTooLong = 414;
constexpr int HeadTooLarge = 431;
constexpr int CodingNotImplemented = 501;
constexpr unsigned FirstVersionWithCodings = 11;
constexpr unsigned FirstVersionWithHost = 11;
constexpr unsigned FirstVersionWithContinue = 11;
constexpr std::string_view Continue = "100-continue";
constexpr std::string_view Chunked = "chunked";
constexpr const char* NotChunkedLastMessage = "The request's body does not end with a chunked coding.";
constexpr const char* TargetTooLongMessage = "The request's target is too long.";

/// Only spaces and tabs surround a list's elements: anything else belongs to the element, which then names no coding.
std::string_view WithoutSpaceAround(std::string_view element) {
    constexpr std::string_view Space = " \t";
    const size_t first = element.find_first_not_of(Space);
    if (first == element.npos)
        return {};
    return element.substr(first, element.find_last_not_of(Space) - first + 1);
}

/// The elements of all fields of one name that holds a list, such as the codings of the Transfer-Encoding fields in
/// the order they were applied; empty elements are allowed by the list syntax and mean nothing.
std::vector<std::string_view> ElementsOf(const std::vector<std::string_view>& fields) {
    std::vector<std::string_view> codings;
    for (std::string_view rest : fields) {
        for (;;) {
            const size_t comma = rest.find(',');
            if (const std::string_view coding = WithoutSpaceAround(rest.substr(0, comma)); !coding.empty())
                codings.push_back(coding);
            if (comma == rest.npos)
                break;
            rest.remove_prefix(comma + 1);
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
    const std::vector<std::string_view> codings = ElementsOf(head.transferEncodings);
    const auto isChunked = [](std::string_view coding) { return core::EqualsIgnoreCase(coding, Chunked); };
    const auto firstChunked = std::find_if(codings.begin(), codings.end(), isChunked);
    // Chunked once and last, or the body has no end but the connection's.
    if (codings.empty() || (firstChunked != codings.end() && firstChunked != codings.end() - 1))
        return InvalidRequestResponse(BadRequest, NotChunkedLastMessage);
    // The server decodes no coding but chunked.
    if (firstChunked == codings.end() || codings.size() > 1)
        return InvalidRequestResponse(CodingNotImplemented, "The request's transfer coding is not supported.");
    // Should the parser ever read the list otherwise, its framing is the one that counts.
    if (!head.readAsChunked)
        return InvalidRequestResponse(BadRequest, NotChunkedLastMessage);
    return std::nullopt;
}

/// A request that names no host, or two, may be meant for another server than the one that a proxy in front took it
/// for.
std::optional<HttpResponse> RefusalOfHost(const RequestHead& head) {
    if (head.hostFields > 1)
        return InvalidRequestResponse(BadRequest, "The request names more than one host.");
    if (head.hostFields == 0 && head.version >= FirstVersionWithHost)
        return InvalidRequestResponse(BadRequest, "The request names no host.");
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
    if (std::optional<HttpResponse> refusal = RefusalOfFraming(head))
        return refusal;
    return RefusalOfHost(head);
}

std::string_view OriginFormOf(std::string_view target) {
    constexpr std::string_view SchemeEnd = "://";
    constexpr std::string_view Schemes[] = {"http", "https"};
    const size_t schemeEnd = target.find(SchemeEnd);
    if (schemeEnd == target.npos || target.starts_with('/'))
        return target;
    const std::string_view scheme = target.substr(0, schemeEnd);
    if (std::none_of(std::begin(Schemes), std::end(Schemes),
                     [&](std::string_view known) { return core::EqualsIgnoreCase(scheme, known); }))
        return target;
    const std::string_view afterScheme = target.substr(schemeEnd + SchemeEnd.size());
    const size_t pathStart = afterScheme.find_first_of("/?");
    // An authority alone stands for the root.
    if (pathStart == afterScheme.npos || afterScheme[pathStart] == '?')
        return "/";
    return afterScheme.substr(pathStart);
}

bool ExpectsContinue(unsigned version, const std::vector<std::string_view>& expectations) {
    const std::vector<std::string_view> elements = ElementsOf(expectations);
    return version >= FirstVersionWithContinue &&
           std::any_of(elements.begin(), elements.end(),
                       [](std::string_view expectation) { return core::EqualsIgnoreCase(expectation, Continue); });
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
