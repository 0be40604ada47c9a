/*
 * Reads the build's menu settings from a JSON resource, with the record's defaults as the
 * fallback.
 */
#include "game/BuildMenuSettings.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/ResourceFolder.h"
#include "core/Text.h"

namespace zentara::game {

constexpr std::string_view BuildMenuSettingsResource = "zentaris-build-settings";

BuildMenuSettings LoadBuildMenuSettings(const core::ResourceFolder& resources) {
    const std::string text = resources.ReadText(BuildMenuSettingsResource).value_or("");
    try {
        // A missing resource was turned into an empty text above, so it gets the defaults without
        // a warning; malformed JSON is logged first.
        if (!core::IsBlank(text))
            return core::FromJson<BuildMenuSettings>(text);
    } catch (const core::JsonError& error) {
        Log::Warning("[BUILD MENU] Einstellungen konnten nicht geladen werden: {}", error.what());
    }
    return {};
}

} // namespace zentara::game
