// Whatever the saved match's file holds, the game must restore or refuse it and then play on.
#include "PlayOn.h"
#include "missions/ActiveMatchStorage.h"
#include "support/core/LogCapture.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zentara;
    const support::LogCapture silence;
    support::HeadlessMatch match;
    const core::Path file = missions::ActiveMatchStorage(match.folder.Path()).SavePath(match.playerId);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (match.RestartAndRestore())
        support::PlayOn(match);
    return 0;
}
