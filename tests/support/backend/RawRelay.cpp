#include "support/backend/RawRelay.h"

#include "core/Json.h"

#include <fmt/format.h>

namespace zentara::support {
namespace {

constexpr char BinaryOpcode = 0x2;
constexpr char CloseOpcode = 0x8;

} // namespace

std::string SessionRequestFrame(protocol::SessionRequestKind kind, const std::string& target) {
    return protocol::WriteFrame(protocol::FrameKind::Request, core::ToJson(protocol::SessionRequest{kind, target}));
}

std::string RelayUpgradeRequest(std::string_view token, std::string_view fields) {
    return fmt::format("GET /v1/relay HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                       "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Sec-WebSocket-Version: 13\r\nAuthorization: Bearer {}\r\n{}\r\n",
                       token, fields);
}

RawRelay::RawRelay(const std::string& url, const std::string& from, const std::string& token, std::string_view early,
                   int receiveBufferBytes, std::string_view fields)
    : connection(url, from, receiveBufferBytes) {
    connection.Send(RelayUpgradeRequest(token, fields) + (early.empty() ? "" : Masked(early)));
    head = connection.ReceiveHead();
    upgraded = head.starts_with("HTTP/1.1 101 ");
}

std::string RawRelay::FrameOf(char first, std::string_view payload, bool masked) {
    std::string frame{first};
    frame.reserve(payload.size() + 14);
    const char maskBit = masked ? '\x80' : '\0';
    if (payload.size() < 126) {
        frame += static_cast<char>(maskBit | static_cast<char>(payload.size()));
    } else if (payload.size() > 0xffff) {
        frame += static_cast<char>(maskBit | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += static_cast<char>((payload.size() >> shift) & 0xff);
    } else {
        frame += static_cast<char>(maskBit | 126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    }
    const char mask[4] = {0x1b, 0x2c, 0x3d, 0x4e};
    if (!masked)
        return frame + std::string(payload);
    frame.append(mask, 4);
    for (size_t index = 0; index < payload.size(); ++index)
        frame += static_cast<char>(payload[index] ^ mask[index % 4]);
    return frame;
}

std::string RawRelay::Next() {
    for (;;) {
        const std::string start = connection.Receive(2);
        if (start.size() < 2)
            return "";
        size_t length = static_cast<unsigned char>(start[1]) & 0x7f;
        if (length >= 126) {
            const std::string extended = connection.Receive(length == 126 ? 2 : 8);
            length = 0;
            for (const char byte : extended)
                length = length << 8 | static_cast<unsigned char>(byte);
        }
        std::string payload = connection.Receive(length);
        const int opcode = start[0] & 0x0f;
        if (opcode == CloseOpcode) {
            closeCode = payload.size() < 2
                            ? 0
                            : static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
            return "";
        }
        if (opcode == BinaryOpcode)
            return payload;
    }
}

std::pair<protocol::FrameKind, std::string> RawRelay::NextFrame() {
    const std::string message = Next();
    if (message.empty())
        return {protocol::FrameKind{}, ""};
    const protocol::Frame frame = protocol::ReadFrame(message);
    return {frame.kind, std::string(frame.body)};
}

} // namespace zentara::support
