#pragma once

#include "core/Record.h"

namespace zentara::core {
class ResourceFolder;
}

namespace zentara::game {

/// What a build keeps from players who are not administrators.
struct BuildMenuSettings {
    bool HideAdminMenu = false;
    bool HideBotAdministrationMenu = false;
};
ZENTARA_RECORD(BuildMenuSettings, HideAdminMenu, HideBotAdministrationMenu)

/// Missing or malformed settings hide nothing.
BuildMenuSettings LoadBuildMenuSettings(const core::ResourceFolder& resources);

} // namespace zentara::game
