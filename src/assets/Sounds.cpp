/*
 * Finds clips by fixed paths and by the marks in their names. The command voices are loaded once
 * in the constructor and filtered on each request, while the other methods ask the resources again
 * at every call, so the resources must outlive this object.
 */
#include "assets/Sounds.h"

#include "core/Text.h"
#include "platform/Resources.h"

namespace zentara::assets {
namespace {

using platform::Sound;
using rules::UnitType;

bool IsFemaleCommandVoice(const Sound& clip) {
    return core::ContainsIgnoreCase(clip.name, "-female-");
}

} // namespace

Sounds::Sounds(platform::Resources& resources)
    : resources_(resources), commandVoices_(resources.LoadSounds("CommandVoices")) {}

Sound Sounds::Music() const {
    return resources_.LoadSound("Audio/brightvolley");
}

Sound Sounds::MenuSelect() const {
    return resources_.LoadSound("Audio/menuselect");
}

Sound Sounds::Victory() const {
    return Shot(UnitType::Mech);
}

Sound Sounds::Shot(UnitType type) const {
    switch (type) {
    case UnitType::Mech:
    case UnitType::Aircraft: return resources_.LoadSound("Audio/mechshot");
    case UnitType::Tank:
    case UnitType::HQ: return resources_.LoadSound("Audio/tankshot");
    case UnitType::Scout:
    case UnitType::Soldier: return resources_.LoadSound("Audio/scoutshot");
    case UnitType::Artillery: return resources_.LoadSound("Audio/artilleryshot");
    }
    return {};
}

Sound Sounds::Explosion(UnitType type) const {
    switch (type) {
    case UnitType::Mech: return resources_.LoadSound("Audio/explosion3");
    case UnitType::HQ: return resources_.LoadSound("Audio/explosion2");
    default: return resources_.LoadSound("Audio/explosion1");
    }
}

std::vector<Sound> Sounds::CommandVoices(GameLanguage language, std::optional<bool> female) const {
    const std::string_view prefix = language == GameLanguage::German ? "DE-" : "EN-";
    std::vector<Sound> ofLanguage;
    std::vector<Sound> ofGender;
    for (const Sound& clip : commandVoices_) {
        if (!core::StartsWithIgnoreCase(clip.name, prefix)) {
            continue;
        }
        ofLanguage.push_back(clip);
        // An empty `female` equals neither true nor false, so no clip passes and the whole
        // language is returned below.
        if (female == IsFemaleCommandVoice(clip)) {
            ofGender.push_back(clip);
        }
    }
    // For German and true, the DE- clips with -female- in their names win; without such clips all
    // DE- clips are given. The result is empty only when the language has no clip at all.
    return ofGender.empty() ? ofLanguage : ofGender;
}

} // namespace zentara::assets
