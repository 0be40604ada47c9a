// Whatever the clipboard holds, a mission that is imported from it can be exported again and played.
#include "PlayOn.h"
#include "missions/MissionTransfer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zentara;
    namespace MissionTransfer = missions::MissionTransfer;
    core::IdSource ids(1);
    std::string message;
    const auto mission = MissionTransfer::TryImport({reinterpret_cast<const char*>(data), size}, message, ids);
    if (!mission)
        return 0;
    if (!MissionTransfer::TryImport(MissionTransfer::Export(*mission, ids), message, ids))
        std::abort();

    support::HeadlessMatch match;
    match.playerId.clear();
    match->starter.StartStoryMission(*mission);
    support::PlayOn(match);
    return 0;
}
