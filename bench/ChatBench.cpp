#include "support/backend/SocialFixtures.h"
#include "support/game/SocialDriver.h"

#include <benchmark/benchmark.h>

namespace zentara {
namespace {

/// As many messages as a feed holds, each as long as one may be.
void FillWorldChat(support::TestServer& server) {
    constexpr int FeedLength = 100;
    support::TestPlayer& sender = server.AddPlayer("Talker");
    for (int index = 0; index < FeedLength; ++index) {
        std::string text = std::to_string(index);
        while (std::ssize(text) < protocol::MaxChatMessageLength)
            text += " hold the line";
        support::Say(server, sender, text.substr(0, protocol::MaxChatMessageLength));
    }
}

/// Update and draw calls, without the pixels. With `polls`, two frames: one asks for the feed and one takes it in.
void ChatFrame(benchmark::State& state) {
    constexpr double PollSeconds = 2;
    support::SocialDriver driver;
    FillWorldChat(driver.Server());
    driver.OpenChat();
    for ([[maybe_unused]] auto _ : state) {
        if (state.range(0) != 0)
            driver.Frame(PollSeconds);
        driver.Frame();
    }
}
BENCHMARK(ChatFrame)->ArgName("polls")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara
