// Whatever frame a peer sends through the relay, it is dropped or read as text that survives being sent on.
#include "core/Text.h"
#include "protocol/Relay.h"

#include <cstdlib>

using namespace zentara;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string frame(reinterpret_cast<const char*>(data), size);
    protocol::StampSender(frame, protocol::GuestClientId);
    const std::optional<protocol::PeerMessage> message = protocol::ReadPeerMessage(protocol::ReadFrame(frame).body);
    if (!message)
        return 0;

    const std::string again = protocol::WriteMessageFrame(message->name, message->text).value();
    const bool isSound = message->sender == protocol::GuestClientId && core::IsValidUtf8(message->text) &&
                         again.size() == size &&
                         protocol::ReadPeerMessage(protocol::ReadFrame(again).body).value().text == message->text;
    if (!isSound)
        std::abort();
    return 0;
}
