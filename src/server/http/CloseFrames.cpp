/*
 * Follows the WebSocket frames of both directions as bytes arrive, in pieces of whatever size, and
 * swaps the code in the close frame sent back. Heard runs the client's bytes through one cursor,
 * unmasks text and close payloads, and settles either answer_ or rejected_. Rewrite acts only on a
 * settled answer_, and Sent moves a second cursor over the outgoing stream so that Rewrite can
 * tell where a frame starts. For the same outgoing bytes Rewrite has to come before Sent, since
 * Sent uses up what Rewrite offered.
 */
#include "server/http/CloseFrames.h"

#include "core/Text.h"

#include <algorithm>
#include <utility>

namespace zentara::server {
namespace {

constexpr uint8_t FinalBit = 0x80;
constexpr uint8_t ReservedBits = 0x70;
constexpr uint8_t OpcodeBits = 0x0f;
constexpr uint8_t ContinuationOpcode = 0x0;
constexpr uint8_t TextOpcode = 0x1;
constexpr uint8_t BinaryOpcode = 0x2;
constexpr uint8_t CloseOpcode = 0x8;
constexpr uint8_t PingOpcode = 0x9;
constexpr uint8_t PongOpcode = 0xa;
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
    return IsClose(frame) && frame.masked && (frame.first & FinalBit) && !(frame.first & ReservedBits) &&
           frame.length <= LongestControlPayload;
}

/// Of a character whose first byte this is, or 0 for a byte that starts none.
size_t CharacterBytes(uint8_t first) {
    // The gaps are deliberate: 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only
    // begin overlong forms, and bytes above 0xf4 would pass U+10FFFF.
    if (first < 0x80)
        return 1;
    if (first >= 0xc2 && first <= 0xdf)
        return 2;
    if (first >= 0xe0 && first <= 0xef)
        return 3;
    if (first >= 0xf0 && first <= 0xf4)
        return 4;
    return 0;
}

/// Whether some bytes complete the start of a character into a valid one. Only the second byte has a range narrower
/// than 0x80 to 0xbf, and each of those ranges holds one of its ends.
bool CanBeCompleted(const std::string& start, size_t missing) {
    for (const char second : {'\x80', '\xbf'}) {
        std::string completed = start;
        // The byte under trial goes in only while the start is one byte long; a longer start
        // already has its second byte. For 0xe0 with two missing, e0 80 80 is overlong but e0 bf
        // 80 is valid, so the start may stand.
        for (size_t index = 0; index < missing; ++index)
            completed += completed.size() == 1 ? second : '\x80';
        if (core::IsValidUtf8(completed))
            return true;
    }
    return false;
}

} // namespace

template <class Began, class Payload, class Ended>
void FrameCursor::Advance(std::string_view bytes, Began&& began, Payload&& payload, Ended&& ended) {
    while (!bytes.empty()) {
        // Nothing left of a payload means between frames or inside a header. Header bytes are
        // gathered singly, so a header cut by the end of the input resumes with the next call.
        if (left_ == 0) {
            header_ += bytes.front();
            bytes.remove_prefix(1);
            if (!TakeHeader())
                continue;
            began(frame_);
            // A frame without payload never reaches the code below, so it has to end here;
            // otherwise an empty close would go unnoticed.
            if (frame_.length == 0)
                ended(frame_);
            continue;
        }
        const size_t piece = static_cast<size_t>(std::min<uint64_t>(left_, bytes.size()));
        // The offset is read before left_ shrinks, so it is that of the piece's first byte.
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
    // The bytes 81 fe 01 00 and a four-byte mask show it: the short length is 126, so two length
    // bytes follow, the header takes 8 bytes and the payload length is 256.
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

bool Utf8Pieces::Take(std::string_view piece) {
    std::string text = std::exchange(unfinished_, {});
    text += piece;
    // Where the last character begins, if it is still incomplete.
    size_t last = text.size();
    // Three bytes back is enough, as a character has at most four. After e2 82 the lead byte is
    // found at 2 back, needs 3, and both bytes wait for the next piece; once ac comes, nothing is
    // left over.
    for (size_t back = 1; back <= std::min<size_t>(3, text.size()); ++back) {
        const auto byte = static_cast<uint8_t>(text[text.size() - back]);
        if ((byte & 0xc0) == 0x80)
            continue;
        const size_t length = CharacterBytes(byte);
        if (length > back)
            last = text.size() - back;
        break;
    }
    unfinished_ = text.substr(last);
    if (!core::IsValidUtf8(std::string_view(text).substr(0, last)))
        return false;
    // What is unfinished begins with a lead byte that needs more bytes than there are, so the
    // subtraction cannot wrap.
    return unfinished_.empty() ||
           CanBeCompleted(unfinished_, CharacterBytes(static_cast<uint8_t>(unfinished_[0])) - unfinished_.size());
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
    // The code is judged before the reason, so 1005 with a malformed reason gives 1002, not 1007.
    if (!MayCarry(code))
        return ProtocolError;
    if (!core::IsValidUtf8(payload.substr(CodeBytes)))
        return InvalidText;
    return code;
}

// Changes the message state as well as judging, so it must run once for each frame header, in
// order.
bool CloseAnswer::Rejects(const FrameCursor::Frame& frame) {
    const uint8_t opcode = frame.first & OpcodeBits;
    const bool final = frame.first & FinalBit;
    if (!frame.masked || (frame.first & ReservedBits))
        return true;
    // Control frames return before inMessage_ is touched, because a ping may come between the
    // pieces of a message.
    if (opcode == CloseOpcode || opcode == PingOpcode || opcode == PongOpcode)
        return !final || frame.length > LongestControlPayload;
    if (opcode == ContinuationOpcode) {
        if (!inMessage_)
            return true;
    } else if (opcode == TextOpcode || opcode == BinaryOpcode) {
        if (inMessage_)
            return true;
        inText_ = opcode == TextOpcode;
        text_.Reset();
    } else {
        return true;
    }
    inMessage_ = !final;
    return false;
}

void CloseAnswer::Heard(std::string_view bytes) {
    // After the first close, or a frame that the library fails on, nothing more is read.
    if (rejected_ || answer_)
        return;
    heard_.Advance(
        bytes, [&](const FrameCursor::Frame& frame) { rejected_ = rejected_ || answer_ || Rejects(frame); },
        [&](const FrameCursor::Frame& frame, uint64_t offset, std::string_view piece) {
            // A continuation counts as text only while inText_ holds, which leaves out the later
            // pieces of a binary message.
            const bool ofText = inText_ && (frame.first & OpcodeBits) <= TextOpcode;
            if (rejected_ || answer_ || !(IsClose(frame) || ofText))
                return;
            std::string unmasked(piece.size(), '\0');
            // The mask repeats every four bytes from the start of the payload, not of the piece: a
            // piece at offset 6 begins with mask[2].
            for (size_t index = 0; index < piece.size(); ++index)
                unmasked[index] = static_cast<char>(piece[index] ^ frame.mask[(offset + index) % 4]);
            if (IsClose(frame))
                closePayload_ += unmasked;
            else if (!text_.Take(unmasked))
                rejected_ = true;
        },
        [&](const FrameCursor::Frame& frame) {
            if (rejected_ || answer_)
                return;
            const uint8_t opcode = frame.first & OpcodeBits;
            // An empty payload stores 0, which still stops further reading but makes Rewrite leave
            // the bytes alone. No real answer can be 0.
            if (IsSoundClose(frame))
                answer_ = AnswerTo(closePayload_).value_or(LibraryAnswers);
            else if (inText_ && opcode <= TextOpcode && (frame.first & FinalBit) && !text_.AtCharacterEnd())
                rejected_ = true;
            closePayload_.clear();
        });
}

std::optional<std::string> CloseAnswer::Rewrite(std::string_view bytes) {
    if (pending_.empty()) {
        // The close frame that goes out once the client's has come is the answer: a code and no reason.
        const bool startsAnswer = answer_ && *answer_ != LibraryAnswers && sent_.AtFrameStart() && bytes.size() >= 2 &&
                                  (static_cast<uint8_t>(bytes[0]) & OpcodeBits) == CloseOpcode &&
                                  static_cast<uint8_t>(bytes[1]) == CodeBytes;
        // The second byte must equal 2 as a whole, mask bit clear, so the frame being replaced is
        // four bytes long, just like its replacement.
        if (!startsAnswer)
            return std::nullopt;
        pending_ = {static_cast<char>(FinalBit | CloseOpcode), static_cast<char>(CodeBytes),
                    static_cast<char>(*answer_ >> 8), static_cast<char>(*answer_ & 0xff)};
    }
    // For code 1000 the answer is 88 02 03 e8. If only two bytes go out, Sent drops those and the
    // next call offers 03 e8.
    return pending_.substr(0, std::min(bytes.size(), pending_.size()));
}

void CloseAnswer::Sent(std::string_view bytes) {
    sent_.Advance(
        bytes, [](const FrameCursor::Frame&) {}, [](const FrameCursor::Frame&, uint64_t, std::string_view) {},
        [](const FrameCursor::Frame&) {});
    pending_.erase(0, std::min(bytes.size(), pending_.size()));
}

} // namespace zentara::server
