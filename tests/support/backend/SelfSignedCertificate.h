#pragma once

#include "server/http/HttpServer.h"
#include "support/core/TempFolder.h"

namespace zentara::support {

/// A certificate for 127.0.0.1 that it signs itself, with its key, made fresh in a folder of its own: a server that
/// listens with it speaks TLS, and a transport that trusts only the system's authorities refuses it.
class SelfSignedCertificate {
public:
    /// Of the key: an elliptic curve's (P-256), or RSA's (2048 bits), whose handshakes cost the server more.
    enum class Key { Ecdsa, Rsa };

    explicit SelfSignedCertificate(Key key = Key::Ecdsa);

    core::Path CertificateFile() const { return folder_ / "cert.pem"; }
    core::Path KeyFile() const { return folder_ / "key.pem"; }
    /// Where a test server listens with it.
    server::ListenOptions Listen() const;

private:
    TempFolder folder_;
};

} // namespace zentara::support
