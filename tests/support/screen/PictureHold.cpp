#include "support/screen/PictureHold.h"

namespace zentara::support {

PictureHold::PictureHold(platform::PictureWorker& worker) : worker_(worker) {
    // The worker makes one picture at a time, so one that waits holds back all that are asked for after it.
    gate_ = platform::Texture::DeferredFrom({}, {1, 1}, [released = release_.get_future().share()] {
        released.wait();
        return platform::Image(1, 1);
    });
    worker_.MakesPixels(gate_);
}

void PictureHold::Release() {
    if (!isReleased_) {
        isReleased_ = true;
        release_.set_value();
        worker_.WaitUntilIdle();
    }
}

} // namespace zentara::support
