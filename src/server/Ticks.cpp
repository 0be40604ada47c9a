#include "server/Ticks.h"

#include "server/BrowserSignIn.h"
#include "server/Logins.h"

namespace zentara::server {
namespace {

constexpr Tick Ticks[] = {
    {"browser sign-ins", ForgetExpiredBrowserSignIns},
    {"failed sign-ins", ForgetOldSignInFailures},
};

} // namespace

std::span<const Tick> TickTable() {
    return Ticks;
}

} // namespace zentara::server
