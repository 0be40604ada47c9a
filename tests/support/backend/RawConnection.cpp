#include "support/backend/RawConnection.h"

#include "core/Json.h"
#include "protocol/SignIn.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fmt/core.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace zentara::support {

RawConnection::RawConnection(const std::string& url, const std::string& from, int receiveBufferBytes)
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    ::inet_pton(AF_INET, from.c_str(), &own.sin_addr);
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Before connecting, or the window it offers is already settled.
    if (receiveBufferBytes > 0)
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        throw std::runtime_error("Cannot connect to " + url);
    }
}

RawConnection::~RawConnection() {
    ::close(socket_);
}

void RawConnection::Send(std::string_view bytes) const {
    if (::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("The server closed the connection.");
}

std::string RawConnection::ReceiveResponse() {
    constexpr std::string_view EndOfHead = "\r\n\r\n";
    constexpr std::string_view LengthField = "Content-Length: ";
    while (received_.find(EndOfHead) == received_.npos) {
        if (!ReceiveMore())
            return received_;
    }
    const size_t lengthAt = received_.find(LengthField);
    const size_t bodyLength =
        lengthAt == received_.npos ? 0 : std::atoi(received_.c_str() + lengthAt + LengthField.size());
    const size_t length = received_.find(EndOfHead) + EndOfHead.size() + bodyLength;
    while (received_.size() < length && ReceiveMore()) {
    }
    std::string response = received_.substr(0, length);
    received_.erase(0, length);
    return response;
}

std::string RawConnection::ReceiveHead() {
    constexpr std::string_view EndOfHead = "\r\n\r\n";
    while (received_.find(EndOfHead) == received_.npos) {
        if (!ReceiveMore())
            return std::exchange(received_, {});
    }
    const size_t length = received_.find(EndOfHead) + EndOfHead.size();
    std::string head = received_.substr(0, length);
    received_.erase(0, length);
    return head;
}

std::string RawConnection::Receive(size_t count) {
    while (received_.size() < count && ReceiveMore()) {
    }
    std::string bytes = received_.substr(0, count);
    received_.erase(0, bytes.size());
    return bytes;
}

void RawConnection::Shutdown() const {
    ::shutdown(socket_, SHUT_RDWR);
}

bool RawConnection::IsClosed() {
    char chunk[4096];
    ssize_t count = 0;
    while ((count = ::recv(socket_, chunk, sizeof chunk, 0)) > 0)
        received_.append(chunk, count);
    return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
}

bool RawConnection::HasSentSomething() const {
    pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
    return !received_.empty() || ::poll(&ready, 1, 0) > 0;
}

bool RawConnection::ReceiveMore() {
    char chunk[64 * 1024];
    const ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
    if (count > 0)
        received_.append(chunk, count);
    return count > 0;
}

std::string RawCall(std::string_view function, std::string_view body, std::string_view token) {
    return fmt::format("POST /v1/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\nContent-Length: "
                       "{}\r\n\r\n{}",
                       function, token, body.size(), body);
}

std::string RawReply::Token() const {
    const auto answer = core::TryFromJson<protocol::SignInResponse>(body);
    return answer ? answer->SessionToken : "";
}

RawReply ReadReply(const std::string& response) {
    const size_t bodyAt = response.find("\r\n\r\n");
    if (response.size() < 12 || bodyAt == response.npos)
        return {};
    return {std::stoi(response.substr(9, 3)), response.substr(0, bodyAt), response.substr(bodyAt + 4)};
}

RawReply CallOn(RawConnection& connection, std::string_view function, std::string_view body, std::string_view token) {
    connection.Send(RawCall(function, body, token));
    return ReadReply(connection.ReceiveResponse());
}

protocol::SignInResponse SignInAnonymouslyFrom(const std::string& url, const std::string& from) {
    RawConnection connection(url, from);
    const RawReply reply = CallOn(connection, "Authentication/SignInAnonymously");
    const auto answer = core::TryFromJson<protocol::SignInResponse>(reply.body);
    if (!answer)
        throw std::runtime_error("Cannot sign in: " + reply.head + reply.body);
    return *answer;
}

} // namespace zentara::support
