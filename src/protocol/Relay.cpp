/*
 * Encodes the relay's frames into byte strings and decodes them again. On the way out,
 * WriteMessageFrame starts with WriteFrame, adds the header and lets AppendUnits turn the UTF-8
 * text into UTF-16 units; StampSender can then replace the sender in the finished bytes. On the
 * way in, ReadFrame splits off the kind, and ReadPeerMessage takes the rest apart with
 * ReadMessageName and ReadText. Malformed or oversized input gives an empty optional or false.
 * ReadFrame and ReadMessageName return views into the caller's bytes, which must outlive them.
 */
#include "protocol/Relay.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace zentara::protocol {
namespace {

static_assert(std::endian::native == std::endian::little, "Counts and units are copied as they lie in memory.");

using UnitCount = uint32_t;

// Counted from the start of a whole frame, past the kind byte. SenderAndNameLengthBytes is counted
// in the body instead, where the sender is byte 0.
constexpr size_t SenderOffset = 1;
constexpr size_t SenderAndNameLengthBytes = 2;
constexpr int UnitsPerPiece = 2048;

constexpr char16_t FirstNonAscii = 0x80;

// `index` counts units, not bytes, and must be in range. The copy is needed because a name of odd
// or even length comes first, so a unit may lie at an odd address.
char16_t UnitAt(std::string_view units, size_t index) {
    char16_t unit = 0;
    std::memcpy(&unit, units.data() + index * sizeof unit, sizeof unit);
    return unit;
}

void AppendBytes(std::string& frame, const void* bytes, size_t count) {
    frame.append(static_cast<const char*>(bytes), count);
}

// Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the cast.
bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < FirstNonAscii;
}

// Every byte of a character beyond ASCII is beyond it too, so the text falls apart into runs of whole characters.
void AppendUnits(std::string& frame, std::string_view text) {
    // Each pass takes one ASCII run, perhaps empty, and then at most one piece of the run after
    // it. "aéb" takes two passes: 61 00 and E9 00 in the first, 62 00 in the second.
    while (!text.empty()) {
        // Runs of ASCII, nearly all of any JSON text, become units one byte each.
        const size_t ascii = std::ranges::find_if_not(text, IsAscii) - text.begin();
        const size_t start = frame.size();
        frame.resize(start + ascii * sizeof(char16_t));
        for (size_t at = 0; at < ascii; ++at) {
            const auto unit = static_cast<char16_t>(text[at]);
            std::memcpy(frame.data() + start + at * sizeof unit, &unit, sizeof unit);
        }
        text.remove_prefix(ascii);

        const std::string_view others = text.substr(0, std::ranges::find_if(text, IsAscii) - text.begin());
        const std::string_view piece = others.substr(0, core::ByteOffset(others, UnitsPerPiece));
        const std::u16string units = core::ToUtf16(piece);
        AppendBytes(frame, units.data(), units.size() * sizeof(char16_t));
        // Only the converted piece is dropped. What remains of a longer run opens the next pass,
        // whose ASCII run is then empty.
        text.remove_prefix(piece.size());
    }
}

// Takes the count and the units with nothing after them: "Hi" is a count of 2 and 4 bytes of
// units, 8 bytes in all. The size limit includes the count, as it does in WriteMessageFrame.
std::optional<std::string> ReadText(std::string_view bytes) {
    UnitCount count = 0;
    if (bytes.size() < sizeof count || bytes.size() > MaximumMessageBytes)
        return std::nullopt;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    // Multiplied in 64 bits, so that a count of 2^31 cannot wrap to 0 bytes where size_t has 32
    // bits and so match an empty rest.
    if (bytes.size() != uint64_t{count} * sizeof(char16_t))
        return std::nullopt;

    std::string text;
    // The count has been checked against the real size by now, so a false one cannot cause a huge
    // reservation. One byte per unit is enough for ASCII; other text makes the string grow.
    text.reserve(count);
    // The loop has no step of its own: each pass moves `index` past an ASCII run and the run after
    // it, of which at least one is not empty.
    for (size_t index = 0; index < count;) {
        // Runs of ASCII, nearly all of any JSON text, are written straight into place.
        size_t end = index;
        while (end < count && UnitAt(bytes, end) < FirstNonAscii)
            ++end;
        const size_t start = text.size();
        text.resize(start + end - index);
        for (size_t at = index; at < end; ++at)
            text[start + at - index] = static_cast<char>(UnitAt(bytes, at));
        // What lies between them is converted as a whole, so that no pair of surrogates is split.
        index = end;
        while (end < count && UnitAt(bytes, end) >= FirstNonAscii)
            ++end;
        if (end > index) {
            std::u16string units(end - index, u'\0');
            std::memcpy(units.data(), bytes.data() + index * sizeof(char16_t), units.size() * sizeof(char16_t));
            text += core::ToUtf8(units);
        }
        index = end;
    }
    return text;
}

} // namespace

std::string WriteFrame(FrameKind kind, std::string_view body) {
    std::string frame(1, static_cast<char>(kind));
    frame += body;
    return frame;
}

// Empty input gives a zero kind, which is none of the named ones, and an empty body.
Frame ReadFrame(std::string_view bytes) {
    if (bytes.empty())
        return {};
    return {static_cast<FrameKind>(bytes.front()), bytes.substr(1)};
}

// A state is a quarter of a megabyte, so the frame is made at its final size and the text is converted in pieces.
std::optional<std::string> WriteMessageFrame(std::string_view name, std::string_view text) {
    const auto count = static_cast<UnitCount>(core::Utf16Length(text));
    // The four bytes of the count are part of the limit, which leaves room for (2,097,152 - 4) / 2
    // = 1,048,574 units.
    const size_t textBytes = sizeof count + size_t{count} * sizeof(char16_t);
    if (name.size() > std::numeric_limits<uint8_t>::max() || textBytes > MaximumMessageBytes)
        return std::nullopt;

    std::string frame = WriteFrame(FrameKind::Message);
    // The kind byte is already in the frame. A name of 1 byte with the text "Hi" makes 1 + 2 + 1 +
    // 8 = 12 bytes.
    frame.reserve(frame.size() + SenderAndNameLengthBytes + name.size() + textBytes);
    // Holds the place of the sender, so that StampSender can overwrite it without moving anything.
    frame += static_cast<char>(HostClientId);
    frame += static_cast<char>(name.size());
    frame += name;
    AppendBytes(frame, &count, sizeof count);
    AppendUnits(frame, text);
    return frame;
}

bool StampSender(std::string& frame, ClientId sender) {
    if (frame.size() <= SenderOffset)
        return false;
    frame[SenderOffset] = static_cast<char>(sender);
    return true;
}

std::optional<std::string_view> ReadMessageName(std::string_view body) {
    if (body.size() < SenderAndNameLengthBytes)
        return std::nullopt;
    // Read as unsigned, since a length from 128 to 255 would otherwise turn negative where char is
    // signed.
    const size_t nameLength = static_cast<uint8_t>(body[1]);
    body.remove_prefix(SenderAndNameLengthBytes);
    if (body.size() < nameLength)
        return std::nullopt;
    return body.substr(0, nameLength);
}

std::optional<PeerMessage> ReadPeerMessage(std::string_view body) {
    const std::optional<std::string_view> name = ReadMessageName(body);
    if (!name)
        return std::nullopt;
    // ReadMessageName has shown that the body reaches at least to the end of the name, so this
    // offset is never past its end.
    std::optional<std::string> text = ReadText(body.substr(SenderAndNameLengthBytes + name->size()));
    if (!text)
        return std::nullopt;
    return PeerMessage{static_cast<uint8_t>(body[0]), std::string(*name), std::move(*text)};
}

namespace {

// LeftMatchRefusal writes these words and LeftMatchRefusalSeconds looks for them, so they are part
// of the protocol: a side with other wording no longer finds the seconds.
constexpr std::string_view LeftMatchRefusalStart =
    "You left a match found for you before it began. You may search again in ";
constexpr std::string_view LeftMatchRefusalEnd = " seconds.";

} // namespace

std::string LeftMatchRefusal(int seconds) {
    return std::string(LeftMatchRefusalStart) + std::to_string(seconds) + std::string(LeftMatchRefusalEnd);
}

std::optional<int> LeftMatchRefusalSeconds(std::string_view reason) {
    if (!reason.starts_with(LeftMatchRefusalStart) || !reason.ends_with(LeftMatchRefusalEnd))
        return std::nullopt;
    reason.remove_prefix(LeftMatchRefusalStart.size());
    reason.remove_suffix(LeftMatchRefusalEnd.size());
    return core::ParseInt(reason);
}

} // namespace zentara::protocol
