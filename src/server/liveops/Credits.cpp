/*
 * Stores and lists the names in the credits; saving replaces the whole list.
 */
#include "server/liveops/Credits.h"

#include "core/Text.h"
#include "protocol/AccountAdministration.h"

namespace zentara::server {

using protocol::KickstarterCreditsData;

Answer GetKickstarterCredits(Call& call) {
    return KickstarterCreditsData{call.db.Texts("SELECT name FROM credits ORDER BY position")};
}

Answer SetKickstarterCredits(Call& call) {
    const std::vector<std::string> names = call.TextList("names");
    // The joining line breaks count too: three names of five letters make 17. The check comes
    // before the delete, so a refused list leaves the stored one.
    if (core::Utf16Length(core::Join(names, "\n")) > KickstarterCreditsData::MaxTotalLength)
        RefuseArgument("The credits may contain at most 12,000 characters.");

    call.db.Execute("DELETE FROM credits");
    for (const std::string& name : names)
        call.db.Execute("INSERT INTO credits (name) VALUES (?)", name);
    return GetKickstarterCredits(call);
}

} // namespace zentara::server
