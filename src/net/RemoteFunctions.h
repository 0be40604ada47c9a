#pragma once

#include "core/Json.h"
#include "core/Task.h"
#include "protocol/RemoteCall.h"

#include <string>
#include <string_view>

namespace zentara::net {

class HttpTransport;

/// How the message of a call that reached no server begins; the transport's words follow.
inline constexpr Bilingual UnreachablePrefix{"Der Server ist nicht erreichbar: ", "The server cannot be reached: "};

/// The named arguments of a call: Arguments().With("pageIndex", 2).
using Arguments = core::JsonObject;

/// Calls the functions of one server, as whoever is signed in. No retry, no cache: one call, one request.
class RemoteFunctions {
public:
    RemoteFunctions(HttpTransport& transport, std::string serverUrl);

    /// Without a slash at the end.
    const std::string& ServerUrl() const { return serverUrl_; }

    /// Empty for nobody.
    const std::string& SessionToken() const { return sessionToken_; }
    void SetSessionToken(std::string token) { sessionToken_ = std::move(token); }

    /// Calls a function of the backend. A null answer gives a default `Result`; `void` drops the answer.
    /// Every failure is a protocol::RemoteCallError.
    template <class Result = void>
    Task<Result> Call(std::string_view function, const Arguments& arguments = Arguments()) {
        return CallModule<Result>(protocol::Modules::Backend, function, arguments);
    }

    template <class Result = void>
    Task<Result> CallModule(std::string_view module, std::string_view function,
                            const Arguments& arguments = Arguments()) {
        return Read<Result>(Post(UrlOf(module, function), arguments.Text()));
    }

private:
    std::string UrlOf(std::string_view module, std::string_view function) const;
    Task<std::string> Post(std::string url, std::string body);
    [[noreturn]] static void ThrowUnreadable(const core::JsonError& error);

    template <class Result>
    static Task<Result> Read(Task<std::string> answer) {
        const std::string json = co_await answer;
        if constexpr (!std::is_void_v<Result>) {
            try {
                co_return core::FromJson<Result>(json);
            } catch (const core::JsonError& error) {
                ThrowUnreadable(error);
            }
        }
    }

    HttpTransport& transport_;
    std::string serverUrl_;
    std::string sessionToken_;
};

} // namespace zentara::net
