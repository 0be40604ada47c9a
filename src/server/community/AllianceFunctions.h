#pragma once

namespace zentara::server {

class Answer;
class Call;

Answer GetAlliances(Call& call);
Answer GetAllianceDetails(Call& call);

// Each operation answers the whole view, or `Success` false with an error code.
Answer CreateAlliance(Call& call);
Answer UpdateAlliance(Call& call);
Answer JoinAlliance(Call& call);
Answer LeaveAlliance(Call& call);
Answer SubmitAllianceApplication(Call& call);
Answer AcceptAllianceApplication(Call& call);
Answer RejectAllianceApplication(Call& call);
Answer InviteAlliancePlayer(Call& call);
Answer AcceptAllianceInvitation(Call& call);
Answer RejectAllianceInvitation(Call& call);
Answer SetAllianceMemberRole(Call& call);
Answer KickAllianceMember(Call& call);
Answer TransferAllianceLeadership(Call& call);
Answer DisbandAlliance(Call& call);

} // namespace zentara::server
