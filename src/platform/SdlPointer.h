#pragma once

#include <memory>

namespace zentara::platform {

template <auto Destroy>
struct SdlDeleter {
    template <typename Object>
    void operator()(Object* object) const {
        Destroy(object);
    }
};

/// Owns an object of one of the SDL libraries, given the function that frees it.
template <typename Object, auto Destroy>
using SdlPointer = std::unique_ptr<Object, SdlDeleter<Destroy>>;

} // namespace zentara::platform
