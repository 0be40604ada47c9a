#pragma once

#include <cstdint>

// These numbers are stored in saved matches, maps, peer messages and the state hash: they never
// change. Any other number can arrive from a file or a peer, so none of them may index an array.
namespace zentara::rules {

/// P1 is the Alliance and moves first in every round; P2 is the Didurizi.
enum class Player : int32_t { P1, P2 };

enum class UnitType : int32_t { Mech, Tank, Scout, Artillery, HQ, Aircraft, Soldier };

enum class TerrainType : int32_t { None, Road, Forest, Hill, Swamp, Stronghold, Water };

enum class BoostType : int32_t { None, Attack, Defence, Speed };

enum class SpecialTileType : int32_t {
    None,
    Industrial,
    LandingZone,
    UlvaneObjective,
    VictoryGoal,
    JumpGate,
    SupplyCrate,
    Recruitment,
    Factory,
    Hospital,
};

enum class TacticalDropType : int32_t { None, Ammo, Healing, Shield, Supply };

enum class MatchActionType : int32_t {
    MoveUnit,
    StrategicAttack,
    OfficerAbility,
    QueueFactory,
    CancelFactory,
    EndTurn,
    UnloadAircraft,
    TravelThroughGate,
    RemoveNyxGhost,
    BeginArenaCombat,
    UnitAbility,
};

enum class OfficerAbilityType : int32_t {
    None,
    DeployElaraInfantry,
    MarcusAirStrike,
    ActivateTaliaHide,
    TaliaDroneAttack,
    TaliaRetreat,
    CreateLyraGate,
    RemoveLyraGate,
    CassianCaptureGate,
    CassianDestroyGate,
    CassianConvertUnit,
    KaelBlitzkrieg,
    JarekBreachingOrder,
    VarekArtillery,
    NyxFreeze,
    NyxGhosts,
    MaraTakeover,
};

enum class UnitAbilityType : int32_t { None, MarkTarget, Fortify, SupportFire, Suppression, Melee, Shield };

enum class MapBiome : int32_t { Mixed, Industrial, Winter, Rocky, Forest, Swamp };

/// What becomes of an officer whose unit is beaten.
enum class OfficerDefeatMode : int32_t { Destroyed, Retreat };

enum class SpecialFactionAccess : int32_t { Both, Player1, Player2 };

enum class SupplyTriggerMode : int32_t { OnEnter, OnApproach };

/// How an objective cell is fulfilled.
enum class MissionObjectiveLogic : int32_t { InstantVictory, Reach, Hold, Capture, Evacuate, Defend };

/// The kind an objective is shown as.
enum class MissionObjectiveType : int32_t { Goal, Hold, Rescue, Landing, Support, Priority };

constexpr Player Opponent(Player player) {
    return player == Player::P1 ? Player::P2 : Player::P1;
}

/// 1 or 2, as the sides are called in texts.
constexpr int PlayerNumber(Player player) {
    return player == Player::P1 ? 1 : 2;
}

/// Forest, hills and swamp slow every unit but a scout.
constexpr bool IsRough(TerrainType terrain) {
    return terrain == TerrainType::Forest || terrain == TerrainType::Hill || terrain == TerrainType::Swamp;
}

} // namespace zentara::rules
