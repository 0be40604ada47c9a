#pragma once

#include "core/Localization.h"
#include "platform/Texture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::assets {
class Pictures;
}

namespace zentara::social {

enum class AwardCategory : std::int32_t { Ranking, Combat, Alliance, Special };

/// An award that the game can show. The server names it by its id.
struct AwardDefinition {
    std::string_view Id;
    AwardCategory Category;
    Bilingual Tier;   ///< May be empty.
    int SortPriority; ///< Higher is more important.
    int AtlasIndex;
    bool IsImplemented; ///< The server grants it already.
    Bilingual Name;
    Bilingual Description;

    platform::Sprite Sprite(const assets::Pictures& pictures) const;
};

std::string AwardCategoryName(AwardCategory category);

namespace AwardCatalog {

/// Null for an unknown id.
const AwardDefinition* TryGet(std::string_view id);
/// By category, then the most important first, then by name in the current language.
std::vector<const AwardDefinition*> All();

} // namespace AwardCatalog
} // namespace zentara::social
