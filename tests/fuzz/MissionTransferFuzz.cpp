// Whatever the clipboard holds, a mission that is imported from it can be exported again and played, and any other
// text is refused with one of the import's own messages.
#include "PlayOn.h"
#include "missions/MissionTransfer.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

constexpr std::string_view Refusals[] = {
    "No valid map data found.",    "Map data could not be read.",
    "Unsupported map format.",     "Map data is invalid or from a newer version.",
    "Map contains invalid cells.",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zentara;
    namespace MissionTransfer = missions::MissionTransfer;
    core::IdSource ids(1);
    std::string message;
    const auto mission = MissionTransfer::TryImport({reinterpret_cast<const char*>(data), size}, message, ids);
    if (!mission) {
        if (std::find(std::begin(Refusals), std::end(Refusals), message) == std::end(Refusals))
            std::abort();
        return 0;
    }
    if (!MissionTransfer::TryImport(MissionTransfer::Export(*mission, ids), message, ids))
        std::abort();

    support::HeadlessMatch match;
    match.playerId.clear();
    match->starter.StartStoryMission(*mission);
    support::PlayOn(match);
    return 0;
}
