#include "support/backend/RelayLine.h"

#include "core/Clock.h"
#include "net/WebSocket.h"
#include "net/WebSocketDialer.h"
#include "protocol/Relay.h"

#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace zentara::support {
namespace {

using protocol::FrameKind;
using State = net::WebSocket::State;

constexpr double PatienceSeconds = 60;
constexpr int PauseMicroseconds = 20;
constexpr std::string_view ProbeMark = "probe";

} // namespace

struct RelayLine::Wire {
    bool Carries() const { return real && !isSilent; }

    void Pump() {
        if (!Carries())
            return;
        for (std::string& frame : real->Receive()) {
            if (frame == protocol::WriteFrame(FrameKind::Pong, ProbeMark))
                isProbing = false;
            else
                inbox.push_back(std::move(frame));
        }
        state = real->GetState();
        if (state == State::Closed)
            Close(real->Failure(), real->WasRefused(), real->CloseCode());
    }

    void Close(core::TextPair cause, bool refused = false, uint16_t code = 0) {
        real.reset();
        state = State::Closed;
        failure = std::move(cause);
        wasRefused = refused;
        closeCode = code;
        wasActive = true;
    }

    /// What the game has sent arrives, and what it has not read is lost. An empty frame makes the relay drop the
    /// connection, and so shows when it has taken note.
    void Break(bool isShed = false) {
        if (Carries() && state == State::Open) {
            real->Send("");
            PumpWhile([] { return true; });
        }
        inbox.clear();
        if (isShed)
            Close(net::ClosedByServerMessage(protocol::ShortOfMemoryCloseCode), false,
                  protocol::ShortOfMemoryCloseCode);
        else
            Close(core::TextPair::Untranslated("The link is cut."));
    }

    /// The relay takes no ping before the game's request.
    void SendProbe() {
        isProbing = Carries() && hasSent;
        if (isProbing)
            real->Send(protocol::WriteFrame(FrameKind::Ping, ProbeMark));
    }

    void AwaitProbe() {
        PumpWhile([this] { return isProbing || state == State::Connecting; });
    }

    template <class Predicate>
    void PumpWhile(const Predicate& condition) {
        const double deadline = core::MonotonicSeconds() + PatienceSeconds;
        for (Pump(); Carries() && condition(); Pump()) {
            if (core::MonotonicSeconds() > deadline)
                throw std::runtime_error("The relay does not answer.");
            ::usleep(PauseMicroseconds);
        }
    }

    std::unique_ptr<net::WebSocket> real;
    State state = State::Connecting;
    core::TextPair failure;
    bool wasRefused = false;
    uint16_t closeCode = 0;
    std::vector<std::string> inbox;
    bool isSilent = false;
    bool hasSent = false;
    bool isProbing = false;
    bool wasActive = true;
};

class RelayLine::Socket final : public net::WebSocket {
public:
    explicit Socket(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}

    ~Socket() override {
        if (wire_->isSilent)
            wire_->wasActive = true;
        else
            wire_->Break();
    }

    State GetState() const override { return state_; }
    core::TextPair Failure() const override { return wire_->failure; }
    bool WasRefused() const override { return wire_->wasRefused; }
    uint16_t CloseCode() const override { return wire_->closeCode; }

    void Send(std::string message) override {
        if (!wire_->Carries())
            return;
        const bool isPing = protocol::ReadFrame(message).kind == FrameKind::Ping;
        wire_->real->Send(std::move(message));
        wire_->hasSent = wire_->wasActive = true;
        if (isPing) {
            wire_->SendProbe();
            wire_->AwaitProbe();
        }
    }

    std::vector<std::string> Receive() override {
        wire_->Pump();
        state_ = wire_->state;
        return std::exchange(wire_->inbox, {});
    }

private:
    std::shared_ptr<Wire> wire_;
    State state_ = State::Connecting;
};

void RelayLine::SetCondition(Condition condition) {
    condition_ = condition;
    for (const auto& wire : wires_) {
        if (condition == Condition::Cut || condition == Condition::Shedding)
            wire->Break(condition == Condition::Shedding);
        else if (condition == Condition::Silent)
            wire->isSilent = true;
    }
}

std::unique_ptr<net::WebSocket> RelayLine::Wrap(std::unique_ptr<net::WebSocket> real) {
    const auto wire = wires_.emplace_back(std::make_shared<Wire>());
    wire->real = std::move(real);
    wire->isSilent = condition_ == Condition::Silent;
    if (condition_ == Condition::Shedding)
        wire->Break(true);
    else if (!wire->real && !wire->isSilent)
        wire->Close(core::TextPair::Untranslated("The network is down."));
    return std::make_unique<Socket>(wire);
}

bool RelayLine::TakeActivity() {
    bool wasActive = false;
    for (const auto& wire : wires_)
        wasActive |= std::exchange(wire->wasActive, false);
    std::erase_if(wires_, [](const auto& wire) { return !wire->real && wire.use_count() == 1; });
    return wasActive;
}

void RelayLine::SendProbes() {
    for (const auto& wire : wires_)
        wire->SendProbe();
}

void RelayLine::AwaitProbes() {
    for (const auto& wire : wires_)
        wire->AwaitProbe();
}

} // namespace zentara::support
