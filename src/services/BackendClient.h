#pragma once

#include "core/Task.h"
#include "net/RemoteFunctions.h"

#include <string>

namespace zentara::services {

class ZentaraNimboServices;

/// Base of the clients whose every operation is the service start followed by one remote call.
/// Failures of either reach the caller unchanged.
class BackendClient {
public:
    BackendClient(ZentaraNimboServices& nimbo, net::RemoteFunctions& remote) : nimbo_(nimbo), remote_(remote) {}

protected:
    Task<> EnsureStarted();

    template <class Result>
    Task<Result> Call(std::string function, net::Arguments arguments = {}) {
        co_await EnsureStarted();
        co_return co_await remote_.Call<Result>(function, arguments);
    }

private:
    ZentaraNimboServices& nimbo_;
    net::RemoteFunctions& remote_;
};

} // namespace zentara::services
