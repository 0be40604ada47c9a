#include "server/limits/MemoryBudget.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

namespace zentara {
namespace {

/// A share's change while the server holds many connections, under its budget or over it with nothing that a close
/// would free: the bodies that wait for their calls hold more than the budget, and every connection is within its
/// address's part.
void MemoryBudgetChange(benchmark::State& state) {
    constexpr size_t Budget = 64 << 20;
    constexpr size_t SharesPerAddress = 2;
    constexpr size_t ConnectionBytes = 256;
    const auto shares = static_cast<size_t>(state.range(0));
    const bool over = state.range(1) != 0;
    server::MemoryBudget budget(Budget);
    std::vector<server::MemoryBudget::Share> connections;
    connections.reserve(shares);
    for (size_t index = 0; index < shares; ++index) {
        const size_t address = index / SharesPerAddress;
        connections.push_back(budget.Open(fmt::format("10.{}.{}.1", address / 256, address % 256), [] {}));
        connections.back().Hold(ConnectionBytes);
    }
    server::MemoryBudget::Share waitingBodies = budget.Open("10.255.255.1", nullptr);
    if (over)
        waitingBodies.Hold(Budget + 1);
    size_t next = 0;
    size_t grows = 1;
    for ([[maybe_unused]] auto _ : state) {
        connections[next].Hold(ConnectionBytes + grows);
        next = (next + 1) % shares;
        grows = next == 0 ? 1 - grows : grows;
    }
    if (budget.ClosedCount() != 0)
        state.SkipWithError("A connection was closed.");
}
BENCHMARK(MemoryBudgetChange)
    ->ArgNames({"shares", "over"})
    ->ArgsProduct({{2'000, 20'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zentara
