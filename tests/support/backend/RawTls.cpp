#include "support/backend/RawTls.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace zentara::support {
namespace {

constexpr int PatienceSeconds = 5;

struct ContextFree {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SslFree {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using Context = std::unique_ptr<SSL_CTX, ContextFree>;
using Ssl = std::unique_ptr<SSL, SslFree>;

Context ClientContext() {
    Context context(SSL_CTX_new(TLS_client_method()));
    if (!context)
        throw std::runtime_error("Cannot make a TLS context.");
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    return context;
}

int ConnectFrom(const std::string& url, const std::string& from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    ::inet_pton(AF_INET, from.c_str(), &own.sin_addr);
    const timeval patience{.tv_sec = PatienceSeconds, .tv_usec = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        throw std::runtime_error("Cannot connect to " + url);
    }
    return socket;
}

} // namespace

const std::string& CannedClientHello() {
    static const std::string hello = [] {
        const Context context = ClientContext();
        const Ssl ssl(SSL_new(context.get()));
        BIO* const input = BIO_new(BIO_s_mem());
        BIO* const output = BIO_new(BIO_s_mem());
        SSL_set_bio(ssl.get(), input, output);
        SSL_set_tlsext_host_name(ssl.get(), "127.0.0.1");
        // Waits for the server's answer, which never comes: what it wrote meanwhile is the hello.
        SSL_connect(ssl.get());
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(output, &bytes);
        return std::string(bytes, static_cast<size_t>(size));
    }();
    return hello;
}

struct RawTlsConnection::Session {
    Context context = ClientContext();
    Ssl ssl;
};

RawTlsConnection::RawTlsConnection(const std::string& url, const std::string& from)
    : socket_(ConnectFrom(url, from)), session_(std::make_unique<Session>()) {
    session_->ssl.reset(SSL_new(session_->context.get()));
    SSL_set_fd(session_->ssl.get(), socket_);
    if (SSL_connect(session_->ssl.get()) != 1) {
        ERR_clear_error();
        ::close(socket_);
        throw std::runtime_error("The TLS handshake with " + url + " failed.");
    }
}

RawTlsConnection::~RawTlsConnection() {
    session_.reset();
    ::close(socket_);
}

RawReply RawTlsConnection::Call(std::string_view function, std::string_view body, std::string_view token) {
    const std::string call = RawCall(function, body, token);
    if (SSL_write(session_->ssl.get(), call.data(), static_cast<int>(call.size())) != static_cast<int>(call.size()))
        throw std::runtime_error("The server closed the connection.");
    constexpr std::string_view EndOfHead = "\r\n\r\n";
    constexpr std::string_view LengthField = "Content-Length: ";
    std::string received;
    char chunk[16 * 1024];
    const auto whole = [&] {
        const size_t headEnd = received.find(EndOfHead);
        if (headEnd == received.npos)
            return false;
        const size_t lengthAt = received.find(LengthField);
        const size_t bodyLength =
            lengthAt == received.npos ? 0 : std::atoi(received.c_str() + lengthAt + LengthField.size());
        return received.size() >= headEnd + EndOfHead.size() + bodyLength;
    };
    while (!whole()) {
        const int count = SSL_read(session_->ssl.get(), chunk, sizeof chunk);
        if (count <= 0)
            break;
        received.append(chunk, static_cast<size_t>(count));
    }
    return ReadReply(received);
}

} // namespace zentara::support
