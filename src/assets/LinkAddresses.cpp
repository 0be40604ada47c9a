/*
 * Parses the links from one JSON resource, treating a missing one as empty text.
 */
#include "assets/LinkAddresses.h"

#include "core/Json.h"
#include "core/ResourceFolder.h"

namespace zentara::assets {

LinkAddresses LinkAddresses::Load(const core::ResourceFolder& resources) {
    return core::TryFromJson<LinkAddresses>(resources.ReadText("Data/Links").value_or("")).value_or(LinkAddresses());
}

} // namespace zentara::assets
