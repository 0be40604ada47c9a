#pragma once

#include "platform/PictureWorker.h"

#include <future>

namespace zentara::support {

/// Keeps a picture worker from making any picture that is asked for after it, until it is released, so that a test
/// sees what a slow picture does. It still scales what already has its pixels.
class PictureHold {
public:
    explicit PictureHold(platform::PictureWorker& worker);
    PictureHold(const PictureHold&) = delete;
    PictureHold& operator=(const PictureHold&) = delete;
    ~PictureHold() { Release(); }

    /// Lets the worker go on, and waits until it has made all that was asked.
    void Release();

private:
    platform::PictureWorker& worker_;
    std::promise<void> release_;
    platform::Texture gate_;
    bool isReleased_ = false;
};

} // namespace zentara::support
