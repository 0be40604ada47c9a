#pragma once

#include "assets/ArenaArt.h"
#include "assets/Pictures.h"
#include "assets/Sounds.h"
#include "assets/TerrainArt.h"
#include "assets/UnitArt.h"

namespace zentara::assets {

/// The game's pictures and sounds by what they mean. Nothing is decoded before it is first drawn or played, and
/// whatever is missing comes back as none, which draws and plays nothing.
struct Assets {
    /// The resources must outlive it.
    explicit Assets(platform::Resources& resources)
        : pictures(resources), terrain(resources), units(resources), arena(resources), sounds(resources) {}
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    Pictures pictures;
    TerrainArt terrain;
    UnitArt units;
    ArenaArt arena;
    Sounds sounds;
};

} // namespace zentara::assets
