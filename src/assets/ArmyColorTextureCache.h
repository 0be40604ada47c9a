#pragma once

#include "assets/Recolor.h"
#include "platform/Texture.h"
#include "rules/Enums.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zentara::protocol {
struct ArmyColorSchemeData;
}

namespace zentara::assets {

/// Officers always wear the colours of the whole army, other units their type's own if it has any.
enum class PaletteProfile : int32_t { Unit, Officer };

/// Recolours each sprite once for each set of colours.
class ArmyColorTextureCache {
public:
    /// The source itself when it is none, the scheme keeps the original colours or the unit type is unknown.
    platform::Texture Get(const platform::Texture& source, rules::UnitType unit,
                          const protocol::ArmyColorSchemeData& scheme, PaletteProfile profile = PaletteProfile::Unit);

    /// Frees the copies; for whenever a scheme has changed.
    void Clear() { copies_.clear(); }

private:
    struct Copy {
        Livery livery;
        platform::Texture texture;
    };

    std::map<std::uint64_t, std::vector<Copy>> copies_; ///< By the id of their source.
};

} // namespace zentara::assets
