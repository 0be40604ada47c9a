#include "support/backend/SelfSignedCertificate.h"

#include <cstdlib>
#include <fmt/core.h>
#include <stdexcept>

namespace zentara::support {

SelfSignedCertificate::SelfSignedCertificate(Key key) {
    const std::string_view newKey = key == Key::Rsa ? "rsa:2048" : "ec -pkeyopt ec_paramgen_curve:P-256";
    const std::string make =
        fmt::format("cd '{}' && openssl req -x509 -newkey {} -nodes -subj /CN=test"
                    " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null",
                    folder_.Path().string(), newKey);
    if (std::system(make.c_str()) != 0)
        throw std::runtime_error("openssl could not make a certificate.");
}

server::ListenOptions SelfSignedCertificate::Listen() const {
    return {.tlsCertificateFile = CertificateFile(), .tlsKeyFile = KeyFile()};
}

} // namespace zentara::support
