// What an alliance operation answers: every alliance, kept by the writing thread between calls, and founding at a rate.

#include "core/Json.h"
#include "core/JsonText.h"
#include "core/Text.h"
#include "protocol/Alliance.h"
#include "protocol/AllianceRules.h"
#include "server/Call.h"
#include "server/Server.h"
#include "server/accounts/AccountDeletion.h"
#include "server/community/AllianceFunctions.h"
#include "server/community/Alliances.h"
#include "server/rankings/Standings.h"
#include "server/storage/Migrations.h"
#include "support/backend/RawConnection.h"
#include "support/backend/TestServer.h"
#include "support/core/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace zentara::server {
namespace {

using protocol::AllianceSettings;
using Role = protocol::AllianceMemberRole;
using support::CallOn;
using Reply = support::RawReply;

std::string ArgumentsOf(const AllianceSettings& settings) {
    return protocol::AllianceSettingsArguments(settings).Text();
}

/// The n-th of many alliances, each with a name and a tag of its own.
AllianceSettings Numbered(int number) {
    // The tag is T and two letters counted in base 26: 49 gives 49 / 26 = 1 and 49 % 26 = 23, so
    // "TBX". Tags stay distinct for 0 to 675; 676 would start again at "TAA".
    const std::string tag{'T', static_cast<char>('A' + number / 26 % 26), static_cast<char>('A' + number % 26)};
    return {.name = fmt::format("Band {}", number), .tag = tag, .emblemId = "hel1"};
}

// Each change goes through the code that makes it in play, or straight to the rows where no function of its own does.
class AllianceAnswers : public testing::Test {
protected:
    AllianceAnswers() {
        // Set before the first operation runs. Run gives each call the same client address and the
        // clock never moves, so a rate on foundings would count all of a test's alliances
        // together.
        memory.Get<ServerLimits>() = ServerLimits::ForOnePlayer();
        Migrate(db);
        for (const char* name : {"Obi", "Lea", "Ann", "Bob", "Cid"})
            ids[name] = NewPlayer(name, PlayerKind::Human);
        bot = NewPlayer("Robo", PlayerKind::Computer);
        // The computer player is not in `ids` and so gets no standing here, nor does a player that
        // a test adds later.
        for (const auto& [name, id] : ids)
            PlaceOnLeaderboard(db, id);
        // Obi's alliance is the one to watch from, Lea's the one that the tests change. Each
        // founding is committed before Expected reads the database in a transaction of its own.
        for (const auto& [who, settings] : {std::pair{"Obi", watching}, std::pair{"Lea", changing}}) {
            const std::string answer = Run(CreateAlliance, who, ArgumentsOf(settings));
            EXPECT_EQ(answer, Expected(who));
        }
    }

    // Commits by itself, so that the player is there for the next transaction. The id goes back to
    // the caller, who must enter it in `ids` before Run or Id can find the player by name.
    std::string NewPlayer(std::string_view name, PlayerKind kind) {
        Transaction transaction(db);
        Context context(db, now, memory);
        const std::string id = CreatePlayer(context, kind);
        SetDisplayName(db, id, name);
        transaction.Commit();
        return id;
    }

    /// The JSON that `function` answers `who`; kept unless `commit` is false.
    std::string Run(Answer (*function)(Call&), const std::string& who, const std::string& arguments = "{}",
                    bool commit = true) {
        // Opened before the player is looked up, so that the lookup, the function and the making
        // of its answer all happen inside one transaction.
        Transaction transaction(db);
        const core::JsonDocument document(arguments);
        Call call(Context(db, now, memory), RequirePlayer(db, Id(who)), document.Root());
        call.clientAddress = "127.0.0.2";
        std::string json = function(call).TakeJson();
        // Without the commit, the transaction is rolled back as it goes out of scope. What the
        // function left in `memory` stays, as that is no part of the database.
        if (commit)
            transaction.Commit();
        return json;
    }

    /// A successful operation's answer, built from the database as it stands.
    std::string Expected(const std::string& who) {
        Transaction reading(db, Transaction::Kind::Reads);
        protocol::AllianceOperationResponse response;
        // Assigns only the part that the operation's response inherits from the view's; the fields
        // it adds are set below. The view is loaded straight from the database and not from the
        // list in `memory`, which makes it a yardstick for that list.
        static_cast<protocol::AllianceViewResponse&>(response) =
            LoadAllianceView(db, Id(who), 0, std::numeric_limits<int32_t>::max());
        response.Success = true;
        response.Alliance = response.PlayerAlliance;
        return core::ToJson(response);
    }

    /// The leader of an alliance that no change touches saves its form unchanged, and so sees every change.
    std::string Watched() { return Run(UpdateAlliance, "Obi", ArgumentsOf(watching)); }

    // An unknown name throws from `at` rather than adding an empty id.
    const std::string& Id(const std::string& who) { return who == "Robo" ? bot : ids.at(who); }
    std::string Target(const std::string& who) { return core::JsonObject().With("targetPlayerId", Id(who)).Text(); }
    // Holds only while Lea is a member of an alliance, as her membership is read without a check.
    // Steps that come after she has left go by Ann's membership instead.
    std::string OfAlliance() {
        return core::JsonObject().With("allianceId", FindMembership(db, Id("Lea"))->allianceId).Text();
    }
    // How often the list of all alliances has been built so far. Tests compare two readings, so
    // only the difference counts.
    int64_t Builds() { return memory.Get<AllAlliances>().builds; }

    // Declared before `db`, which opens its file in this folder and, as members are destroyed in
    // reverse order, is closed before the folder goes.
    support::TempFolder folder;
    Database db{DatabaseFileIn(folder.Path())};
    ServerMemory memory;
    UtcTime now = UtcTime::FromUnixMilliseconds(1'700'000'000'000);
    std::map<std::string, std::string> ids;
    std::string bot;
    const AllianceSettings watching{.name = "Watchers", .tag = "WAT", .emblemId = "hel1"};
    // Not const, unlike the watcher's form: the steps of the first test edit it and send it again,
    // so each edit carries over to the later steps.
    AllianceSettings changing{.name = "Changers", .tag = "CHG", .emblemId = "hel2", .allowBots = true, .maxBots = 2};
};

// The steps run in order on one database and build on each other: Ann must have joined before she
// can be named officer, take over the leadership and kick Bob, and Lea must have left before she
// founds another alliance.
TEST_F(AllianceAnswers, EqualWhatTheDatabaseHoldsAfterEveryKindOfChange) {
    const struct {
        std::string_view change;
        std::function<void()> make;
    } changes[] = {
        {"a member joins", [&] { Run(JoinAlliance, "Ann", OfAlliance()); }},
        {"another joins", [&] { Run(JoinAlliance, "Bob", OfAlliance()); }},
        {"a member's points change",
         [&] { db.Execute("UPDATE standings SET points = 900 WHERE player_id = ?", Id("Ann")); }},
        {"a member's standing goes", [&] { db.Execute("DELETE FROM standings WHERE player_id = ?", Id("Bob")); }},
        {"a member's standing comes", [&] { PlaceOnLeaderboard(db, Id("Bob")); }},
        {"the leader is renamed", [&] { SetDisplayName(db, Id("Lea"), "Leandra"); }},
        {"the settings change",
         [&] {
             changing.description = "Anew";
             Run(UpdateAlliance, "Lea", ArgumentsOf(changing));
         }},
        {"a change rolled back, then one that no operation makes",
         [&] {
             changing.description = "Never";
             Run(UpdateAlliance, "Lea", ArgumentsOf(changing), false);
             // Puts the form back to what the database still holds after the rollback, so that a
             // later step that sends it does not bring "Never" along.
             changing.description = "Anew";
             // The copy of the rolled-back list must not pass for the list after this change.
             db.Execute("UPDATE standings SET points = points + 1 WHERE player_id = ?", Id("Ann"));
         }},
        {"an officer is named",
         [&] {
             Run(SetAllianceMemberRole, "Lea",
                 core::JsonObject().With("targetPlayerId", Id("Ann")).With("role", Role::Officer).Text());
         }},
        {"the leadership is handed on", [&] { Run(TransferAllianceLeadership, "Lea", Target("Ann")); }},
        {"a member is kicked", [&] { Run(KickAllianceMember, "Ann", Target("Bob")); }},
        {"the old leader leaves", [&] { Run(LeaveAlliance, "Lea"); }},
        {"a computer player joins", [&] { AddMember(db, FindMembership(db, Id("Ann"))->allianceId, bot); }},
        {"computer players are dismissed",
         [&] {
             // The form still allows two computer players from the fixture. Ann sends it, as the
             // leadership passed to her a few steps before.
             changing.allowBots = false;
             changing.maxBots = 0;
             Run(UpdateAlliance, "Ann", ArgumentsOf(changing));
         }},
        {"a member's account is deleted",
         [&] {
             // Cid joins and is deleted within one step, so the watcher's answer must come out
             // without him, although the list was outdated twice in between.
             Run(JoinAlliance, "Cid",
                 core::JsonObject().With("allianceId", FindMembership(db, Id("Ann"))->allianceId).Text());
             Context context(db, now, memory);
             DeleteAccount(context, Id("Cid"));
         }},
        {"the leader's account is deleted, and with it the alliance",
         [&] {
             // By now Lea has left, Bob was kicked, the computer player dismissed and Cid deleted,
             // so Ann is the last member as well as the leader.
             Context context(db, now, memory);
             DeleteAccount(context, Id("Ann"));
         }},
        {"another alliance is founded", [&] { Run(CreateAlliance, "Lea", ArgumentsOf(changing)); }},
        {"an alliance is disbanded", [&] { Run(DisbandAlliance, "Lea"); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        // Asked before the builds are counted, since this call may have to build the list anew
        // after the step. The comparison then sets the kept list against a fresh load.
        const std::string answer = Watched();
        EXPECT_EQ(answer, Expected("Obi"));
        // Nothing shown changed since: the list is not built again.
        const int64_t builds = Builds();
        EXPECT_EQ(Watched(), answer);
        // Watched commits an update each time, so an equal count also shows that saving an
        // unchanged form does not outdate the list.
        EXPECT_EQ(Builds(), builds);
    }
}

TEST_F(AllianceAnswers, AnOperationThatChangesNothingShownBuildsNothingAnew) {
    Run(JoinAlliance, "Ann", OfAlliance());
    // With the two of the fixture this makes 52 alliances, each founded by a player of its own.
    for (int alliance = 0; alliance < 50; ++alliance) {
        const std::string name = fmt::format("P{}", alliance);
        ids[name] = NewPlayer(name, PlayerKind::Human);
        Run(CreateAlliance, name, ArgumentsOf(Numbered(alliance)));
    }
    const std::string answer = Watched();
    const int64_t builds = Builds();
    constexpr int Calls = 20;
    // Each round commits five operations, 100 in all. The answers of the last four are not looked
    // at; what matters is that none of them makes the next Watched build the list again.
    for (int call = 0; call < Calls; ++call) {
        EXPECT_EQ(Watched(), answer);
        Run(UpdateAlliance, "Lea", ArgumentsOf(changing));
        Run(RejectAllianceInvitation, "Ann", OfAlliance());
        Run(InviteAlliancePlayer, "Lea", Target("Bob"));
        Run(SetAllianceMemberRole, "Lea", core::JsonObject().With("targetPlayerId", Id("Ann")).With("role", 2).Text());
    }
    EXPECT_EQ(Builds(), builds);
    // The last alliance founded is in the answer, so the rounds above compared the long list and
    // not an early, short one.
    EXPECT_TRUE(core::Contains(answer, "Band 49"));
}

constexpr int Ok = 200;
constexpr int TooManyRequests = 429;

// Goes through a running server over real connections, since the rates are held per account and
// per client address, and Run above has only one address to offer.
class FoundingRate : public testing::Test {
protected:
    /// A new account of the address, on a connection of its own.
    struct Founder {
        // Held by pointer, so that a founder can be moved into a vector while its connection stays
        // where it is.
        std::unique_ptr<support::RawConnection> connection;
        std::string token;
    };

    Founder NewFounder(const std::string& address) {
        Founder founder{std::make_unique<support::RawConnection>(server.Address().url, address), ""};
        founder.token = CallOn(*founder.connection, "Authentication/SignInAnonymously").Token();
        return founder;
    }

    // Takes a new number at each attempt, refused or not, so that no founding fails for a name or
    // tag already in use.
    Reply Found(Founder& founder) { return Found(founder, Numbered(numbered++)); }
    Reply Found(Founder& founder, const AllianceSettings& settings) {
        return CallOn(*founder.connection, "ZentaraBackend/CreateAlliance", ArgumentsOf(settings), founder.token);
    }

    Reply Disband(Founder& founder) {
        return CallOn(*founder.connection, "ZentaraBackend/DisbandAlliance", "{}", founder.token);
    }

    // Asks for both, the status and the flag in the body, so a reply with status 200 alone does
    // not pass as a founding.
    bool Succeeded(const Reply& reply) { return reply.status == Ok && core::Contains(reply.body, R"("Success":true)"); }

    void ExpectRefusedForTheRate(const Reply& reply) {
        EXPECT_EQ(reply.status, TooManyRequests);
        EXPECT_TRUE(core::Contains(reply.head, "Retry-After: ")) << reply.head;
        EXPECT_TRUE(core::Contains(reply.body, R"("Reason":8)")) << reply.body;
    }

    // Declared before the server, which is set up from it. The test takes its counts from here
    // too, and so follows the limits when they change.
    const ServerLimits defaults{};
    support::TestServer server{{.limits = defaults}};
    int numbered = 0;
};

TEST_F(FoundingRate, HoldsPerAccountAndPerAddressAndOthersFoundAsEver) {
    const auto founded = [&] { return server.Store().Number("SELECT count(*) FROM alliances"); };
    const int64_t before = founded();

    // One account that founds and disbands again and again, after foundings refused for their form, which cost nothing.
    Founder again = NewFounder("127.0.0.2");
    // One attempt more than the address's burst: if a refused form cost anything, the last would
    // be refused for the rate and not as InvalidInput.
    for (int round = 0; round <= defaults.alliancesFoundedPerAddress.burst; ++round)
        EXPECT_TRUE(core::Contains(Found(again, {.name = "Unnamed", .tag = "?"}).body, "InvalidInput")) << round;
    // Disbanding gives nothing back: after a full burst of foundings the account has no alliance
    // and is still refused.
    for (int round = 0; round < defaults.alliancesFoundedPerAccount.burst; ++round) {
        ASSERT_TRUE(Succeeded(Found(again))) << round;
        ASSERT_TRUE(Succeeded(Disband(again))) << round;
    }
    ExpectRefusedForTheRate(Found(again));
    EXPECT_EQ(founded(), before);

    // New accounts of one address, each founding once.
    std::vector<Founder> many;
    // One account more than the address may found with; the last is kept for the refusal.
    for (int account = 0; account <= defaults.alliancesFoundedPerAddress.burst; ++account)
        many.push_back(NewFounder("127.0.0.3"));
    for (int account = 0; account < defaults.alliancesFoundedPerAddress.burst; ++account)
        EXPECT_TRUE(Succeeded(Found(many[account]))) << account;
    // This account has founded nothing yet, so only the address's rate can be what refuses it.
    ExpectRefusedForTheRate(Found(many.back()));

    // Another address is not held back, and the first founds again once its time has come.
    Founder other = NewFounder("127.0.0.4");
    EXPECT_TRUE(Succeeded(Found(other)));
    // Long enough for one founding of the account. The last of the many accounts founds after the
    // same wait, so the address must have regained one by then as well.
    server.SetTime(server.Now().AddSeconds(defaults.alliancesFoundedPerAccount.secondsPerToken));
    EXPECT_TRUE(Succeeded(Found(again)));
    EXPECT_TRUE(Succeeded(Found(many.back())));
    // The three beyond the burst are those of the other address, of the first account and of the
    // last of the many. With a burst of 10, that would be 13 more than before.
    EXPECT_EQ(founded(), before + defaults.alliancesFoundedPerAddress.burst + 3);
}

} // namespace
} // namespace zentara::server
