#include "protocol/Relay.h"

#include "core/Text.h"

#include <bit>
#include <cstring>
#include <limits>

namespace zentara::protocol {
namespace {

static_assert(std::endian::native == std::endian::little, "Counts and units are copied as they lie in memory.");

using UnitCount = uint32_t;

constexpr size_t SenderOffset = 1;
constexpr size_t SenderAndNameLengthBytes = 2;

void AppendBytes(std::string& frame, const void* bytes, size_t count) {
    frame.append(static_cast<const char*>(bytes), count);
}

std::optional<std::string> ReadText(std::string_view bytes) {
    UnitCount count = 0;
    if (bytes.size() < sizeof count || bytes.size() > MaximumMessageBytes)
        return std::nullopt;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    if (bytes.size() != uint64_t{count} * sizeof(char16_t))
        return std::nullopt;

    std::u16string units(count, u'\0');
    std::memcpy(units.data(), bytes.data(), bytes.size());
    return core::ToUtf8(units);
}

} // namespace

std::string WriteFrame(FrameKind kind, std::string_view body) {
    std::string frame(1, static_cast<char>(kind));
    frame += body;
    return frame;
}

Frame ReadFrame(std::string_view bytes) {
    if (bytes.empty())
        return {};
    return {static_cast<FrameKind>(bytes.front()), bytes.substr(1)};
}

std::optional<std::string> WriteMessageFrame(std::string_view name, std::string_view text) {
    const std::u16string units = core::ToUtf16(text);
    const size_t unitBytes = units.size() * sizeof(char16_t);
    if (name.size() > std::numeric_limits<uint8_t>::max() || sizeof(UnitCount) + unitBytes > MaximumMessageBytes)
        return std::nullopt;

    const auto count = static_cast<UnitCount>(units.size());
    std::string frame = WriteFrame(FrameKind::Message);
    frame += static_cast<char>(HostClientId);
    frame += static_cast<char>(name.size());
    frame += name;
    AppendBytes(frame, &count, sizeof count);
    AppendBytes(frame, units.data(), unitBytes);
    return frame;
}

bool StampSender(std::string& frame, ClientId sender) {
    if (frame.size() <= SenderOffset)
        return false;
    frame[SenderOffset] = static_cast<char>(sender);
    return true;
}

std::optional<PeerMessage> ReadPeerMessage(std::string_view body) {
    if (body.size() < SenderAndNameLengthBytes)
        return std::nullopt;
    const ClientId sender = static_cast<uint8_t>(body[0]);
    const size_t nameLength = static_cast<uint8_t>(body[1]);
    body.remove_prefix(SenderAndNameLengthBytes);
    if (body.size() < nameLength)
        return std::nullopt;

    std::optional<std::string> text = ReadText(body.substr(nameLength));
    if (!text)
        return std::nullopt;
    return PeerMessage{sender, std::string(body.substr(0, nameLength)), std::move(*text)};
}

} // namespace zentara::protocol
