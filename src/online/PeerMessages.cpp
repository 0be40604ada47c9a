/*
 * Turns peer messages into JSON and back, and refuses records with values the game does not know.
 * A message's place in the variant ties everything together: the same index finds its row in the
 * table of kinds and its decoder. Decoding parses the text first and then runs the IsSound
 * overload for that record, which goes down into nested records.
 */
#include "online/PeerMessages.h"

#include "core/Json.h"
#include "core/Math.h"
#include "protocol/Relay.h"

#include <algorithm>

namespace zentara::online {

using namespace rules;
using core::IsUpTo;
using enum MessageKind::From;
using enum MessageKind::When;

// The variant fixes the number of rows, but the compiler does not check their order. With two rows
// swapped, a message would go out under the other's name and be read as the wrong record. A new
// alternative needs its row at the same place.
const std::array<MessageKind, std::variant_size_v<PeerMessage>> MessageKinds{{
    {"Zentara.Action.v1", Guest, InMatch, "[ONLINE][DISCONNECT] Action send failed: "},
    {"Zentara.State.v1", Host, Always, "[ONLINE][DISCONNECT] Snapshot send failed: "},
    {"Zentara.Ready.v1", Guest, Always, "[ONLINE] Client ready send deferred: "},
    {"Zentara.ReadyAck.v1", Host, Always, "[ONLINE] Ready acknowledgement failed: "},
    {"Zentara.Setup.v1", Host, InSetup, "[ONLINE] Match setup send failed: "},
    {"Zentara.GuestSetup.v1", Guest, InSetup, "[ONLINE] Guest setup send failed: "},
    {"Zentara.Pause.v1", Guest, InMatch, "[ONLINE] Pause message failed: "},
    {"Zentara.ArenaInput.v1", Either, InMatch, "[ONLINE] Arena input send failed: "},
    {"Zentara.ArenaState.v1", Host, InMatch, "[ONLINE] Arena state send failed: "},
    {protocol::ForfeitMessage, Either, InMatch, "[ONLINE] Forfeit notice failed: "},
}};

namespace {

/// For the texts of a state that the guest shows or logs.
constexpr std::size_t LongestText = 500;

// Each enumeration is compared with the enumerator named as its last. One added after that is
// refused on arrival until the bound here is raised.
bool IsSound(const MatchAction& action) {
    return IsUpTo(action.Type, MatchActionType::UnitAbility) &&
           IsUpTo(action.Ability, OfficerAbilityType::MaraTakeover) &&
           IsUpTo(action.UnitAbility, UnitAbilityType::Shield) && IsUpTo(action.UnitParameter, UnitType::Soldier);
}

// Carried units go through the same check, down to cargo within cargo.
bool IsSound(const UnitStateSnapshot& unit) {
    return IsUpTo(unit.Owner, Player::P2) && IsUpTo(unit.Type, UnitType::Soldier) &&
           std::all_of(unit.Cargo.begin(), unit.Cargo.end(), [](const auto& carried) { return IsSound(carried); });
}

bool IsSound(const ModelCellSnapshot& cell) {
    return IsUpTo(cell.Terrain, TerrainType::Water) && IsUpTo(cell.Boost, BoostType::Speed) &&
           IsUpTo(cell.Special, SpecialTileType::Hospital) && IsUpTo(cell.FactoryOrderUnit, UnitType::Soldier) &&
           IsUpTo(cell.FactoryOrderOwner, Player::P2) && IsUpTo(cell.TacticalDrop, TacticalDropType::Supply) &&
           (!cell.SpecialSettings || IsUpTo(cell.SpecialSettings->FactoryUnit, UnitType::Soldier)) &&
           (!cell.Unit || IsSound(*cell.Unit));
}

// Empty cells and officers without a unit are fine; what is present must be sound. A result text
// of 500 bytes passes, one of 501 makes the whole state fail.
bool IsSound(const ZentarisModelSnapshot& snapshot) {
    const auto isSoundCell = [](const auto& cell) { return !cell || IsSound(*cell); };
    const auto isSoundOfficer = [](const auto& officer) {
        return !officer || !officer->Unit || IsSound(*officer->Unit);
    };
    return IsUpTo(snapshot.Turn, Player::P2) && IsUpTo(snapshot.PendingTacticalDropType, TacticalDropType::Supply) &&
           (!snapshot.Result || snapshot.Result->size() <= LongestText) &&
           std::all_of(snapshot.Cells.begin(), snapshot.Cells.end(), isSoundCell) &&
           std::all_of(snapshot.OfficerDeployments.begin(), snapshot.OfficerDeployments.end(), isSoundOfficer);
}

bool IsSound(const MatchActionResult& result) {
    const auto isSoundChange = [](const UnitOwnerChange& change) {
        return IsUpTo(change.Before, Player::P2) && IsUpTo(change.After, Player::P2);
    };
    return IsUpTo(result.TurnAfter, Player::P2) && result.FailureReason.size() <= LongestText &&
           std::all_of(result.OwnerChanges.begin(), result.OwnerChanges.end(), isSoundChange);
}

// The snapshot may be missing in the JSON, but a state without one is of no use to the guest and
// is refused here.
bool IsSound(const OnlineStateEnvelope& envelope) {
    return envelope.Snapshot && IsSound(*envelope.Snapshot) && IsUpTo(envelope.PauseOfferPlayer, PauseOffer::Guest) &&
           envelope.HostHash.size() <= LongestText && (!envelope.Result || IsSound(*envelope.Result));
}

bool IsSound(const OnlineMatchSetupState& setup) {
    return IsUpTo(setup.Biome, MapBiome::Swamp);
}

/// The other records have no enumerations, and the arena checks its own.
template <class Record>
bool IsSound(const Record&) {
    // The overloads above win for their own records, so this accepts whatever is left. A new
    // record with enumerations needs its own overload, or their values go unchecked.
    return true;
}

template <class Record>
std::optional<PeerMessage> DecodeAs(std::string_view text) {
    if constexpr (std::is_empty_v<Record>) {
        // A signal has no fields to read, so its text only has to parse as JSON and its content is
        // ignored.
        return core::TryFromJson<core::RawJson>(text) ? std::optional<PeerMessage>(Record()) : std::nullopt;
    } else {
        std::optional<Record> record = core::TryFromJson<Record>(text);
        if (!record || !IsSound(*record))
            return std::nullopt;
        return std::move(*record);
    }
}

// Takes the record types from the variant itself, so the decoders follow its order without a
// second list. The type_identity passes the type along without building a message.
template <class... Records>
constexpr auto DecodersOf(std::type_identity<std::variant<Records...>>) {
    return std::array{&DecodeAs<Records>...};
}

} // namespace

std::string Encode(const PeerMessage& message, std::string spent) {
    core::JsonWriter writer(std::move(spent));
    std::visit(
        [&writer]<class Record>(const Record& record) {
            // Signals are written as an empty object because the decoder still expects valid JSON
            // from them.
            if constexpr (std::is_empty_v<Record>)
                writer.Raw("{}");
            else
                core::WriteJson(writer, record);
        },
        message);
    return writer.Take();
}

// The row's index picks the decoder: "Zentara.Pause.v1" stands at index 6, and so does
// PauseControlMessage in the variant.
std::optional<PeerMessage> Decode(std::string_view name, std::string_view text) {
    constexpr auto Decoders = DecodersOf(std::type_identity<PeerMessage>());
    for (std::size_t index = 0; index < MessageKinds.size(); ++index) {
        if (MessageKinds[index].name == name)
            return Decoders[index](text);
    }
    return std::nullopt;
}

} // namespace zentara::online
