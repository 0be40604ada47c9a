/*
 * Checks the rules of alliances through the services of single players: founding, renaming,
 * applications, invitations, roles, succession and loading. The fixture founds one alliance for
 * Lea on a test server, and the tests pair the error code of a refusal with the state it leaves
 * behind. The lists read from a player are that player's own copy, so a test calls LoadAsync
 * before it reads what somebody else changed. Some tests write to the database directly to reach
 * sizes that calls alone would reach slowly.
 */
#include "server/community/Alliances.h"
#include "server/storage/Database.h"
#include "support/backend/RankingFixtures.h"
#include "support/backend/TestServer.h"

#include <gtest/gtest.h>

namespace zentara::services {
namespace {

using namespace support;
using protocol::AllianceSettings;
using Recruitment = protocol::AllianceRecruitmentStatus;
using Role = protocol::AllianceMemberRole;

class Alliances : public testing::Test {
protected:
    // Members are built in the order of their declaration, so the server, the players and the
    // settings are ready before this body founds the alliance. A refused founding throws here,
    // before the test's own body runs.
    Alliances() {
        RemoveComputerPlayers(server);
        id = server.Await(Of(leader).CreateAllianceAsync(settings)).value().AllianceId;
    }

    static AllianceDataSource& Of(TestPlayer& player) { return player.services.alliances; }

    /// "" for success.
    std::string Code(Task<AllianceDataSource::OwnAlliance> operation) {
        // Only an alliance refusal becomes a code. Another exception passes through and fails the
        // test, so a broken call cannot look like an expected refusal.
        try {
            server.Await(operation);
            return "";
        } catch (const AllianceServiceException& refusal) {
            return std::string(refusal.ErrorCode());
        }
    }

    // Changes the shared settings, so a later update sends this status again. Name and tag stay as
    // founded, which keeps the call clear of the identity cooldown.
    void Recruit(Recruitment status) {
        settings.recruitmentStatus = status;
        server.Await(Of(leader).UpdateAllianceAsync(settings));
    }

    TestServer server;
    // The players are references handed out by the server, so it has to stay declared above them.
    TestPlayer& leader = server.AddPlayer("Lea");
    TestPlayer& ann = server.AddPlayer("Ann");
    TestPlayer& bob = server.AddPlayer("Bob");
    AllianceSettings settings{.name = "Über", .tag = "UB", .emblemId = "hel1"};
    const AllianceSettings rivals{.name = "Rivals", .tag = "RV", .emblemId = "hel2"};
    std::string id;
};

TEST_F(Alliances, FoundingNeedsAFreeValidIdentityAndNoAlliance) {
    EXPECT_EQ(Code(Of(leader).CreateAllianceAsync(rivals)), "AlreadyMember");
    // The tag is free here, so the name alone causes the refusal: outer spaces and case do not
    // count, not even for the Ü. The next line turns this round, with a free name and a taken tag.
    EXPECT_EQ(Code(Of(ann).CreateAllianceAsync({.name = " üBER ", .tag = "XY", .emblemId = "hel1"})), "NameOrTagTaken");
    EXPECT_EQ(Code(Of(ann).CreateAllianceAsync({.name = "Other", .tag = "UB", .emblemId = "hel1"})), "NameOrTagTaken");
    EXPECT_EQ(Code(Of(ann).CreateAllianceAsync({.name = "Other", .tag = "x", .emblemId = "hel1"})), "InvalidInput");
    EXPECT_EQ(Of(leader).GetMembers().size(), 1u) << "a refusal leaves the copy";

    EXPECT_EQ(Code(Of(ann).CreateAllianceAsync(rivals)), "");
    // Rivals is second at first. Ann's 1200 points become its power, which moves it to the front,
    // but her copy shows this only after the load in between.
    EXPECT_EQ(Of(ann).GetAvailableAlliances().at(1).Name, "Rivals");
    SetPoints(server, ann.Id(), 1200);
    EXPECT_EQ(server.Await(Of(ann).LoadAsync()).value().Power, 1200);
    EXPECT_EQ(Of(ann).GetAvailableAlliances().at(0).LeaderName, "Ann");
    // An unknown id is answered with empty details instead of an exception.
    EXPECT_FALSE(server.Await(Of(bob).LoadDetailsAsync("unknown")).Alliance);
}

TEST_F(Alliances, NameAndTagChangeOncePer30DaysAndShowEverywhere) {
    SetPoints(server, leader.Id(), 1000);
    // Founding counts as the first choice of name and tag, so the 30 days run from the fixture's
    // founding.
    const UtcTime allowedAt = server.Now().AddDays(30);
    // Only the case differs from "Über". That is still a change that has to wait, yet the
    // alliance's own name does not count as taken.
    settings.name = "ÜBER";
    server.SetTime(allowedAt.AddSeconds(-1));
    const auto refusal = server.FailureOf<AllianceServiceException>(Of(leader).UpdateAllianceAsync(settings));
    EXPECT_STREQ(refusal.what(), "IdentityCooldown");
    EXPECT_EQ(refusal.NextIdentityChangeAllowedAt(), allowedAt);
    // Lands exactly on allowedAt, so the boundary itself is already allowed.
    server.Advance(1);
    EXPECT_EQ(Code(Of(leader).UpdateAllianceAsync(settings)), "");
    // Faction and emblem have no cooldown: they change right after the new name. The tag shares
    // the name's cooldown, which that rename has just started again.
    settings.faction = protocol::AllianceFaction::DiduriziVeyra;
    settings.emblemId = "dom3";
    EXPECT_EQ(Code(Of(leader).UpdateAllianceAsync(settings)), "");
    settings.tag = "NEW";
    EXPECT_EQ(Code(Of(leader).UpdateAllianceAsync(settings)), "IdentityCooldown");

    const PlayerRankingEntry row = server.Await(leader.services.ranking.GetMyRankingAsync()).value();
    EXPECT_EQ(row.AllianceName, "ÜBER");
    EXPECT_EQ(row.Faction, "Didurizi");
    // The old tag shows that the refused update stored nothing.
    EXPECT_EQ(server.Await(ann.services.profile.GetProfileAsync(leader.Id())).Alliance.value().Tag, "UB");
}

TEST_F(Alliances, ApplicationsAreTheLeadersToAnswer) {
    EXPECT_EQ(Code(Of(ann).SubmitApplicationAsync(id)), "ApplicationsNotAllowed");
    Recruit(Recruitment::Application);
    EXPECT_EQ(Code(Of(ann).JoinAllianceAsync(id)), "NotOpen");
    EXPECT_EQ(Code(Of(leader).AcceptApplicationAsync(ann.Id())), "ApplicationNotFound");
    // Ann applies twice without a refusal, and the leader still finds two applications, not three.
    for (TestPlayer* applicant : {&ann, &ann, &bob})
        server.Await(Of(*applicant).SubmitApplicationAsync(id));
    EXPECT_TRUE(Of(ann).HasPendingApplication(id));
    server.Await(Of(leader).LoadAsync());
    EXPECT_EQ(Of(leader).GetApplications().size(), 2u);

    EXPECT_EQ(Code(Of(leader).AcceptApplicationAsync(ann.Id())), "");
    EXPECT_EQ(server.Await(Of(ann).LoadAsync()).value().MemberCount, 2);
    EXPECT_FALSE(Of(ann).HasPendingApplication(id));
    // Bob's application is still open, but Ann is a plain member and does not get to see it.
    EXPECT_TRUE(Of(ann).GetApplications().empty());
    EXPECT_EQ(Code(Of(ann).AcceptApplicationAsync(bob.Id())), "NotLeader");
    EXPECT_EQ(Code(Of(leader).RejectApplicationAsync(bob.Id())), "");
    EXPECT_EQ(Code(Of(leader).RejectApplicationAsync(bob.Id())), "ApplicationNotFound");

    // A rejection does not bar Bob from applying again. He then founds his own alliance, so
    // accepting him has to fail although he did apply.
    server.Await(Of(bob).SubmitApplicationAsync(id));
    server.Await(Of(bob).CreateAllianceAsync(rivals));
    EXPECT_EQ(Code(Of(leader).AcceptApplicationAsync(bob.Id())), "ApplicantAlreadyMember");
}

TEST_F(Alliances, AnInvitationOpensAClosedAllianceButNotAFullOne) {
    Recruit(Recruitment::Closed);
    EXPECT_EQ(Code(Of(ann).AcceptInvitationAsync(id)), "InvitationNotFound");
    EXPECT_EQ(Code(Of(leader).InvitePlayerAsync("nobody")), "PlayerNotFound");
    server.Await(Of(leader).InvitePlayerAsync(ann.Id()));
    server.Await(Of(leader).InvitePlayerAsync(bob.Id()));
    server.Await(Of(ann).LoadAsync());
    EXPECT_EQ(Of(ann).GetInvitations().at(0).AllianceName, "Über");

    // Lea and 38 fillers make 39 members, so Ann takes the 40th and last place and Bob would be
    // the 41st. The fillers go straight into the database, without invitations.
    FillLeaderboard(server, 38, 1000);
    for (int number = 1; number <= 38; ++number)
        server::AddMember(server.Store(), id, "Filler" + std::to_string(number));
    EXPECT_EQ(Code(Of(ann).AcceptInvitationAsync(id)), "");
    EXPECT_TRUE(Of(ann).GetInvitations().empty());
    EXPECT_EQ(Code(Of(leader).InvitePlayerAsync(ann.Id())), "PlayerAlreadyMember");
    EXPECT_EQ(Code(Of(bob).AcceptInvitationAsync(id)), "AllianceFull");
    // This succeeds only because the refused acceptance before it left Bob's invitation in place.
    // The rejection uses it up.
    EXPECT_EQ(Code(Of(bob).RejectInvitationAsync(id)), "");
    EXPECT_EQ(Code(Of(bob).RejectInvitationAsync(id)), "InvitationNotFound");
    Recruit(Recruitment::Open);
    EXPECT_EQ(Code(Of(bob).JoinAllianceAsync(id)), "AllianceFull");
}

TEST_F(Alliances, RolesDecideWhoManagesWhom) {
    server.Await(Of(ann).JoinAllianceAsync(id));
    server.Await(Of(bob).JoinAllianceAsync(id));
    EXPECT_EQ(Code(Of(ann).KickMemberAsync(bob.Id())), "NotAuthorized");
    // Leadership moves through TransferLeadershipAsync alone, so Leader is no valid role here, and
    // the leader's own role cannot be lowered either.
    EXPECT_EQ(Code(Of(leader).SetMemberRoleAsync(ann.Id(), Role::Leader)), "InvalidInput");
    EXPECT_EQ(Code(Of(leader).SetMemberRoleAsync(leader.Id(), Role::Member)), "InvalidTarget");
    EXPECT_EQ(Code(Of(leader).SetMemberRoleAsync(ann.Id(), Role::Officer)), "");
    // Ann is an officer by now, which lets her kick but gives her none of these rights. The
    // elements of such a list are const, so Code gets a copy of each task.
    for (const auto& leadersOnly :
         {Of(ann).UpdateAllianceAsync(settings), Of(ann).DisbandAllianceAsync(), Of(ann).InvitePlayerAsync(bob.Id()),
          Of(ann).TransferLeadershipAsync(bob.Id()), Of(ann).SetMemberRoleAsync(bob.Id(), Role::Officer)})
        EXPECT_EQ(Code(leadersOnly), "NotLeader");

    // An officer is protected even from the leader. Officers can kick plain members only.
    EXPECT_EQ(Code(Of(leader).KickMemberAsync(ann.Id())), "ProtectedRole");
    EXPECT_EQ(Code(Of(ann).KickMemberAsync(leader.Id())), "ProtectedRole");
    EXPECT_EQ(Code(Of(ann).KickMemberAsync(bob.Id())), "");
    server.Await(Of(bob).CreateAllianceAsync(rivals));
    // Bob now belongs to another alliance, which makes him an invalid target instead of a
    // protected one.
    EXPECT_EQ(Code(Of(ann).KickMemberAsync(bob.Id())), "InvalidTarget");

    EXPECT_EQ(Code(Of(leader).LeaveAllianceAsync()), "LeaderCannotLeave");
    EXPECT_EQ(server.Await(Of(leader).TransferLeadershipAsync(ann.Id())).value().LeaderName, "Ann");
    // The former leader stays as an officer, listed after the new leader, and may leave from then
    // on.
    EXPECT_EQ(Of(leader).GetMembers().at(1).Role, Role::Officer);
    EXPECT_FALSE(server.Await(Of(leader).LeaveAllianceAsync()));
    EXPECT_FALSE(server.Await(Of(ann).DisbandAllianceAsync()));
    EXPECT_EQ(Of(ann).GetAvailableAlliances().size(), 1u);
}

TEST_F(Alliances, ADeletedLeaderHandsOverToTheOldestMember) {
    TestPlayer& root = server.AddAdministrator("Root");
    // The order of these two calls decides the test: Bob joins first and so inherits the alliance.
    server.Await(Of(bob).JoinAllianceAsync(id));
    server.Await(Of(ann).JoinAllianceAsync(id));
    server.Await(leader.services.profile.DeleteOwnAccountAsync());
    EXPECT_EQ(server.Await(Of(ann).LoadAsync()).value().LeaderName, "Bob");

    server.Await(Of(ann).LeaveAllianceAsync());
    server.Await(root.services.profile.SetBanAsync(ann.Id(), 1));
    EXPECT_EQ(Code(Of(ann).JoinAllianceAsync(id)), "Banned");
    // Bob is the last member, so the alliance goes with his account. Ann's ban keeps her from
    // joining but not from loading the list.
    server.Await(root.services.profile.DeleteAdminAccountAsync(bob.Id()));
    server.Await(Of(ann).LoadAsync());
    EXPECT_TRUE(Of(ann).GetAvailableAlliances().empty());
}

TEST_F(Alliances, LoadingCollectsEveryPage) {
    // Adds 119 alliances to Lea's, 120 in all. The values follow the column order of the table, so
    // a changed table needs a change here too.
    server.Store().Execute(R"sql(
        WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 119)
        INSERT INTO alliances SELECT NULL, n, n, n, n, 0, '', '', 'hel1', 0, 0, 0, 0, NULL FROM numbers)sql");
    EXPECT_EQ(server.Await(Of(leader).LoadAsync()).value().AllianceId, id);
    ASSERT_EQ(Of(leader).GetAvailableAlliances().size(), 120u);
    EXPECT_EQ(Of(leader).GetAvailableAlliances().back().Name, "119");
    EXPECT_EQ(Of(leader).GetMembers().size(), 1u);
}

TEST_F(Alliances, OddAnswersNeitherHangTheLoadNorPassForSuccess) {
    // A success status with an empty result must not count as having left, and the copy keeps its
    // member.
    leader.transport.AnswerNext("LeaveAlliance", {200, "null"});
    EXPECT_EQ(Code(Of(leader).LeaveAllianceAsync()), "Unavailable");
    EXPECT_EQ(Of(leader).GetMembers().size(), 1u);

    // The answer promises more but brings no entries, so a loader that trusted HasMore alone could
    // ask forever. The load ends without an alliance and clears the copy.
    leader.transport.AnswerNext("GetAlliances", {200, R"({"HasMore":true,"Total":9})"});
    EXPECT_FALSE(server.Await(Of(leader).LoadAsync()));
    EXPECT_TRUE(Of(leader).GetMembers().empty());
}

} // namespace
} // namespace zentara::services
