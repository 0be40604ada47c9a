/*
 * Hands out repainted copies of unit sprites and makes each copy only on first request. A scheme
 * is first resolved into a livery of three paints, which together with the id of the source
 * identifies a copy. Schemes that resolve to the same paints therefore share one.
 */
#include "assets/ArmyColorTextureCache.h"

#include "assets/ArmyColorUnitCatalog.h"
#include "protocol/ArmyColorScheme.h"

namespace zentara::assets {
namespace {

using platform::Texture;

// The order primary, secondary, accent must match the order of the shares in `Recolor`. An
// override may set single regions; those it leaves out fall back to the army's.
Livery LiveryOf(const protocol::ArmyColorSchemeData& army, const protocol::ArmyColorUnitOverrideData* own) {
    if (!own) {
        return {Paint::Of(army.Primary), Paint::Of(army.Secondary), Paint::Of(army.Accent)};
    }
    return {Paint::Of(own->Primary.value_or(army.Primary)), Paint::Of(own->Secondary.value_or(army.Secondary)),
            Paint::Of(own->Accent.value_or(army.Accent))};
}

Texture Recolored(const Texture& source, const Livery& livery) {
    // Captured by value, so that the painting can still run after this call has returned.
    const auto paint = [source, livery] { return Recolor(source.Pixels(), livery); };
    return Texture::DeferredFrom({source}, {source.Width(), source.Height()}, paint, source.GetFilter(),
                                 "ArmyColors-" + source.Name());
}

} // namespace

Texture ArmyColorTextureCache::Get(const Texture& source, rules::UnitType unit,
                                   const protocol::ArmyColorSchemeData& scheme, PaletteProfile profile) {
    const ArmyColorUnitDefinition* definition = ArmyColorUnitCatalog::TryGet(unit);
    if (!source || scheme.UseOriginalColors || !definition) {
        return source;
    }
    // An officer gets no override, so the army's colours apply.
    const Livery livery =
        LiveryOf(scheme, profile == PaletteProfile::Unit ? scheme.FindOverride(definition->UnitId) : nullptr);
    std::vector<Copy>& copies = copies_[source.Id()];
    for (const Copy& copy : copies) {
        if (copy.livery == livery) {
            return copy.texture;
        }
    }
    copies.push_back({livery, Recolored(source, livery)});
    return copies.back().texture;
}

} // namespace zentara::assets
