#pragma once

#include "rules/Enums.h"
#include "rules/OfficerUnitSettings.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zentara::rules {

/// Everything about a unit but its cargo; shared by the live unit and its snapshot.
///
/// Timers are absolute rounds: an effect lasts while the model's round is below its "until" or
/// expiry, an ability is ready once the round has reached its "ready". Expired entries stay listed.
struct UnitData {
    int UnitId = 0; ///< 0 until the model assigns one.
    Player Owner = Player::P1;
    UnitType Type = UnitType::Mech;
    float Hp = 0;
    std::optional<OfficerUnitSettings> Officer;
    bool OfficerRetreated = false;
    int TaliaHiddenUntilRound = 0;
    int TaliaHideReadyRound = 0;
    bool TaliaHiddenAttackAvailable = false;
    int TaliaDroneReadyRound = 0;
    int DroneDefenceDebuffUntilRound = 0;
    int CassianConversionReadyRound = 0;
    int KaelBlitzkriegReadyRound = 0;
    int JarekBreachingOrderReadyRound = 0;
    bool JarekBreachingOrder = false; ///< Spent by the unit's next attack.
    bool VarekArtilleryCalled = false;
    bool NyxFreezeUsed = false;
    bool NyxGhostsCast = false;
    int NyxFrozenUntilRound = 0;
    bool IsNyxGhost = false;
    int SeleneAttackBuffUntilRound = 0;
    std::vector<int> TacticalAttackBuffExpiries;
    std::vector<int> TacticalDefenceBuffExpiries;
    std::vector<int> TacticalAttackDebuffExpiries;
    std::vector<int> TacticalDefenceDebuffExpiries;
    std::vector<int> TacticalMoveDebuffExpiries;
    int UnitAbilityReadyRound = 0;
    bool SoldierFortified = false;

    bool operator==(const UnitData&) const = default;
};

/// A unit is an identity: its cell, its deployment, results and screens all point at one object,
/// and a fallen unit can still be read. Null means no unit.
using UnitPtr = std::shared_ptr<UnitState>;

/// One unit: on a cell, in another's cargo, or an officer waiting off the board.
class UnitState : public UnitData {
public:
    /// At full strength and without an id; a match makes its units with `CreateUnit`.
    UnitState(Player owner, UnitType type);
    UnitState(const UnitState&) = delete;
    UnitState& operator=(const UnitState&) = delete;

    bool IsOfficer() const;
    /// Whether it carries the officer with this id.
    bool IsOfficer(std::string_view officerId) const;
    bool IsSeleneFighter() const;
    bool IsElaraTransport() const;

    /// Takes the officer on and gets their full hit points; blank settings leave no officer.
    void ApplyOfficer(const std::optional<OfficerUnitSettings>& settings);

    int CargoCapacity() const;
    int CargoCount() const { return static_cast<int>(cargo_.size()); }
    bool HasCargo() const { return !cargo_.empty(); }
    bool HasCargoSpace() const { return CargoCount() < CargoCapacity(); }
    bool IsTransport() const { return CargoCapacity() > 0; }
    /// A transport that picks units up and drops them one by one: every one but Elara's.
    bool IsAircraftTransport() const { return IsTransport() && !IsElaraTransport(); }

    /// The unit that was loaded first and leaves next, if any.
    UnitPtr Cargo() const { return cargo_.empty() ? nullptr : cargo_.front(); }
    const std::vector<UnitPtr>& EnumerateCargo() const { return cargo_; }
    bool TryLoadCargo(UnitPtr unit);
    UnitPtr UnloadNextCargo();
    bool TryRemoveCargo(const UnitPtr& unit);
    void ClearCargo() { cargo_.clear(); }

private:
    std::vector<UnitPtr> cargo_;
};

/// Whether there is a unit and it carries this officer.
inline bool IsOfficer(const UnitPtr& unit, std::string_view officerId) {
    return unit && unit->IsOfficer(officerId);
}

/// Visits the unit, if there is one, and then all it carries, depth first.
template <class Visitor>
void ForUnitAndCargo(const UnitPtr& unit, Visitor&& visit) {
    if (!unit) {
        return;
    }
    visit(unit);
    for (const UnitPtr& carried : unit->EnumerateCargo()) {
        ForUnitAndCargo(carried, visit);
    }
}

} // namespace zentara::rules
