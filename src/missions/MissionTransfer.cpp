/*
 * Turns a mission into JSON text and back. Export wraps a snapshot of the mission in a record with
 * a format name and version. TryImport parses text into the same record, lets FindFault judge it,
 * and hands out a snapshot only if no fault was found.
 */
#include "missions/MissionTransfer.h"

#include "core/Json.h"
#include "core/Text.h"

namespace zentara::missions::MissionTransfer {
namespace {

constexpr std::string_view FormatName = "ZENTARIS_MAP";
constexpr int FormatVersion = 1;
// Measured in UTF-16 units, not in bytes, and before the text is trimmed.
constexpr int LongestText = 2'000'000;

struct MissionTransferData {
    std::string Format{FormatName};
    int Version = FormatVersion;
    std::optional<MissionDefinition> Mission;
};
ZENTARA_RECORD(MissionTransferData, Format, Version, Mission)

std::optional<core::JsonView> PresentMember(std::optional<core::JsonView> object, std::string_view name) {
    // Takes an optional so that calls can be nested: an absent outer object gives an absent member
    // instead of an error.
    const auto member = object && object->IsObject() ? object->Member(name) : std::nullopt;
    return member && !member->IsNull() ? member : std::nullopt;
}

bool HasPossibleSize(const CustomMapDefinition& map) {
    const auto fits = [](int side) {
        return side >= CustomMapDefinition::MinimumSize && side <= CustomMapDefinition::MaximumSize;
    };
    // Both sides are checked before they are multiplied. If 10 and 12 are within the limits, such
    // a map may list up to 120 cells, and fewer are accepted.
    return fits(map.Rows) && fits(map.Columns) && std::ssize(map.Cells) <= map.Rows * map.Columns;
}

/// The text is asked as well as the record, in which an absent map or cell has become a default one.
std::string_view FindFault(const MissionTransferData& transfer, core::JsonView text) {
    const auto mapText = PresentMember(PresentMember(text, "Mission"), "Map");
    if (transfer.Format != FormatName || transfer.Version != FormatVersion || !transfer.Mission || !mapText)
        return "Unsupported map format.";

    const CustomMapDefinition& map = transfer.Mission->Map;
    const auto cellsText = PresentMember(mapText, "Cells");
    if (transfer.Mission->Version > MissionDefinition::CurrentVersion ||
        map.Version > CustomMapDefinition::CurrentVersion || !cellsText || !HasPossibleSize(map))
        return "Map data is invalid or from a newer version.";

    // The record and the text are walked by the same index, so each cell is judged together with
    // the element it was read from.
    for (std::size_t index = 0; index < map.Cells.size(); ++index) {
        const CustomMapCell& cell = map.Cells[index];
        if (cellsText->Element(index).IsNull() || !map.IsInside(cell) || !cell.HasKnownKinds())
            return "Map contains invalid cells.";
    }
    return {};
}

} // namespace

std::string Export(const MissionDefinition& mission, core::IdSource& ids) {
    return core::ToJson(MissionTransferData{.Mission = MissionDefinition::Snapshot(mission, ids)});
}

std::optional<MissionDefinition> TryImport(std::string_view text, std::string& message, core::IdSource& ids) {
    if (core::IsBlank(text) || core::Utf16Length(text) > LongestText) {
        message = "No valid map data found.";
        return std::nullopt;
    }

    MissionTransferData transfer;
    try {
        const core::JsonDocument document(core::Trim(text));
        core::ReadJson(document.Root(), transfer);
        // This also clears what the caller left in message; without a fault it is empty, and the
        // test below lets the mission through.
        message = FindFault(transfer, document.Root());
    } catch (const core::JsonError&) {
        message = "Map data could not be read.";
    }
    if (!message.empty())
        return std::nullopt;
    // Mission holds a value here, since FindFault reports a missing one.
    return MissionDefinition::Snapshot(std::move(*transfer.Mission), ids);
}

} // namespace zentara::missions::MissionTransfer
