/*
 * Carries typed messages over the attached link as a name and a JSON text, dropping what the
 * sender's role may not send or what does not decode.
 */
#include "online/PeerChannel.h"

#include "core/Log.h"
#include "net/PeerLink.h"

namespace zentara::online {

void PeerChannel::Attach(net::PeerLink& link, const Receiver& receiver) {
    link_ = &link;
    for (const MessageKind& kind : MessageKinds) {
        // The reference to the kind stays valid because the table lives as long as the program;
        // the receiver is copied into each handler.
        link.SetHandler(std::string(kind.name), [&kind, receiver](net::ClientId sender, const std::string& text) {
            if (!kind.MayComeFrom(sender == net::HostClientId))
                return;
            if (const std::optional<PeerMessage> message = Decode(kind.name, text))
                receiver(*message);
        });
    }
}

bool PeerChannel::IsPeerConnected() const {
    return link_ && link_->IsPeerConnected();
}

bool PeerChannel::Send(const PeerMessage& message) {
    if (!link_)
        return false;
    const MessageKind& kind = KindOf(message);
    // The old text goes in and the new one comes back, so its memory is used again.
    text_ = Encode(message, std::move(text_));
    if (std::holds_alternative<OnlineStateEnvelope>(message))
        Log::Info("[ONLINE SNAPSHOT] {:.1f} KB", static_cast<double>(text_.size()) / 1024);
    try {
        link_->Send(kind.name, text_);
        return true;
    } catch (const net::SendError& error) {
        Log::Warning("{}{}", kind.sendFailure, error.what());
        return false;
    }
}

} // namespace zentara::online
