/*
 * Reads a handler's typed arguments and ends refused calls by an exception, which Dispatcher::Run
 * turns into the response. The typed getters share Record, which checks for presence before it
 * converts.
 */
#include "server/Call.h"

namespace zentara::server {

void Refuse(const std::string& message) {
    throw protocol::RemoteCallError(protocol::FailureReason::ScriptError, message);
}

void RefuseArgument(const std::string& message) {
    throw protocol::RemoteCallError(protocol::FailureReason::InvalidArgument, message);
}

void RefuseAccess(const std::string& message) {
    throw protocol::RemoteCallError(protocol::FailureReason::Unauthorized, message);
}

// Only a view is kept, so the parsed document must outlive the call.
Call::Call(Context context, Player player, core::JsonView arguments)
    : Context(std::move(context)), caller(std::move(player)), arguments_(arguments) {}

bool Call::Has(std::string_view key) const {
    const std::optional<core::JsonView> value = arguments_.Member(key);
    // Given {"n": 0}, "n" is present; given {"n": null}, it is not.
    return value && !value->IsNull();
}

std::string Call::Text(std::string_view key) const {
    return Record<std::string>(key);
}

int32_t Call::Int(std::string_view key) const {
    return Record<int32_t>(key);
}

int64_t Call::Int64(std::string_view key) const {
    return Record<int64_t>(key);
}

bool Call::Flag(std::string_view key) const {
    return Record<bool>(key);
}

std::vector<std::string> Call::TextList(std::string_view key) const {
    return Record<std::vector<std::string>>(key);
}

void Call::RequireArgument(std::string_view key) const {
    // Null stops here too, so it is reported as missing and never reaches the conversion in
    // Record.
    if (!Has(key))
        RefuseArgument("Missing argument: " + std::string(key));
}

} // namespace zentara::server
