/*
 * Tests the server from outside, by remote calls, for who may call what and how it treats bad
 * input. Callers differ only in their session: a stranger has none, a forger shows one that was
 * never issued, and players, moderators and administrators are created by the test server. The
 * first two tests walk the whole function table, so a new function is covered as soon as it is
 * listed there. The others follow profile rules, password guessing, browser sign-in and stored
 * data.
 */
#include "core/Text.h"
#include "server/FunctionTable.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"

#include <gtest/gtest.h>
#include <set>

namespace zentara::server {
namespace {

using protocol::FailureReason;
using protocol::RemoteCallError;
using protocol::Modules::Authentication;

// Both are stated apart from the function table, so that a slip there cannot pass unnoticed.
const std::set<std::string_view> OpenToAnyone = {
    "SignInAnonymously",  "SignUp", "SignIn", "SignInWithPlayerAccount", "PollBrowserSignIn", "CompleteBrowserSignIn",
    "CancelBrowserSignIn"};

// Goes by the name alone. A new function for moderators or administrators needs Admin or Bot in
// its name or an entry here, or the test on rights will expect it to be open to players and fail.
bool IsPrivileged(std::string_view function) {
    return core::Contains(function, "Admin") || core::Contains(function, "Bot") || function == "SetKickstarterCredits";
}

class AccessTest : public testing::Test {
protected:
    // Serves both SignUp and SignIn, which take the same arguments. The user name is fixed, so all
    // attempts fall on one account.
    Task<protocol::SignInResponse> SignIn(const std::string& function, const std::string& password) {
        return stranger.CallModule<protocol::SignInResponse>(
            Authentication, function, net::Arguments().With("userName", "ann").With("password", password));
    }

    // Declared before the server, so it is in place when the server starts and outlasts its
    // shutdown.
    support::LogCapture log;
    support::TestServer server{{.limits = {}}};
    net::RemoteFunctions stranger{server.Transport(), server.Address().url};
};

TEST_F(AccessTest, EveryFunctionChecksSessionAndRight) {
    net::RemoteFunctions& player = server.AddPlayer("Ann").services.remote;
    support::TestPlayer& moderator = server.AddPlayer("Mod");
    server.Await(server.AddAdministrator("Root").services.profile.SetModeratorAsync(moderator.Id(), true));
    net::RemoteFunctions forger(server.Transport(), server.Address().url);
    forger.SetSessionToken(std::string(64, 'a'));
    // Every function gets this one argument, whether it fits or not. The expected reasons
    // therefore also show that session and right are checked before the arguments.
    const net::Arguments arguments = net::Arguments().With("targetPlayerId", server.AddPlayer("Victim").Id());

    for (const Function& function : FunctionTable()) {
        SCOPED_TRACE(function.name);
        const auto reasonFor = [&](net::RemoteFunctions& caller) {
            return server.FailureOf(caller.CallModule(function.module, function.name, arguments)).Reason();
        };
        if (!OpenToAnyone.contains(function.name)) {
            // A missing token and an unknown one are told apart: the first asks for a sign-in, the
            // second is refused.
            EXPECT_EQ(reasonFor(stranger), FailureReason::AccessTokenMissing);
            EXPECT_EQ(reasonFor(forger), FailureReason::Unauthorized);
        }
        if (!IsPrivileged(function.name)) {
            // For functions open to players only the declared level is compared. They are not
            // called with a valid session here.
            EXPECT_LT(function.access, Access::Moderator);
            continue;
        }
        EXPECT_EQ(reasonFor(player), FailureReason::Unauthorized);
        // These two are open to moderators as well, so a refusal cannot be expected.
        if (function.name != "GetAdminPlayerAccountStatus" && function.name != "SetAdminPlayerBan") {
            EXPECT_EQ(reasonFor(moderator.services.remote), FailureReason::Unauthorized);
        }
    }
}

TEST_F(AccessTest, NoFunctionBreaksOnEmptyArguments) {
    // The count belongs to the whole process, so only its growth during this test says anything.
    const int faultsBefore = Log::UnhandledCount();
    net::RemoteFunctions& root = server.AddAdministrator("Root").services.remote;
    for (const Function& function : FunctionTable()) {
        // Would remove the account whose session the remaining calls depend on.
        if (function.name == "DeleteOwnPlayerAccount")
            continue;
        try {
            server.Await(root.CallModule(function.module, function.name));
        } catch (const RemoteCallError& error) {
            // Success and a refusal with a known reason are both fine. Unknown is what a fault
            // that nobody foresaw would look like.
            EXPECT_NE(error.Reason(), FailureReason::Unknown) << function.name;
        }
    }
    EXPECT_EQ(Log::UnhandledCount(), faultsBefore) << log.Text();
}

TEST_F(AccessTest, TheServerRepeatsTheProfileRules) {
    net::RemoteFunctions& ann = server.AddPlayer("Ann").services.remote;
    using Texts = std::vector<std::string>;
    // Fills in all fields, so that a case can spoil one and leave the others acceptable.
    const auto profile = [](const std::string& commander, const std::string& bio, Texts tags, Texts titles) {
        return net::Arguments()
            .With("commanderProfileId", commander)
            .With("bio", bio)
            .With("tags", tags)
            .With("selectedPrestigeTitleIds", titles)
            .With("showFounderBadge", false);
    };
    // The bio is one character over 200 in one case and holds a mail address in another. A month
    // sent as text is refused even though it reads as 1. The last year is 2^32 + 2000, which would
    // pass as 2000 if it were cut to 32 bits.
    const std::pair<const char*, net::Arguments> cases[] = {
        {"SavePlayerProfile", profile("vudedu-21", "", {}, {})},
        {"SavePlayerProfile", profile("", std::string(201, 'x'), {}, {})},
        {"SavePlayerProfile", profile("", "ann@mail.example", {}, {})},
        {"SavePlayerProfile", profile("", "", {"pvp", "pvp"}, {})},
        {"SavePlayerProfile", profile("", "", {}, {"a", "b", "c", "d", "e", "f"})},
        {"SavePlayerAgeGate", net::Arguments().With("birthMonth", 13).With("birthYear", 2000)},
        {"SavePlayerAgeGate", net::Arguments().With("birthMonth", "1").With("birthYear", 2000)},
        {"SavePlayerAgeGate", net::Arguments().With("birthMonth", 1).With("birthYear", (int64_t{1} << 32) + 2000)},
    };
    for (const auto& [function, arguments] : cases)
        EXPECT_EQ(server.FailureOf(ann.Call(function, arguments)).Reason(), FailureReason::InvalidArgument)
            << arguments.Text();

    const auto rename = ann.Call<protocol::ChangeDisplayNameResponse>("ChangeDisplayName",
                                                                      net::Arguments().With("displayName", "[SYSTEM]"));
    // A forbidden name is reported in the response, not as a failed call.
    EXPECT_FALSE(server.Await(rename).Success);
}

TEST_F(AccessTest, GuessingIsSlowedEvenWhenGuessesRunSideBySide) {
    server.Await(SignIn("SignUp", "correct horse"));
    EXPECT_EQ(server.FailureOf(SignIn("SignUp", "another horse")).Code(), protocol::SignInErrors::Conflict);

    // All twelve guesses are started before the first is awaited. A limit that counted a guess
    // only after checking its password would let them all through.
    std::vector<Task<protocol::SignInResponse>> guesses;
    for (int guess = 0; guess < 12; ++guess)
        guesses.push_back(SignIn("SignIn", "wrong horse"));
    int checked = 0;
    for (const auto& guess : guesses)
        checked += server.FailureOf(guess).Reason() == FailureReason::Unauthorized ? 1 : 0;
    // Five guesses are checked, and the other seven are turned away without a verdict on the
    // password.
    EXPECT_EQ(checked, 5);
    // Even the right password is refused now, so the answer does not reveal whether a guess was
    // correct.
    EXPECT_EQ(server.FailureOf(SignIn("SignIn", "correct horse")).Reason(), FailureReason::TooManyRequests);

    server.Advance(1);
    server.Await(SignIn("SignIn", "correct horse"));
    // The second sign-in shows that one success does not use up what the wait has restored.
    server.Await(SignIn("SignIn", "correct horse"));
}

TEST_F(AccessTest, AnAccessTokenGoesOnlyToTheGameAndWorksOnceAndBriefly) {
    using namespace protocol;
    net::RemoteFunctions& game = server.AddPlayer("Ann").services.remote;
    const auto poll = [&](const std::string& requestId) {
        return game.CallModule<BrowserSignInResult>(Authentication, "PollBrowserSignIn",
                                                    net::Arguments().With("requestId", requestId));
    };
    // Plays both sides of a browser sign-in: the game starts the request, the stranger completes
    // the form as the page would, and the game collects the token. `create` decides whether the
    // form registers the account or signs in to it.
    const auto newToken = [&](bool create) {
        const auto request = server.Await(game.CallModule<BrowserSignInRequest>(Authentication, "StartBrowserSignIn"));
        // The ticket follows the '#'. Browsers do not send that part of an address to the server.
        const std::string ticket = core::Split(request.PagePath, '#').at(1);
        const auto form =
            net::Arguments().With("ticket", ticket).With("userName", "ann").With("password", "correct horse");
        server.Await(
            stranger.CallModule(Authentication, "CompleteBrowserSignIn", net::Arguments(form).With("create", create)));
        // The page knows the ticket but not the request id, so the ticket must not be enough to
        // fetch the token.
        server.FailureOf(poll(ticket));
        return server.Await(poll(request.RequestId)).AccessToken;
    };
    const auto redeem = [&](const std::string& token) {
        return stranger.CallModule(Authentication, "SignInWithPlayerAccount",
                                   net::Arguments().With("accessToken", token));
    };

    const std::string used = newToken(true);
    server.Await(redeem(used));
    server.FailureOf(redeem(used));

    // Needs a token of its own that was never redeemed, so that only its age can be the reason for
    // the refusal.
    const std::string stale = newToken(false);
    server.Advance(60);
    server.FailureOf(redeem(stale));
}

TEST_F(AccessTest, NoSecretIsStoredOrLogged) {
    const std::string token = server.Await(SignIn("SignUp", "correct horse")).SessionToken;
    // The wrong password contains the right one, so the search below would also find a failed
    // attempt that was written down.
    server.FailureOf(SignIn("SignIn", "correct horse?"));

    std::string everything = log.Text();
    for (const auto& file : std::filesystem::directory_iterator(server.DataFolder())) {
        using std::filesystem::perms;
        // The comparison is exact: any right for group or others fails it, and so does an execute
        // bit.
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        everything += core::ReadFile(file);
    }
    // Proves that the stored password hash is among the text searched. Without it, the two checks
    // that follow could pass on an empty folder.
    EXPECT_TRUE(core::Contains(everything, "$argon2id$"));
    EXPECT_FALSE(core::Contains(everything, "correct horse"));
    EXPECT_FALSE(core::Contains(everything, token));
}

} // namespace
} // namespace zentara::server
