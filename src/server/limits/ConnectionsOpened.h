#pragma once

#include "server/limits/RateLimiter.h"
#include "server/limits/ServerLimits.h"

#include <string>

namespace zentara::server {

/// The connections that each client address opened lately, as a rate: one past it is to be closed before anything of
/// it is read. Safe to use from any thread.
class ConnectionsOpened {
public:
    explicit ConnectionsOpened(const Rate& perAddress) : perAddress_(perAddress) {}

    /// Counts a new connection of the address; false if the address has opened too many lately.
    [[nodiscard]] bool Admit(const std::string& address);

private:
    const Rate perAddress_;
    RateLimiter openings_;
};

} // namespace zentara::server
