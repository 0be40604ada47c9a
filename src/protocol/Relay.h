#pragma once

#include "core/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What game and relay say to each other over their WebSocket. A frame is one binary message; its first byte is its
// kind.
namespace zentara::protocol {

inline constexpr std::string_view RelayPath = "/v1/relay";
inline constexpr std::string_view QuickMatchQueue = "Zentara-QuickMatch";
/// The one peer message that the relay understands: its sender gives up the match.
inline constexpr std::string_view ForfeitMessage = "Zentara.Forfeit.v1";

/// The text of a peer message, encoded.
inline constexpr size_t MaximumMessageBytes = 2'097'152;
/// A whole frame.
inline constexpr size_t MaximumTransportPayloadBytes = 2'098'176;

/// The close codes with which the relay sheds a connection to spare itself: its memory for clients is full, or what it
/// sent was left unread. Dialling again at once would only be closed again.
inline constexpr uint16_t ShortOfMemoryCloseCode = 1013;
inline constexpr uint16_t LeftUnreadCloseCode = 1008;

constexpr bool IsShedding(uint16_t closeCode) {
    return closeCode == ShortOfMemoryCloseCode || closeCode == LeftUnreadCloseCode;
}

/// A player's seat in a session.
using ClientId = int;
inline constexpr ClientId HostClientId = 0;
inline constexpr ClientId GuestClientId = 1;

constexpr ClientId OtherClient(ClientId client) {
    return client == HostClientId ? GuestClientId : HostClientId;
}

enum class FrameKind : char {
    /// The game's first frame: a SessionRequest.
    Request = 'R',
    /// From the relay: the SessionData, on admission and whenever it changes.
    Session = 'S',
    /// The relay's last frame, with the reason: there is no point in dialling again.
    Refusal = 'X',
    /// A PeerMessage.
    Message = 'M',
    /// The game's last frame: it gives up its seat.
    Leave = 'L',
    /// Either side answers a Ping with a Pong of the same body.
    Ping = 'P',
    Pong = 'O',
};

struct Frame {
    /// Not necessarily one of the named kinds.
    FrameKind kind{};
    std::string_view body;
};

std::string WriteFrame(FrameKind kind, std::string_view body = {});
Frame ReadFrame(std::string_view bytes);

enum class SessionRequestKind : int32_t { Create = 0, Join = 1, Matchmake = 2, Resume = 3 };

struct SessionRequest {
    SessionRequestKind Kind = SessionRequestKind::Create;
    /// The code to join, the queue to wait in or the id of the session to resume.
    std::string Target;
};
ZENTARA_RECORD(SessionRequest, Kind, Target)

struct SessionPlayer {
    std::string Id;
    bool IsAdministrator = false;
    bool IsConnected = false;
    bool HasLeft = false;
};
ZENTARA_RECORD(SessionPlayer, Id, IsAdministrator, IsConnected, HasLeft)

struct SessionData {
    std::string Id;
    std::string Code;
    /// The receiver's seat.
    ClientId LocalClientId = HostClientId;
    /// By seat. Who has left stays listed.
    std::vector<SessionPlayer> Players;
};
ZENTARA_RECORD(SessionData, Id, Code, LocalClientId, Players)

/// On the wire: the sender, the name's length (a byte each), the name, the text's count of UTF-16 units (32 bits) and
/// the units, all little-endian.
struct PeerMessage {
    ClientId sender = HostClientId;
    std::string name;
    std::string text;
};

/// A whole frame, with the sender left to the relay. None if the name or the text is too long.
std::optional<std::string> WriteMessageFrame(std::string_view name, std::string_view text);
/// Overwrites the sender in a whole frame; false if it is too short to have one.
bool StampSender(std::string& frame, ClientId sender);
/// Without reading the text; none if the body is too short for it.
std::optional<std::string_view> ReadMessageName(std::string_view body);
/// None unless the lengths account for exactly the frame's body.
std::optional<PeerMessage> ReadPeerMessage(std::string_view body);

/// The relay's refusal of a search by one who left a match found for them before it began, with the whole seconds
/// that they must wait; and those seconds read back from a refusal, none for any other.
std::string LeftMatchRefusal(int seconds);
std::optional<int> LeftMatchRefusalSeconds(std::string_view reason);

} // namespace zentara::protocol
