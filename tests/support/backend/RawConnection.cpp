#include "support/backend/RawConnection.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace zentara::support {

RawConnection::RawConnection(const std::string& url) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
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
    const size_t bodyLength = std::atoi(received_.c_str() + received_.find(LengthField) + LengthField.size());
    const size_t length = received_.find(EndOfHead) + EndOfHead.size() + bodyLength;
    while (received_.size() < length && ReceiveMore()) {
    }
    std::string response = received_.substr(0, length);
    received_.erase(0, length);
    return response;
}

bool RawConnection::ReceiveMore() {
    char chunk[64 * 1024];
    const ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
    if (count > 0)
        received_.append(chunk, count);
    return count > 0;
}

std::string RawCall(std::string_view function, std::string_view body, std::string_view token) {
    return fmt::format("POST /v1/{} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", function,
                       token, body.size(), body);
}

} // namespace zentara::support
