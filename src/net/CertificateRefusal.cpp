#include "net/CertificateRefusal.h"

#include <fmt/core.h>

namespace zentara::net {

std::string CertificateRefusalMessage(std::string_view check) {
    return fmt::format("The server's certificate cannot be verified: {}", check);
}

} // namespace zentara::net
