#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentara::server {

/// Where a stream of WebSocket frames stands: in which frame, and how far into it.
class FrameCursor {
public:
    struct Frame {
        uint8_t first = 0;
        bool masked = false;
        uint64_t length = 0;
        uint8_t mask[4] = {};
    };

    /// Moves over the bytes. For each frame whose header is complete, `began(frame)` is called; for each piece of
    /// payload, `payload(frame, offset, bytes)`, with the offset of the piece in its frame's payload; for each frame
    /// whose payload is complete, `ended(frame)`.
    template <class Began, class Payload, class Ended>
    void Advance(std::string_view bytes, Began&& began, Payload&& payload, Ended&& ended);

    bool AtFrameStart() const { return header_.empty() && left_ == 0; }
    const Frame& Current() const { return frame_; }
    /// Of the current frame's payload: how much has been passed.
    uint64_t Offset() const { return frame_.length - left_; }

private:
    bool TakeHeader();

    std::string header_;
    Frame frame_;
    uint64_t left_ = 0;
};

/// Whether text that arrives in pieces is UTF-8 so far, and whether it ends where a character ends.
class Utf8Pieces {
public:
    /// False once the text so far cannot begin valid UTF-8.
    bool Take(std::string_view piece);
    bool AtCharacterEnd() const { return unfinished_.empty(); }
    void Reset() { unfinished_.clear(); }

private:
    /// The bytes of the last character, while it is incomplete.
    std::string unfinished_;
};

/// Answers a client's close frame with the code that the WebSocket protocol asks for, where the WebSocket library
/// would answer another: it echoes the codes a close frame may carry, answers any other with 1002 (protocol error) and
/// a reason that is not UTF-8 with 1007. It watches the bytes both ways and rewrites the code of the close frame sent
/// back. Once a frame arrives that the library fails the connection for, its own answer stands, and so does its
/// answer to an unmasked close.
class CloseAnswer {
public:
    static constexpr uint16_t ProtocolError = 1002;
    static constexpr uint16_t InvalidText = 1007;

    /// Whether a close frame may carry the code.
    static bool MayCarry(uint16_t code);
    /// The code to answer a close frame's payload with, or none where the library's own answer stands.
    static std::optional<uint16_t> AnswerTo(std::string_view payload);

    /// Bytes as they arrive from the client.
    void Heard(std::string_view bytes);
    /// Bytes that are about to go out, from where the last ones sent ended: those to send in their place, as many or
    /// fewer, or none to send them as they are.
    std::optional<std::string> Rewrite(std::string_view bytes);
    /// As many bytes as went out, as they were before any rewriting.
    void Sent(std::string_view bytes);

private:
    /// An answer that stands as the library gives it.
    static constexpr uint16_t LibraryAnswers = 0;

    /// Whether the library fails the connection for a frame with this header, given the frames before.
    bool Rejects(const FrameCursor::Frame& frame);

    FrameCursor heard_;
    /// A frame has come that the library fails the connection for: what follows it is never read.
    bool rejected_ = false;
    /// Between the frames of a message sent in pieces.
    bool inMessage_ = false;
    bool inText_ = false;
    Utf8Pieces text_;
    FrameCursor sent_;
    std::string closePayload_;
    std::optional<uint16_t> answer_;
    /// What is left to send of the rewritten answer.
    std::string pending_;
};

} // namespace zentara::server
