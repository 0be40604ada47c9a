/*
 * Lists the functions that can be called on the server in one constant array and hands it out as a
 * read-only span. Each row ties the module and name of a function to the access it asks for, the
 * handler that takes the Call and returns the Answer, and its effect on the database. Nothing is
 * looked up, checked or run here: the table is plain data, and the handlers come from the included
 * headers, which are grouped by subject. The array lives as long as the program and does not
 * change while it runs, so reading it needs no lock.
 */
#include "server/FunctionTable.h"

#include "protocol/RemoteCall.h"
#include "server/accounts/AccountAdministration.h"
#include "server/accounts/AccountDeletion.h"
#include "server/accounts/Profiles.h"
#include "server/bots/BotFunctions.h"
#include "server/community/AllianceFunctions.h"
#include "server/community/ChatFunctions.h"
#include "server/liveops/AnnouncementFunctions.h"
#include "server/liveops/BugReportFunctions.h"
#include "server/liveops/Credits.h"
#include "server/liveops/MessagingFunctions.h"
#include "server/matches/BotMatchFunctions.h"
#include "server/matches/ChallengeFunctions.h"
#include "server/matches/MatchFunctions.h"
#include "server/rankings/LeaderboardFunctions.h"
#include "server/rankings/RankingFinalization.h"
#include "server/rankings/RankingSnapshots.h"
#include "server/signin/BrowserSignIn.h"
#include "server/signin/SignIn.h"

namespace zentara::server {
namespace {

using protocol::Modules::Authentication;
using protocol::Modules::Backend;
using protocol::Modules::CloudStore;
using protocol::Modules::Leaderboards;

// The fields of a row are module, name, access, handler and effect, in this order. Module and name
// have the same type, so a row with the two swapped still compiles, and so do two rows with the
// same pair. A row without an effect counts as Effect::Writes. Add Effect::Reads only to a handler
// that writes on none of its paths, because one marked so cannot write. The name does not settle
// it: GetDirectChallenge and GetIncomingDirectChallenge have no mark and so count as writing,
// while GetChat is marked as reading.
constexpr Function Functions[] = {
    {Authentication, "SignInAnonymously", Access::Anyone, SignInAnonymously},
    {Authentication, "SignUp", Access::Anyone, SignUp},
    {Authentication, "SignIn", Access::Anyone, SignIn},
    {Authentication, "SignInWithPlayerAccount", Access::Anyone, SignInWithPlayerAccount},
    {Authentication, "GetPlayerInfo", Access::Player, GetPlayerInfo, Effect::Reads},
    {Authentication, "AddCredentials", Access::Player, AddCredentials},
    {Authentication, "LinkPlayerAccount", Access::Player, LinkPlayerAccount},
    {Authentication, "SetPlayerName", Access::Player, SetPlayerName},
    {Authentication, "StartBrowserSignIn", Access::Player, StartBrowserSignIn},
    {Authentication, "PollBrowserSignIn", Access::Anyone, PollBrowserSignIn},
    {Authentication, "CompleteBrowserSignIn", Access::Anyone, CompleteBrowserSignIn},
    {Authentication, "CancelBrowserSignIn", Access::Anyone, CancelBrowserSignIn},

    {CloudStore, "LoadPublic", Access::Player, LoadPublicKeys, Effect::Reads},

    {Backend, "GetPlayerProfile", Access::Player, GetPlayerProfile, Effect::Reads},
    {Backend, "ChangeDisplayName", Access::Player, ChangeDisplayName},
    {Backend, "SavePlayerAgeGate", Access::Player, SavePlayerAgeGate},
    {Backend, "SavePlayerProfile", Access::Player, SavePlayerProfile},
    {Backend, "SaveArmyColors", Access::Player, SaveArmyColors},
    {Backend, "DeleteOwnPlayerAccount", Access::Player, DeleteOwnPlayerAccount},

    {Backend, "GetAdminPlayerAccountStatus", Access::Player, GetAdminPlayerAccountStatus, Effect::Reads},
    {Backend, "SetAdminPlayerBan", Access::Moderator, SetAdminPlayerBan},
    {Backend, "SetAdminPlayerModerator", Access::SuperAdministrator, SetAdminPlayerModerator},
    {Backend, "SetAdminPlayerReward", Access::SuperAdministrator, SetAdminPlayerReward},
    {Backend, "FindAdminPlayer", Access::SuperAdministrator, FindAdminPlayer, Effect::Reads},
    {Backend, "DeleteAdminPlayerAccount", Access::SuperAdministrator, DeleteAdminPlayerAccount},
    {Backend, "GetAdminPlayerAccounts", Access::SuperAdministrator, GetAdminPlayerAccounts, Effect::Reads},
    {Backend, "GetKickstarterCredits", Access::Player, GetKickstarterCredits, Effect::Reads},
    {Backend, "SetKickstarterCredits", Access::SuperAdministrator, SetKickstarterCredits},

    {Leaderboards, "GetPlayerScore", Access::Player, GetPlayerScore, Effect::Reads},
    {Leaderboards, "GetScores", Access::Player, GetScores, Effect::Reads},
    {Leaderboards, "GetPlayerRange", Access::Player, GetPlayerRange, Effect::Reads},

    {Backend, "GetMonthlyRankingHistory", Access::Player, GetMonthlyRankingHistory, Effect::Reads},
    {Backend, "GetYearlyRanking", Access::Player, GetYearlyRanking, Effect::Reads},
    {Backend, "AdminFinalizeMonthlyRanking", Access::SuperAdministrator, AdminFinalizeMonthlyRanking},

    {Backend, "GetAlliances", Access::Player, GetAlliances, Effect::Reads},
    {Backend, "GetAllianceDetails", Access::Player, GetAllianceDetails, Effect::Reads},
    {Backend, "CreateAlliance", Access::Player, CreateAlliance},
    {Backend, "UpdateAlliance", Access::Player, UpdateAlliance},
    {Backend, "JoinAlliance", Access::Player, JoinAlliance},
    {Backend, "LeaveAlliance", Access::Player, LeaveAlliance},
    {Backend, "SubmitAllianceApplication", Access::Player, SubmitAllianceApplication},
    {Backend, "AcceptAllianceApplication", Access::Player, AcceptAllianceApplication},
    {Backend, "RejectAllianceApplication", Access::Player, RejectAllianceApplication},
    {Backend, "InviteAlliancePlayer", Access::Player, InviteAlliancePlayer},
    {Backend, "AcceptAllianceInvitation", Access::Player, AcceptAllianceInvitation},
    {Backend, "RejectAllianceInvitation", Access::Player, RejectAllianceInvitation},
    {Backend, "SetAllianceMemberRole", Access::Player, SetAllianceMemberRole},
    {Backend, "KickAllianceMember", Access::Player, KickAllianceMember},
    {Backend, "TransferAllianceLeadership", Access::Player, TransferAllianceLeadership},
    {Backend, "DisbandAlliance", Access::Player, DisbandAlliance},

    {Backend, "GetChat", Access::Player, GetChat, Effect::Reads},
    {Backend, "FindChatPlayer", Access::Player, FindChatPlayer, Effect::Reads},
    {Backend, "SendChatMessage", Access::UnbannedPlayer, SendChatMessage},
    {Backend, "SetChatBlocked", Access::Player, SetChatBlocked},

    {Backend, "GetActiveAnnouncements", Access::Player, GetActiveAnnouncements, Effect::Reads},
    {Backend, "ConfirmAnnouncement", Access::Player, ConfirmAnnouncement},
    {Backend, "GetAdminAnnouncements", Access::SuperAdministrator, GetAdminAnnouncements, Effect::Reads},
    {Backend, "SaveAdminAnnouncement", Access::SuperAdministrator, SaveAdminAnnouncement},
    {Backend, "DeleteAdminAnnouncement", Access::SuperAdministrator, DeleteAdminAnnouncement},

    {Backend, "ReportPlayerOnline", Access::Player, ReportPlayerOnline},
    {Backend, "GetAdminMessagingConfiguration", Access::SuperAdministrator, GetAdminMessagingConfiguration,
     Effect::Reads},
    {Backend, "UpdateAdminMessagingConfiguration", Access::SuperAdministrator, UpdateAdminMessagingConfiguration},
    {Backend, "TestAdminMessaging", Access::SuperAdministrator, TestAdminMessaging},
    {Backend, "SendAdminMessagingSystemMessage", Access::SuperAdministrator, SendAdminMessagingSystemMessage},

    {Backend, "SubmitBugReport", Access::Player, SubmitBugReport},
    {Backend, "GetAdminBugReports", Access::SuperAdministrator, GetAdminBugReports, Effect::Reads},
    {Backend, "SetAdminBugReportStatus", Access::SuperAdministrator, SetAdminBugReportStatus},
    {Backend, "DeleteAdminBugReport", Access::SuperAdministrator, DeleteAdminBugReport},

    {Backend, "GetBotAdministration", Access::SuperAdministrator, GetBotAdministration, Effect::Reads},
    {Backend, "UpdateBotConfiguration", Access::SuperAdministrator, UpdateBotConfiguration},
    {Backend, "SetBotActive", Access::SuperAdministrator, SetBotActive},
    {Backend, "RunBotSimulation", Access::SuperAdministrator, RunBotSimulation},

    {Backend, "ConfirmMatchStarted", Access::Player, ConfirmMatchStarted},
    {Backend, "ReportMatchPresence", Access::Player, ConfirmMatchStarted},
    {Backend, "SubmitForfeit", Access::Player, SubmitForfeit},
    {Backend, "SubmitDisconnectWin", Access::Player, SubmitDisconnectWin},
    {Backend, "SubmitMatchResult", Access::Player, SubmitMatchResult},
    {Backend, "CreateFallbackMatch", Access::Player, CreateFallbackMatch},
    {Backend, "SubmitFallbackResult", Access::Player, SubmitFallbackResult},
    {Backend, "CreateSimulatedChallenge", Access::Player, CreateSimulatedChallenge},
    {Backend, "ReportDirectChallengePresence", Access::Player, ReportDirectChallengePresence},
    {Backend, "CreateDirectChallenge", Access::Player, CreateDirectChallenge},
    {Backend, "GetIncomingDirectChallenge", Access::Player, GetIncomingDirectChallenge},
    {Backend, "GetDirectChallenge", Access::Player, GetDirectChallenge},
    {Backend, "RespondToDirectChallenge", Access::Player, RespondToDirectChallenge},
};

} // namespace

// Whoever reads the table has to take the handler from the row and not infer it from the name.
// ReportMatchPresence and ConfirmMatchStarted are two names for one handler, so a change to
// ConfirmMatchStarted changes both, and LoadPublic leads to LoadPublicKeys. The access belongs to
// the row as well: SetAdminPlayerBan asks for Access::Moderator while the row after it,
// SetAdminPlayerModerator, asks for Access::SuperAdministrator, and SendChatMessage alone asks for
// Access::UnbannedPlayer.
std::span<const Function> FunctionTable() {
    // The span points into the array itself and takes its length from it, so a new row shows up
    // without a count to keep in step. As the array is constexpr, it is ready before any code
    // runs, even for a caller that starts during static initialization, and spans, row pointers
    // and the text views inside the rows can be kept for good. The rows are grouped by subject and
    // not sorted: Backend rows stand both before and after those of Leaderboards, so a binary
    // search would need an index or a sorted copy first.
    return Functions;
}

} // namespace zentara::server
