/*
 * Runs the profile service against a test server, from a player's first name to the deletion of
 * the account. Every test starts with the players Ann and Bob and the administrator Root. A
 * service call yields a task that goes through Await when it should succeed and through FailureOf
 * when it should be refused, and the test moves the server's clock by hand for cooldowns, bans and
 * ages. Where a test must inspect or replace what goes over the wire, it uses the transport of
 * Ann's game.
 */
#include "protocol/PlayerRules.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>

namespace zentara::services {
namespace {

using namespace protocol;
using namespace protocol::PlayerProfileRules;
using support::TestPlayer;
using Texts = std::vector<std::string>;

class ProfileTest : public testing::Test {
protected:
    // Starts the game again for a device and signs it in. The device decides the account, not the
    // display name, so a second call with the same device finds what the first one saved.
    IPlayerProfileService& Restarted(const std::string& device) {
        IPlayerProfileService& profile = server.StartGame(device).services.profile;
        server.Await(profile.InitializeAsync());
        return profile;
    }

    // Works on Ann's account alone, with Root's rights. A refusal leaves Await as an exception.
    void SetReward(std::string_view rewardId, bool enabled) {
        server.Await(root.SetRewardAsync(ann.PlayerId(), std::string(rewardId), enabled));
    }

    // For viewers who may ask. An empty answer makes value() throw, and a refusal is tested with
    // IsDenied instead.
    AdminPlayerAccountStatusData StatusSeenBy(IPlayerProfileService& viewer, const IPlayerProfileService& target) {
        return server.Await(viewer.GetAdminAccountStatusAsync(target.PlayerId())).value();
    }

    // A template because the denied calls have different result types. Asking for Unauthorized
    // keeps a refusal for another reason, such as InvalidArgument, from passing as a denial.
    template <class Value>
    bool IsDenied(Task<Value> task) {
        return server.FailureOf(task).Reason() == FailureReason::Unauthorized;
    }

    // Members are built in this order and destroyed in reverse: the log spans the server's whole
    // life, and the references below need a server that already exists.
    support::LogCapture log;
    support::TestServer server;
    TestPlayer& annsGame = server.AddPlayer("Ann");
    IPlayerProfileService& ann = annsGame.services.profile;
    IPlayerProfileService& bob = server.AddPlayer("Bob").services.profile;
    IPlayerProfileService& root = server.AddAdministrator("Root").services.profile;
};

TEST_F(ProfileTest, ANewPlayerNeedsSetupOnce) {
    IPlayerProfileService& kid = Restarted("kid");
    EXPECT_TRUE(kid.NeedsProfileSetup());
    EXPECT_TRUE(kid.NeedsAgeSetup());
    server.Await(kid.SaveDisplayNameAsync("  Kid "));
    // The outcome depends on the date at which the test clock starts, because the age check has to
    // turn within the 16 days advanced below.
    server.Await(kid.SaveBirthMonthYearAsync(7, server.Now().Calendar().year - 16));

    const IPlayerProfileService& again = Restarted("kid");
    EXPECT_EQ(again.DisplayName(), "Kid");
    EXPECT_FALSE(again.NeedsAgeSetup());
    EXPECT_FALSE(again.IsChatAgeEligible());
    // The game is not started again here, so the answer must follow the present time and not one
    // worked out at sign-in.
    server.AdvanceDays(16);
    EXPECT_TRUE(again.IsChatAgeEligible());
}

TEST_F(ProfileTest, NamesAreUniqueAndAChangeLocksForThirtyDays) {
    // Bob's name counts as taken in any mix of capitals.
    server.FailureOf<DisplayNameUnavailableException>(ann.SaveDisplayNameAsync("bOB"));
    server.Await(ann.SaveDisplayNameAsync("Anna"));
    // Read right after the save, because the thirty days run from the change.
    const UtcTime unlockedAt = server.Now().AddDays(30);
    // The name Ann gave up is free at once.
    server.Await(bob.SaveDisplayNameAsync("Ann"));

    server.AdvanceDays(29);
    // Bob is called Ann by now, yet the device "Ann" still leads to Anna's account.
    EXPECT_EQ(Restarted("Ann").DisplayName(), "Anna");
    // A change of capitals alone is a change too, and has to wait like any other.
    EXPECT_EQ(server.FailureOf<DisplayNameCooldownException>(ann.SaveDisplayNameAsync("ANNA")).NextChangeAllowedAtUtc(),
              unlockedAt);
    EXPECT_EQ(ann.DisplayName(), "Anna");

    // The lock ends exactly at the announced moment. Her own name in other capitals must not
    // collide with itself either.
    server.SetTime(unlockedAt);
    server.Await(ann.SaveDisplayNameAsync("ANNA"));
    EXPECT_EQ(ann.Profile().DisplayName, "ANNA");
    EXPECT_EQ(annsGame.services.authentication.Player().PlayerName, "ANNA");
}

TEST_F(ProfileTest, OthersSeeASavedProfileButNoBirthDate) {
    // The quote, bracket and dashes would break a statement built by joining strings. They must
    // come back as plain text, with just the outer blanks trimmed, while the portrait id is also
    // put into lower case.
    server.Await(ann.SaveProfileAsync(" VUDEDU-7 ", " Grüße '); -- ", {"arena", "pvp"}, {}, false));
    EXPECT_EQ(ann.DisplayName(), "Ann");
    EXPECT_FALSE(ann.NeedsAgeSetup());

    const PlayerProfileData seen = server.Await(bob.GetProfileAsync(ann.PlayerId()));
    EXPECT_EQ(seen.CommanderProfileId, "vudedu-7");
    EXPECT_EQ(seen.Bio, "Grüße '); --");
    EXPECT_EQ(seen.Tags, (Texts{"arena", "pvp"}));
    // Zero means that the year is withheld, and the administrator's search below gets no more than
    // Bob does.
    EXPECT_EQ(seen.BirthYear, 0);
    EXPECT_EQ(server.Await(root.FindAdminPlayerAsync(" ann "))->BirthYear, 0);
    // Looking at Ann must not replace the profile that Bob's own game holds.
    EXPECT_EQ(bob.Profile().DisplayName, "Bob");
    EXPECT_EQ(server.FailureOf(bob.GetProfileAsync("nobody")).Reason(), FailureReason::ScriptError);
}

TEST_F(ProfileTest, InputAgainstTheRulesIsNotSent) {
    // Signing in has already left calls in this list. Emptied here, it shows at the end whether
    // one of the four refused inputs reached the transport.
    annsGame.transport.functions.clear();
    server.FailureOf<std::invalid_argument>(ann.SaveDisplayNameAsync("A n"));
    server.FailureOf<std::invalid_argument>(ann.SaveBirthMonthYearAsync(13, 2000));
    server.FailureOf<std::invalid_argument>(ann.SaveProfileAsync("vudedu-21", "", {}, {}, false));
    server.FailureOf<std::invalid_argument>(ann.GetProfileAsync(" "));
    EXPECT_TRUE(annsGame.transport.functions.empty());
}

TEST_F(ProfileTest, OddAnswersAreRepairedOrRefused) {
    support::FaultyTransport& transport = annsGame.transport;
    // The null text becomes empty, the portrait outside the rules is dropped and so is the tag
    // "x". The repeated "pvp" stays twice, and the missing player id is filled in from the one
    // asked for.
    transport.AnswerNext("GetPlayerProfile",
                         {200, R"({"Bio":null,"CommanderProfileId":"vudedu-21","Tags":["pvp","x","pvp"]})"});
    const PlayerProfileData repaired = server.Await(ann.GetProfileAsync("asked"));
    EXPECT_EQ(repaired.PlayerId, "asked");
    EXPECT_EQ(repaired.CommanderProfileId, "");
    EXPECT_EQ(repaired.Tags, (Texts{"pvp", "pvp"}));

    // Status 200 and one confirmed part are not enough: an incomplete answer must not pass for a
    // finished deletion.
    transport.AnswerNext("DeleteOwnPlayerAccount", {200, R"({"AuthenticationDeleted":true})"});
    EXPECT_STREQ(server.FailureOf<std::runtime_error>(ann.DeleteOwnAccountAsync()).what(),
                 "Account deletion was not verified by the server.");

    // The name is saved before its copy goes to the platform, so a failure of the copy is logged
    // and the save still succeeds.
    transport.AnswerNext("SetPlayerName", {502, "Bad Gateway"});
    server.Await(ann.SaveDisplayNameAsync("Anna"));
    EXPECT_TRUE(log.Contains("[PROFILE] NIMBO player-name synchronization failed: "));

    TestPlayer& ousted = server.StartGame("Ann");
    // Relies on InitializeAsync sending the name once more. If it turns out to be taken, the
    // player is asked for a new one and sign-in does not fail.
    ousted.transport.AnswerNext("ChangeDisplayName", {200, R"({"ErrorCode":"NameTaken"})"});
    server.Await(ousted.services.profile.InitializeAsync());
    EXPECT_TRUE(ousted.services.profile.NeedsProfileSetup());
}

TEST_F(ProfileTest, RewardsUnlockPortraitBadgeAndColours) {
    ArmyColorSchemeData scheme;
    scheme.UseOriginalColors = false;
    EXPECT_TRUE(IsDenied(ann.SaveProfileAsync("vanguard-1", "", {}, {}, false)));
    EXPECT_TRUE(IsDenied(ann.SaveProfileAsync("", "", {}, {"monthly-winner"}, false)));
    EXPECT_TRUE(IsDenied(ann.SaveArmyColorsAsync(scheme)));
    // Portrait, award and colours are denied without their reward, but an unearned founder badge
    // is just switched off and the rest is saved.
    EXPECT_FALSE(server.Await(ann.SaveProfileAsync("", "", {}, {}, true)).ShowFounderBadge);

    for (const std::string_view rewardId : RewardIds)
        SetReward(rewardId, true);
    server.Await(ann.SaveArmyColorsAsync(scheme));
    const PlayerProfileData saved = server.Await(ann.SaveProfileAsync("vanguard-1", "", {}, {}, true));
    EXPECT_TRUE(saved.ShowFounderBadge);
    EXPECT_EQ(saved.ArmyColorsJson, scheme.ToJson());
    EXPECT_EQ(saved.UnlockedRewardIds.size(), RewardIds.size());

    // The badge vanishes for others without a save by Ann. The portrait she already wears may
    // stay, as the next save shows, but changing to another of its kind needs the reward again.
    SetReward(VanguardRewardId, false);
    SetReward(FounderRewardId, false);
    EXPECT_FALSE(server.Await(bob.GetProfileAsync(ann.PlayerId())).ShowFounderBadge);
    EXPECT_EQ(server.Await(ann.SaveProfileAsync("vanguard-1", "Still me", {}, {}, true)).Bio, "Still me");
    EXPECT_TRUE(IsDenied(ann.SaveProfileAsync("vanguard-2", "", {}, {}, false)));
    EXPECT_THROW(SetReward("everything", true), RemoteCallError);
}

TEST_F(ProfileTest, AModeratorBansOnlyOrdinaryPlayers) {
    // Ann may look at her own status, though it gives her no rights. Bob is denied Ann's until
    // Root makes him a moderator.
    EXPECT_FALSE(StatusSeenBy(ann, ann).CanBan);
    EXPECT_TRUE(IsDenied(bob.GetAdminAccountStatusAsync(ann.PlayerId())));
    EXPECT_TRUE(server.Await(root.SetModeratorAsync(bob.PlayerId(), true))->IsModerator);

    const AdminPlayerAccountStatusData rights = StatusSeenBy(bob, ann);
    EXPECT_TRUE(rights.CanBan);
    EXPECT_FALSE(rights.CanDelete || rights.CanManageModerator || rights.CanManageRewards);
    EXPECT_TRUE(IsDenied(bob.SetBanAsync(root.PlayerId(), 1)));
    EXPECT_TRUE(IsDenied(bob.SetBanAsync(bob.PlayerId(), 0)));
    // One value below and one above what a ban accepts. These are faults of the input, hence a
    // reason other than Unauthorized.
    for (const int days : {-2, MaxBanDays + 1})
        EXPECT_EQ(server.FailureOf(bob.SetBanAsync(ann.PlayerId(), days)).Reason(), FailureReason::InvalidArgument);

    EXPECT_EQ(server.Await(bob.SetBanAsync(ann.PlayerId(), 2))->BanExpiresAtUtc, server.Now().AddDays(2));
    // After exactly two days the ban is over, not a moment later.
    server.AdvanceDays(2);
    EXPECT_FALSE(StatusSeenBy(bob, ann).BanExpiresAtUtc);
    EXPECT_TRUE(server.Await(bob.SetBanAsync(ann.PlayerId(), PermanentBanDays))->IsPermanentlyBanned);
    EXPECT_FALSE(server.Await(bob.SetBanAsync(ann.PlayerId(), LiftBanDays))->IsBanned(server.Now()));

    // A banned moderator loses the right to ban.
    server.Await(root.SetBanAsync(bob.PlayerId(), 1));
    EXPECT_TRUE(IsDenied(bob.SetBanAsync(ann.PlayerId(), 1)));
}

TEST_F(ProfileTest, SuperAdministratorsAreProtectedFromEachOther) {
    const std::string other = server.AddAdministrator("Other").Id();
    EXPECT_TRUE(IsDenied(root.SetBanAsync(other, 1)));
    EXPECT_TRUE(IsDenied(root.SetModeratorAsync(other, false)));
    EXPECT_TRUE(IsDenied(root.DeleteAdminAccountAsync(other)));
}

TEST_F(ProfileTest, DeletionEndsTheSessionAndFreesTheName) {
    server.Await(root.SetBanAsync(ann.PlayerId(), PermanentBanDays));
    // A permanent ban stops neither signing in nor saving nor deleting the own account. The save
    // gives the deletion something to remove.
    server.Await(Restarted("Ann").SaveProfileAsync("", "Bye", {}, {}, false));
    EXPECT_EQ(server.Await(ann.DeleteOwnAccountAsync()).PlayerId, ann.PlayerId());
    server.Await(root.DeleteAdminAccountAsync(bob.PlayerId()));

    // Deleting oneself and being deleted must end alike: the old session is refused and a search
    // finds nobody.
    for (IPlayerProfileService* gone : {&ann, &bob}) {
        EXPECT_EQ(server.FailureOf(gone->GetKickstarterCreditsAsync()).Code(), SignInErrors::InvalidSessionToken);
        EXPECT_FALSE(server.Await(root.FindAdminPlayerAsync(gone->PlayerId())));
    }
    // Counts the rows of every player, so it holds just as long as Root has saved no profile
    // before.
    EXPECT_EQ(server.Store().Number("SELECT count(*) FROM profiles"), 0);
    server.Await(root.SaveDisplayNameAsync("Ann"));
}

TEST_F(ProfileTest, TheAccountListFiltersAndPagesLastSeenFirst) {
    const auto names = [&](const std::string& query, int pageIndex, int pageSize) {
        Texts found;
        for (const auto& row : server.Await(root.GetAdminPlayerAccountsAsync(query, pageIndex, pageSize)).Accounts)
            found.push_back(row.DisplayName);
        return found;
    };
    server.AdvanceDays(1);
    // Any call would do, since it is there to renew Bob's last visit. Ann's is then two days old
    // and Bob's one, while Root's is renewed by the listing itself.
    server.Await(bob.GetKickstarterCreditsAsync());
    server.AdvanceDays(1);

    EXPECT_EQ(names("", 0, 6), (Texts{"Root", "Bob", "Ann"}));
    EXPECT_EQ(names(" O ", 0, 6), (Texts{"Root", "Bob"}));
    EXPECT_EQ(names(ann.PlayerId(), 0, 6), Texts{"Ann"});
    // The percent sign is searched for as a character and is no wildcard.
    EXPECT_EQ(names("%", 0, 6), Texts{});
    // A negative page becomes the first one and a size of zero becomes one row.
    EXPECT_EQ(names("", -3, 0), Texts{"Root"});

    // Page 2,000,000,000 times 2 rows exceeds a 32-bit integer, so the page must be limited before
    // the multiplication. Three accounts make two pages, and the last, index 1, holds one row.
    const AdminPlayerAccountPageData last = server.Await(root.GetAdminPlayerAccountsAsync("", 2'000'000'000, 2));
    EXPECT_EQ(std::tuple(last.PageIndex, last.TotalPages, last.TotalCount, last.Accounts.size()),
              std::tuple(1, 2, 3, size_t{1}));
}

TEST_F(ProfileTest, CreditsKeepTheirOrderOverARefusalAndARestart) {
    // The repeated name shows that duplicates stay and that nothing is sorted.
    const Texts names = {"Zoë", "Al", "Zoë"};
    server.Await(root.SaveKickstarterCreditsAsync({"Replaced"}));
    EXPECT_EQ(server.Await(root.SaveKickstarterCreditsAsync(names)).Names, names);
    // A name that is too long refuses the whole list and leaves the stored one as it was.
    server.FailureOf(root.SaveKickstarterCreditsAsync({std::string(12'001, 'x')}));

    server.Restart();
    EXPECT_EQ(server.Await(ann.GetKickstarterCreditsAsync()).Names, names);
}

} // namespace
} // namespace zentara::services
