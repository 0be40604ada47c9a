#include "match/Match.h"
#include "protocol/PlayerRules.h"
#include "support/backend/RankingFixtures.h"
#include "support/backend/SocialFixtures.h"
#include "support/game/SocialDriver.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zentara {
namespace {

using namespace support;
using platform::Key;

constexpr Vec2 BioField{700, 380};
constexpr Vec2 MessageField{500, 600};
constexpr Vec2 HexField{1040, 270};
constexpr Vec2 DeleteAccountIcon{969, 103};

/// A game at its first start, in the hands of someone who fills in the commander setup.
class Newcomer : public SocialDriver {
public:
    Newcomer(TestServer& server, const std::string& name)
        : SocialDriver({.name = name, .account = GameDriverOptions::Account::New, .server = &server}) {
        for (const std::string& entry : {name, std::string("5"), std::string("1990")}) {
            Type(entry);
            Press(Key::Tab);
        }
        ClickText("SAVE");
    }

    void OpenOwnProfile() {
        ClickText("RANKINGS");
        ClickText("PROFILE");
    }

    void Write(std::string_view text) {
        AwaitNews();
        Fill(MessageField, text);
        ClickText("SEND");
    }

    /// Long enough for a poll on any tab, and for the pause between two messages.
    void AwaitNews() {
        Server().SetTime(Server().Now().AddSeconds(6));
        Frame(6);
        Frames(2);
    }

    /// The share of the screen that is a strong magenta, which no unit has by itself.
    double MagentaShare() {
        const platform::Image screen = Screenshot();
        const auto isMagenta = [](platform::Pixel pixel) { return pixel.r > 140 && pixel.b > 140 && pixel.g < 40; };
        const auto count = std::count_if(screen.Pixels().begin(), screen.Pixels().end(), isMagenta);
        return static_cast<double>(count) / static_cast<double>(screen.Pixels().size());
    }
};

class TwoNewcomers : public testing::Test {
protected:
    TwoNewcomers() { RemoveComputerPlayers(server); }
    ~TwoNewcomers() override { EXPECT_EQ(ann.ExceptionCount(), 0); }

    TestServer server;
    Newcomer ann{server, "Ann"};
    Newcomer bob{server, "Bob"};
};

TEST_F(TwoNewcomers, OneEarnsATitleAndTheOtherReadsHerProfileAndWritesToHer) {
    PlayRanked(server, ann.Id(), bob.Id(), 10);
    ann.OpenOwnProfile();
    ann.ClickText("EDIT");
    ann.Fill(BioField, "<b>Bold</b> moves ♥ 😀");
    ann.ClickText("Competitive");
    ann.ClickText("SAVE");
    ann.ClickText("HALL OF HONOR");
    ann.ClickText("SELECT PRESTIGE TITLES");
    ann.Click(300, 450);
    ann.ClickText("SAVE TITLES");
    ann.Press(Key::Escape);
    ann.Press(Key::Escape);

    bob.ClickText("RANKINGS");
    bob.ClickText("Ann");
    for (const char* text : {"<b>Bold</b> moves ♥ 😀", "Competitive", "Win Streak"})
        EXPECT_TRUE(bob.Shows(text)) << text << " in\n" << bob.AllText();
    bob.ClickText("SEND MESSAGE");
    bob.Write("Ten in a row!");

    ann.OpenChat();
    EXPECT_FALSE(ann.Shows("Ten in a row!"));
    ann.ClickText("PRIVATE");
    ann.ClickText("Bob");
    EXPECT_TRUE(ann.Shows("Ten in a row!"));
    ann.ClickText("BLOCK");
    bob.Write("Rematch?");
    EXPECT_TRUE(bob.Shows("Private messages to this player are unavailable."));
}

TEST_F(TwoNewcomers, TheAllianceChatIsForMembersAndADeletedAccountLeavesNoMessages) {
    const auto founded =
        ann.Game().GetServices().alliances.CreateAllianceAsync({.name = "Night Watch", .tag = "NW", .emblemId = "hel1"});
    ann.OpenChat();
    ann.Write("Hello world");
    ann.ClickText("ALLIANCE");
    ann.Write("Muster at eight");
    bob.OpenChat();
    EXPECT_TRUE(bob.Shows("Hello world"));
    EXPECT_FALSE(bob.Shows("Muster at eight") || bob.Shows("ALLIANCE")) << bob.AllText();

    const auto joined = bob.Game().GetServices().alliances.JoinAllianceAsync(founded.Result().value().AllianceId);
    bob.Frame();
    bob.AwaitNews();
    bob.ClickText("ALLIANCE");
    EXPECT_TRUE(bob.Shows("Muster at eight"));

    ann.Press(Key::Escape);
    ann.OpenOwnProfile();
    ann.Click(DeleteAccountIcon);
    ann.ClickText("DELETE ACCOUNT");
    EXPECT_TRUE(ann.Game().GetNavigation().QuitRequested());
    bob.ClickText("WORLD");
    bob.AwaitNews();
    EXPECT_FALSE(bob.Shows("Hello world"));
}

TEST_F(TwoNewcomers, DesignedColorsAreWornOnTheBoard) {
    const auto magentaOnTheBoard = [&] {
        ann.GetMatch().starter.StartMatch();
        const double share = ann.MagentaShare();
        ann.GetMatch().starter.AbandonMatchToMenu(false);
        ann.Frame();
        return share;
    };
    const double before = magentaOnTheBoard();

    GiveReward(server, ann.Id(), protocol::PlayerProfileRules::ArmyColorsRewardId);
    ann.OpenOwnProfile();
    ann.ClickText("SET YOUR ARMY COLORS");
    ann.Fill(HexField, "FF00FF\n");
    ann.ClickText("SAVE");
    ann.Press(Key::Escape);
    EXPECT_TRUE(ann.Shows("PLAYER PROFILE"));
    ann.Press(Key::Escape);
    EXPECT_TRUE(ann.Shows("MY RANK"));
    ann.Press(Key::Escape);
    EXPECT_GT(magentaOnTheBoard(), before + 0.0005);
}

} // namespace
} // namespace zentara
