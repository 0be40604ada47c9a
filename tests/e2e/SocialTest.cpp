/*
 * Lets two players meet through profiles, chat, alliances and army colors, with both games
 * attached to one test server. What one player does on screen is checked on the other's screen,
 * after the server clock and the game's frames have moved far enough for a poll. Colors are
 * checked by counting magenta pixels in screenshots. The last test uses a world of online games
 * instead, since it needs a live match between the two.
 */
#include "match/Match.h"
#include "protocol/PlayerRules.h"
#include "support/backend/RankingFixtures.h"
#include "support/backend/SocialFixtures.h"
#include "support/game/DuelStaging.h"
#include "support/game/OnlineWorld.h"
#include "support/game/SocialDriver.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zentara {
namespace {

using namespace support;
using platform::Key;

// Points for controls that are clicked by place instead of by text. They hold for one layout and
// must follow if the popups are rearranged.
constexpr Vec2 BioField{700, 380};
constexpr Vec2 MessageField{500, 600};
constexpr Vec2 HexField{1040, 270};
constexpr Vec2 DeleteAccountIcon{969, 103};
// The margin by which a magenta count must win, so that a few stray pixels do not pass for a
// painted army.
constexpr int PixelsOfAPaintedUnit = 100;

/// How many pixels are a strong magenta, which no unit has by itself.
std::ptrdiff_t MagentaOn(Driver& driver) {
    const platform::Image screen = driver.Screenshot();
    // The limits leave room for shading: (200, 30, 200) counts, while (200, 50, 200) has too much
    // green and (130, 0, 130) is too dark.
    return std::count_if(screen.Pixels().begin(), screen.Pixels().end(),
                         [](platform::Pixel pixel) { return pixel.r > 140 && pixel.b > 140 && pixel.g < 40; });
}

void PaintTheArmyMagenta(GameDriver& game) {
    GiveReward(game.Server(), game.Game().GetServices().profile.PlayerId(),
               protocol::PlayerProfileRules::ArmyColorsRewardId);
    for (const char* button : {"RANKINGS", "PROFILE", "SET YOUR ARMY COLORS"})
        game.ClickText(button);
    game.Click(HexField);
    // Seven strokes clear a code as long as # and six digits. The new code is typed without the #,
    // and its line break ends the entry.
    for (int stroke = 0; stroke < 7; ++stroke) // the code has no caret and is taken back from its end
        game.Press(Key::Backspace);
    game.Type("FF00FF\n");
    game.ClickText("SAVE");
    // Escape peels off one layer at a time, in the reverse of the order in which they were opened:
    // first the profile comes back, then the rankings, then the menu with its CHAT button.
    for (const char* beneath : {"PLAYER PROFILE", "MY RANK", "CHAT"}) {
        game.Press(Key::Escape);
        EXPECT_TRUE(game.Shows(beneath));
    }
}

/// A game at its first start, in the hands of someone who fills in the commander setup.
class Newcomer : public SocialDriver {
public:
    Newcomer(TestServer& server, const std::string& name)
        : SocialDriver({.name = name, .account = GameDriverOptions::Account::New, .server = &server}) {
        // Relies on the name field having the focus at the first start; Tab then carries the
        // typing from field to field.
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
        // Waiting comes first so that a message written right after another still keeps the
        // required pause.
        AwaitNews();
        Fill(MessageField, text);
        ClickText("SEND");
    }

    /// Long enough for a poll on any tab, and for the pause between two messages.
    void AwaitNews() {
        // The server's clock does not follow the game's frames, so both are moved by six seconds.
        // The two extra frames let answers arrive and be drawn.
        Server().SetTime(Server().Now().AddSeconds(6));
        Frame(6);
        Frames(2);
    }
};

class TwoNewcomers : public testing::Test {
protected:
    // The body runs after the members are built, so both newcomers have already signed up when the
    // computer players are removed.
    TwoNewcomers() { RemoveComputerPlayers(server); }
    ~TwoNewcomers() override { EXPECT_EQ(ann.ExceptionCount(), 0); }

    // Must stay above the games: members are built in this order and destroyed in reverse, so the
    // server outlives the two games that point to it.
    TestServer server;
    Newcomer ann{server, "Ann"};
    Newcomer bob{server, "Bob"};
};

TEST_F(TwoNewcomers, OneEarnsATitleAndTheOtherReadsHerProfileAndWritesToHer) {
    // Ten wins in a row for Ann earn the title that Bob later finds on her profile as Win Streak.
    PlayRanked(server, ann.Id(), bob.Id(), 10);
    ann.OpenOwnProfile();
    ann.ClickText("EDIT");
    // Tags and emoji are typed on purpose: Bob must see the text exactly as entered, with the tags
    // as plain characters.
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
    // The chat does not open on the private tab, so the message must not show until Ann goes there
    // and picks Bob.
    EXPECT_FALSE(ann.Shows("Ten in a row!"));
    ann.ClickText("PRIVATE");
    ann.ClickText("Bob");
    EXPECT_TRUE(ann.Shows("Ten in a row!"));
    ann.ClickText("BLOCK");
    bob.Write("Rematch?");
    EXPECT_TRUE(bob.Shows("Private messages to this player are unavailable."));
}

TEST_F(TwoNewcomers, TheAllianceChatIsForMembersAndADeletedAccountLeavesNoMessages) {
    // The result is read only further down, where Bob needs the alliance's id; Ann's clicks in
    // between give the request time to finish.
    const auto founded = ann.Game().GetServices().alliances.CreateAllianceAsync(
        {.name = "Night Watch", .tag = "NW", .emblemId = "hel1"});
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
    // Bob still has the alliance tab open, so he goes back to the world tab and waits for a poll
    // before the message can be seen to be gone.
    bob.ClickText("WORLD");
    bob.AwaitNews();
    EXPECT_FALSE(bob.Shows("Hello world"));
}

TEST_F(TwoNewcomers, DesignedColorsAreWornOnTheBoardAndInADuel) {
    PaintTheArmyMagenta(ann);
    for (Newcomer* game : {&ann, &bob})
        game->GetMatch().starter.StartMatch();
    // Bob's unpainted screen is the baseline, so magenta that both screens share cancels out. If
    // his shows 30 such pixels, Ann's must show at least 131.
    EXPECT_GT(MagentaOn(ann), MagentaOn(bob) + PixelsOfAPaintedUnit);
    for (Newcomer* game : {&ann, &bob})
        StartFight(*game, {});
    EXPECT_GT(MagentaOn(ann), MagentaOn(bob) + PixelsOfAPaintedUnit);
}

TEST(ChatChallenge, LeadsToAMatchInWhichTheOpponentSeesTheChallengersColors) {
    OnlineWorld world;
    RemoveComputerPlayers(world.server);
    OnlineGame& ann = world.AddGame({.name = "Ann"}, {"pvp"});
    OnlineGame& bob = world.AddGame({.name = "Bob"}, {"pvp"});
    PlayRanked(world.server, ann.PlayerId(), bob.PlayerId());
    PaintTheArmyMagenta(ann);
    world.Click(bob, "CHAT");
    bob.Click(MessageField);
    bob.Type("Anyone?\n");

    world.ClickInTurn(ann, {"CHAT", "Anyone?", "CHALLENGE PVP"});
    world.Pass(6);
    EXPECT_FALSE(ann.Shows("COMMUNICATION")) << ann.AllText();
    world.ClickInTurn(bob, {"ACCEPT", "CHECK-IN"});
    world.Click(ann, "START MATCH");
    ASSERT_TRUE(bob.IsOn(ui::ScreenMode::Board)) << bob.AllText();
    EXPECT_FALSE(bob.Shows("COMMUNICATION"));
    // Bob has painted nothing, so the magenta on his own screen must come from Ann's army. No
    // second screen is needed as a baseline.
    EXPECT_GT(MagentaOn(bob), PixelsOfAPaintedUnit);
}

} // namespace
} // namespace zentara
