#include "server/FunctionTable.h"

#include "protocol/RemoteCall.h"
#include "server/AccountAdministration.h"
#include "server/AccountDeletion.h"
#include "server/BrowserSignIn.h"
#include "server/Credits.h"
#include "server/Profiles.h"
#include "server/SignIn.h"

namespace zentara::server {
namespace {

using protocol::Modules::Authentication;
using protocol::Modules::Backend;
using protocol::Modules::CloudStore;

constexpr Function Functions[] = {
    {Authentication, "SignInAnonymously", Access::Anyone, SignInAnonymously},
    {Authentication, "SignUp", Access::Anyone, SignUp},
    {Authentication, "SignIn", Access::Anyone, SignIn},
    {Authentication, "SignInWithPlayerAccount", Access::Anyone, SignInWithPlayerAccount},
    {Authentication, "GetPlayerInfo", Access::Player, GetPlayerInfo},
    {Authentication, "AddCredentials", Access::Player, AddCredentials},
    {Authentication, "LinkPlayerAccount", Access::Player, LinkPlayerAccount},
    {Authentication, "SetPlayerName", Access::Player, SetPlayerName},
    {Authentication, "StartBrowserSignIn", Access::Player, StartBrowserSignIn},
    {Authentication, "PollBrowserSignIn", Access::Anyone, PollBrowserSignIn},
    {Authentication, "CompleteBrowserSignIn", Access::Anyone, CompleteBrowserSignIn},
    {Authentication, "CancelBrowserSignIn", Access::Anyone, CancelBrowserSignIn},

    {CloudStore, "LoadPublic", Access::Player, LoadPublicKeys},

    {Backend, "GetPlayerProfile", Access::Player, GetPlayerProfile},
    {Backend, "ChangeDisplayName", Access::Player, ChangeDisplayName},
    {Backend, "SavePlayerAgeGate", Access::Player, SavePlayerAgeGate},
    {Backend, "SavePlayerProfile", Access::Player, SavePlayerProfile},
    {Backend, "SaveArmyColors", Access::Player, SaveArmyColors},
    {Backend, "DeleteOwnPlayerAccount", Access::Player, DeleteOwnPlayerAccount},

    {Backend, "GetAdminPlayerAccountStatus", Access::Player, GetAdminPlayerAccountStatus},
    {Backend, "SetAdminPlayerBan", Access::Moderator, SetAdminPlayerBan},
    {Backend, "SetAdminPlayerModerator", Access::SuperAdministrator, SetAdminPlayerModerator},
    {Backend, "SetAdminPlayerReward", Access::SuperAdministrator, SetAdminPlayerReward},
    {Backend, "FindAdminPlayer", Access::SuperAdministrator, FindAdminPlayer},
    {Backend, "DeleteAdminPlayerAccount", Access::SuperAdministrator, DeleteAdminPlayerAccount},
    {Backend, "GetAdminPlayerAccounts", Access::SuperAdministrator, GetAdminPlayerAccounts},
    {Backend, "GetKickstarterCredits", Access::Player, GetKickstarterCredits},
    {Backend, "SetKickstarterCredits", Access::SuperAdministrator, SetKickstarterCredits},
};

} // namespace

std::span<const Function> FunctionTable() {
    return Functions;
}

} // namespace zentara::server
