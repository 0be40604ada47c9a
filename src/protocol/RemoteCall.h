#pragma once

#include "core/LocalizedFailure.h"
#include "core/Record.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zentara::protocol {

/// A remote function is reached by a POST to `ApiPrefix` + module + "/" + name.
inline constexpr std::string_view ApiPrefix = "/v1/";

namespace Modules {
inline constexpr std::string_view Authentication = "Authentication";
inline constexpr std::string_view CloudStore = "CloudStore";
inline constexpr std::string_view Leaderboards = "Leaderboards";
inline constexpr std::string_view Backend = "ZentaraBackend";
} // namespace Modules

enum class FailureReason : int32_t {
    Unknown = 0,
    NoInternetConnection = 1,
    ProjectIdMissing = 2,
    PlayerIdMissing = 3,
    AccessTokenMissing = 4,
    InvalidArgument = 5,
    Unauthorized = 6,
    /// There is no such function. A missing target is never reported this way.
    NotFound = 7,
    TooManyRequests = 8,
    ServiceUnavailable = 9,
    /// The function itself refused, or broke.
    ScriptError = 10,
    SubscriptionError = 11,
};

/// The body of every answer whose HTTP status is not 200.
struct FailureData {
    FailureReason Reason = FailureReason::Unknown;
    int32_t Code = 0;
    std::string Message;
};
ZENTARA_RECORD(FailureData, Reason, Code, Message)

/// A failed remote call. The server throws it to refuse, and the client throws it again with the same content. One
/// that the client makes itself, when no answer of the server says why, has its message in both languages.
class RemoteCallError : public std::runtime_error, public core::LocalizedFailure {
public:
    RemoteCallError(FailureReason reason, const std::string& message, int32_t code = 0)
        : std::runtime_error(message), core::LocalizedFailure(core::TextPair::Untranslated(message)), reason_(reason),
          code_(code) {}
    RemoteCallError(FailureReason reason, core::TextPair message, int32_t code = 0)
        : std::runtime_error(message.english), core::LocalizedFailure(std::move(message)), reason_(reason),
          code_(code) {}
    /// For a message in the game's words whose cause a library gave in its own, which go to the log.
    RemoteCallError(FailureReason reason, core::TextPair message, int32_t code, const std::string& logWords)
        : std::runtime_error(logWords), core::LocalizedFailure(std::move(message)), reason_(reason), code_(code) {}

    FailureReason Reason() const { return reason_; }
    /// A finer cause for the few failures that clients tell apart, else 0.
    int32_t Code() const { return code_; }

private:
    FailureReason reason_;
    int32_t code_;
};

} // namespace zentara::protocol
