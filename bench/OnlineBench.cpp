#include "online/PeerMessages.h"
#include "protocol/Relay.h"
#include "rules/MatchStateHasher.h"
#include "support/match/HeadlessMatch.h"

#include <benchmark/benchmark.h>

// A state's way from the host's model to the socket, and from the socket into the guest's model.
// Run them alone (--benchmark_filter=OnlineState) for the worst case: an allocator that no other work has warmed up.
namespace zentara::online {
namespace {

/// With `fullBoard`, every free cell of it then holds a unit on a set-up special tile, which no match comes near.
void StartLargestMatch(support::HeadlessMatch& match, bool fullBoard) {
    match::MatchOptions& options = match.State().options;
    options.randomMap = true;
    options.randomMapSize = 15;
    options.allianceOfficerSelection = options.diduriziOfficerSelection = match::OfficerSelection::FromMask(~0);
    match->starter.StartMatch();
    if (!fullBoard)
        return;
    rules::ZentarisModel& model = match.Model();
    int placed = 0;
    for (const rules::GridPos cell : model.Cells()) {
        if (model.Board[cell])
            continue;
        model.Specials[cell] = static_cast<rules::SpecialTileType>(1 + placed % 9);
        model.GetSpecialSettings(cell);
        model.Board[cell] =
            model.CreateUnit(placed++ % 2 == 0 ? rules::Player::P1 : rules::Player::P2, rules::UnitType::Tank);
    }
}

/// `text` is kept from one state to the next, as a PeerChannel keeps it.
std::string WriteState(rules::ZentarisModel& model, std::string& text) {
    OnlineStateEnvelope envelope{.Snapshot = model.CaptureState()};
    envelope.HostHash = rules::MatchStateHasher::Compute(*envelope.Snapshot);
    const PeerMessage message = std::move(envelope);
    text = Encode(message, std::move(text));
    return protocol::WriteMessageFrame(KindOf(message).name, text).value();
}

void PublishOnlineState(benchmark::State& state) {
    support::HeadlessMatch host;
    StartLargestMatch(host, state.range(0) != 0);
    std::string text;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(WriteState(host.Model(), text));
    state.counters["bytes"] = static_cast<double>(WriteState(host.Model(), text).size());
}
BENCHMARK(PublishOnlineState)->ArgName("fullBoard")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ApplyOnlineState(benchmark::State& state) {
    support::HeadlessMatch host;
    StartLargestMatch(host, state.range(0) != 0);
    std::string text;
    const std::string frame = WriteState(host.Model(), text);
    rules::ZentarisModel guest;
    for ([[maybe_unused]] auto _ : state) {
        const auto received = protocol::ReadPeerMessage(protocol::ReadFrame(frame).body).value();
        const auto envelope = std::get<OnlineStateEnvelope>(Decode(received.name, received.text).value());
        guest.RestoreState(*envelope.Snapshot);
        if (rules::MatchStateHasher::Compute(guest) != envelope.HostHash)
            state.SkipWithError("The hashes differ.");
    }
}
BENCHMARK(ApplyOnlineState)->ArgName("fullBoard")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::online
