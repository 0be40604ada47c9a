// Whatever a peer sends must be dropped, or be safe to act on. An input is a message as it comes off the wire, or
// else its name, a line feed and its text.
#include "arena/Arena.h"
#include "online/MatchBridge.h"
#include "online/OnlineState.h"
#include "online/PeerMessages.h"
#include "protocol/Relay.h"
#include "support/match/HeadlessMatch.h"
#include "ui/Navigation.h"

#include <cstdlib>

namespace {

using namespace zentara;
using namespace zentara::online;

std::optional<PeerMessage> Read(std::string_view input) {
    if (const auto fromWire = protocol::ReadPeerMessage(input))
        return Decode(fromWire->name, fromWire->text);
    const std::size_t lineEnd = input.find('\n');
    return Decode(input.substr(0, lineEnd), input.substr(lineEnd + 1));
}

/// An online match on the standard map, with the guest to move.
class Receiver {
public:
    Receiver() {
        match_.playerId.clear();
        match_->links.duel = &arena_;
    }

    void Receive(const PeerMessage& message) {
        game_.StartOnlineHostMatch();
        game_.Model().PassTurn();
        navigation_.Show(ui::ScreenMode::Board);
        if (const auto* action = std::get_if<rules::MatchAction>(&message))
            game_.StartPublishedOnlineArena(game_.ExecuteRemoteOnlineAction(*action));

        const auto* envelope = std::get_if<OnlineStateEnvelope>(&message);
        if (envelope && game_.Model().RestoreState(*envelope->Snapshot))
            game_.ShowHostState(envelope->Result);
        arena_.UpdateArena({});
    }

private:
    support::HeadlessMatch match_;
    ui::Navigation navigation_;
    arena::Arena arena_{*match_, navigation_, match_.clock, match_.random};
    OnlineState state_;
    MatchBridge game_{state_, *match_, navigation_, match_.clock};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<PeerMessage> message = Read({reinterpret_cast<const char*>(data), size});
    if (!message)
        return 0;
    if (!Decode(KindOf(*message).name, Encode(*message)))
        std::abort();
    static Receiver receiver;
    receiver.Receive(*message);
    return 0;
}
