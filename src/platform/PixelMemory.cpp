/*
 * Advises the system to back large blocks with huge pages, and has SDL's plain allocations go
 * through the same advice.
 */
#include "platform/PixelMemory.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <sys/mman.h>

namespace zentara::platform {
namespace {

constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

void* AllocateForSdl(std::size_t bytes) {
    void* block = std::malloc(bytes);
    PreferHugePages(block, bytes);
    return block;
}

} // namespace

void PreferHugePages(void* block, std::size_t bytes) {
    // `std::align` moves the local `block` up to a 2 MiB boundary and shrinks `bytes` to match, or
    // gives null if no whole page fits. For 6 MiB starting 1 MiB past a boundary, 5 MiB remain and
    // 4 MiB are advised.
    if (block && std::align(HugePageBytes, HugePageBytes, block, bytes)) {
        madvise(block, bytes - bytes % HugePageBytes, MADV_HUGEPAGE);
    }
}

void PreferHugePagesInSdl() {
    SDL_SetMemoryFunctions(AllocateForSdl, std::calloc, std::realloc, std::free);
}

} // namespace zentara::platform
