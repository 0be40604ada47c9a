#pragma once

#include "core/Localization.h"
#include "platform/Audio.h"
#include "rules/Enums.h"

#include <optional>
#include <vector>

namespace zentara::platform {
class Resources;
}

namespace zentara::assets {

/// The music, the effects and the units' spoken answers.
class Sounds {
public:
    explicit Sounds(platform::Resources& resources);

    platform::Sound Music() const;
    platform::Sound MenuSelect() const;
    platform::Sound Victory() const;
    platform::Sound Shot(rules::UnitType type) const;
    platform::Sound Explosion(rules::UnitType type) const;

    /// The clips a unit may answer with. `female` is known for officers only; when it is not, or the language has no
    /// such voice, these are all the clips of the language.
    std::vector<platform::Sound> CommandVoices(GameLanguage language, std::optional<bool> female = {}) const;

private:
    platform::Resources& resources_;
    std::vector<platform::Sound> commandVoices_;
};

} // namespace zentara::assets
