#pragma once

#include "net/HttpTransport.h"
#include "protocol/RemoteCall.h"

#include <string>
#include <string_view>

namespace zentara::net {

/// The words for a server that was reached but whose certificate failed a check, followed by the TLS library's own
/// words for that check: the same for a request, a remote call and a relay connection, in the log and on the screen.
core::TextPair CertificateRefusalMessage(std::string_view check);

/// A request that was not sent, since the server's certificate failed a check.
class CertificateRefused : public TransportError {
public:
    explicit CertificateRefused(std::string check)
        : TransportError(CertificateRefusalMessage(check)), check_(std::move(check)) {}

    /// The TLS library's words for the check that failed, such as "self-signed certificate".
    const std::string& Check() const { return check_; }

private:
    std::string check_;
};

/// A remote call to a server whose certificate failed a check. Where callers tell reasons apart it counts as a server
/// out of reach: nothing about the call itself was wrong.
class UntrustedServerError : public protocol::RemoteCallError {
public:
    explicit UntrustedServerError(const CertificateRefused& refusal)
        : protocol::RemoteCallError(protocol::FailureReason::NoInternetConnection, refusal.Message()),
          check_(refusal.Check()) {}

    const std::string& Check() const { return check_; }

private:
    std::string check_;
};

} // namespace zentara::net
