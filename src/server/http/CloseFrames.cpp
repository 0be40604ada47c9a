#include "server/http/CloseFrames.h"

#include "core/Text.h"

#include <algorithm>

namespace zentara::server {
namespace {

constexpr uint8_t FinalBit = 0x80;
constexpr uint8_t ReservedBits = 0x70;
constexpr uint8_t OpcodeBits = 0x0f;
constexpr uint8_t CloseOpcode = 0x8;
constexpr uint8_t MaskBit = 0x80;
constexpr uint8_t LengthBits = 0x7f;
constexpr uint8_t SixteenBitLength = 126;
constexpr uint8_t SixtyFourBitLength = 127;
/// Of any control frame.
constexpr uint64_t LongestControlPayload = 125;
constexpr size_t CodeBytes = 2;

bool IsClose(const FrameCursor::Frame& frame) {
    return (frame.first & OpcodeBits) == CloseOpcode;
}

/// A close frame that the library reads as one; anything else it fails on its own terms.
bool IsSoundClose(const FrameCursor::Frame& frame) {
    return IsClose(frame) && (frame.first & FinalBit) && !(frame.first & ReservedBits) &&
           frame.length <= LongestControlPayload;
}

} // namespace

template <class Payload, class Ended>
void FrameCursor::Advance(std::string_view bytes, Payload&& payload, Ended&& ended) {
    while (!bytes.empty()) {
        if (left_ == 0) {
            header_ += bytes.front();
            bytes.remove_prefix(1);
            if (TakeHeader() && frame_.length == 0)
                ended(frame_);
            continue;
        }
        const size_t piece = static_cast<size_t>(std::min<uint64_t>(left_, bytes.size()));
        payload(frame_, Offset(), bytes.substr(0, piece));
        bytes.remove_prefix(piece);
        left_ -= piece;
        if (left_ == 0)
            ended(frame_);
    }
}

bool FrameCursor::TakeHeader() {
    if (header_.size() < 2)
        return false;
    const auto byte = [&](size_t index) { return static_cast<uint8_t>(header_[index]); };
    const uint8_t shortLength = byte(1) & LengthBits;
    const size_t lengthBytes = shortLength == SixteenBitLength ? 2 : shortLength == SixtyFourBitLength ? 8 : 0;
    const bool masked = byte(1) & MaskBit;
    const size_t size = 2 + lengthBytes + (masked ? 4 : 0);
    if (header_.size() < size)
        return false;
    frame_ = Frame{byte(0), masked, shortLength};
    if (lengthBytes > 0) {
        frame_.length = 0;
        for (size_t index = 0; index < lengthBytes; ++index)
            frame_.length = frame_.length << 8 | byte(2 + index);
    }
    if (masked)
        std::copy_n(header_.begin() + static_cast<std::ptrdiff_t>(2 + lengthBytes), 4, frame_.mask);
    left_ = frame_.length;
    header_.clear();
    return true;
}

bool CloseAnswer::MayCarry(uint16_t code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

std::optional<uint16_t> CloseAnswer::AnswerTo(std::string_view payload) {
    if (payload.empty())
        return std::nullopt;
    if (payload.size() < CodeBytes)
        return ProtocolError;
    const auto code = static_cast<uint16_t>(static_cast<uint8_t>(payload[0]) << 8 | static_cast<uint8_t>(payload[1]));
    if (!MayCarry(code))
        return ProtocolError;
    if (!core::IsValidUtf8(payload.substr(CodeBytes)))
        return InvalidText;
    return code;
}

void CloseAnswer::Heard(std::string_view bytes) {
    heard_.Advance(
        bytes,
        [&](const FrameCursor::Frame& frame, uint64_t offset, std::string_view piece) {
            if (!IsSoundClose(frame) || answer_)
                return;
            for (size_t index = 0; index < piece.size(); ++index)
                closePayload_ += static_cast<char>(piece[index] ^ frame.mask[(offset + index) % 4]);
        },
        [&](const FrameCursor::Frame& frame) {
            // Only the first close counts: the library answers no other.
            if (IsSoundClose(frame) && !answer_)
                answer_ = AnswerTo(closePayload_).value_or(LibraryAnswers);
            closePayload_.clear();
        });
}

std::optional<std::string> CloseAnswer::Rewrite(std::string_view bytes) {
    if (pending_.empty()) {
        // The close frame that goes out once the client's has come is the answer: a code and no reason.
        const bool startsAnswer = answer_ && *answer_ != LibraryAnswers && sent_.AtFrameStart() && bytes.size() >= 2 &&
                                  (static_cast<uint8_t>(bytes[0]) & OpcodeBits) == CloseOpcode &&
                                  static_cast<uint8_t>(bytes[1]) == CodeBytes;
        if (!startsAnswer)
            return std::nullopt;
        pending_ = {static_cast<char>(FinalBit | CloseOpcode), static_cast<char>(CodeBytes),
                    static_cast<char>(*answer_ >> 8), static_cast<char>(*answer_ & 0xff)};
    }
    return pending_.substr(0, std::min(bytes.size(), pending_.size()));
}

void CloseAnswer::Sent(std::string_view bytes) {
    sent_.Advance(
        bytes, [](const FrameCursor::Frame&, uint64_t, std::string_view) {}, [](const FrameCursor::Frame&) {});
    pending_.erase(0, std::min(bytes.size(), pending_.size()));
}

} // namespace zentara::server
