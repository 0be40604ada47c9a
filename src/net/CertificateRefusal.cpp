/*
 * Builds the German and English message for a failed certificate check, with the library's words
 * unchanged in both.
 */
#include "net/CertificateRefusal.h"

#include <fmt/core.h>

namespace zentara::net {

core::TextPair CertificateRefusalMessage(std::string_view check) {
    return core::TextPair::Format("Das Zertifikat des Servers lässt sich nicht bestätigen: {}",
                                  "The server's certificate cannot be verified: {}", check);
}

} // namespace zentara::net
