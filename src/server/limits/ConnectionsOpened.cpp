/*
 * Admits a connection when Take, given the address's rate, returns zero.
 */
#include "server/limits/ConnectionsOpened.h"

namespace zentara::server {

bool ConnectionsOpened::Admit(const std::string& address) {
    return openings_.Take(address, perAddress_, UtcTime::SystemNow()) == 0;
}

} // namespace zentara::server
