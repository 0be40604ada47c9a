/*
 * Builds units, puts officers on them and keeps their cargo in loading order. A unit counts as an
 * officer only with a non-blank OfficerId, and its hit points and cargo room depend on that.
 */
#include "rules/UnitState.h"

#include "core/Text.h"
#include "rules/OfficerCatalog.h"

#include <algorithm>

namespace zentara::rules {

UnitState::UnitState(Player owner, UnitType type) {
    Owner = owner;
    Type = type;
    Hp = static_cast<float>(UnitRules::For(type).Hp);
}

bool UnitState::IsOfficer() const {
    return Officer && !core::IsBlank(Officer->OfficerId);
}

bool UnitState::IsOfficer(std::string_view officerId) const {
    // Without the last test, a blank id would match equally blank settings.
    return Officer && Officer->OfficerId == officerId && IsOfficer();
}

bool UnitState::IsSeleneFighter() const {
    return IsOfficer(OfficerCatalog::SeleneKrynn);
}

bool UnitState::IsElaraTransport() const {
    return IsOfficer(OfficerCatalog::ElaraVoss);
}

void UnitState::ApplyOfficer(const std::optional<OfficerUnitSettings>& settings) {
    Officer = settings;
    if (IsOfficer()) {
        Hp = static_cast<float>(Officer->Stats().Hp);
    } else {
        // Hp keeps its value here; only taking on an officer refills it.
        Officer.reset();
    }
}

int UnitState::CargoCapacity() const {
    const int byType = Type == UnitType::Aircraft && !IsSeleneFighter() ? 1 : 0;
    // An aircraft whose officer has capacity 0 still carries max(0, 1) = 1 unit.
    return IsOfficer() ? std::max(Officer->CargoCapacity, byType) : byType;
}

bool UnitState::TryLoadCargo(UnitPtr unit) {
    if (!unit || !HasCargoSpace()) {
        return false;
    }
    cargo_.push_back(std::move(unit));
    return true;
}

UnitPtr UnitState::UnloadNextCargo() {
    UnitPtr next = Cargo();
    // With no cargo, next is null and is not found, so nothing changes.
    TryRemoveCargo(next);
    return next;
}

bool UnitState::TryRemoveCargo(const UnitPtr& unit) {
    const auto found = std::find(cargo_.begin(), cargo_.end(), unit);
    if (found == cargo_.end()) {
        return false;
    }
    cargo_.erase(found);
    return true;
}

} // namespace zentara::rules
