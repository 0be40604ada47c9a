#pragma once

#include "platform/Bitmap.h"
#include "platform/Texture.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zentara::platform {

/// Makes pictures' pixels and scales them on threads of its own, so that no frame waits for them. The frame thread
/// hands it copies of what a job needs (a texture's recipe, finished pixels) and takes the results back through one
/// queue; the worker touches nothing else. What a frame asks for goes before what is fetched ahead. Pictures are made
/// one at a time, since the decoders are not known to be safe on two threads at once; a second thread scales.
class PictureWorker {
public:
    /// A picture at the size at which it is drawn.
    struct Scaling {
        std::uint64_t pictureId = 0;
        PixelRect source;
        PixelSize size;
        Filter filter = Filter::Bilinear;

        friend bool operator==(const Scaling&, const Scaling&) = default;
    };

    struct Scaled {
        Scaling scaling;
        Bitmap bitmap;
    };

    PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;
    /// Drops the jobs not yet begun and waits for those under way.
    ~PictureWorker();

    /// True while the worker makes the pixels; false when the texture has them or the frame thread has to make them.
    /// `now` puts the job ahead of those fetched ahead.
    bool MakesPixels(const Texture& texture, bool now = true);
    /// Queues the scaling of a texture that has its pixels; the bitmap comes back through `TakeScaled`.
    void Scale(const Texture& texture, const Scaling& scaling);
    bool IsScaling(const Scaling& scaling) const;

    /// Hands finished pixels to their textures and returns the finished bitmaps.
    std::vector<Scaled> TakeScaled();
    /// True while something that a frame asked for is still being made, also when it was fetched ahead and begun.
    bool IsBehind() const { return urgentCount_ > 0 || !urgentPictures_.empty(); }
    /// Until the queue is empty; for tests and benchmarks.
    void WaitUntilIdle();

private:
    struct Job {
        std::uint64_t pictureId = 0;
        std::function<Image()> produce; ///< Or else:
        std::shared_ptr<const Image> pixels;
        Scaling scaling;
        bool urgent = false;
    };

    static constexpr int ThreadCount = 2;

    struct Result {
        std::uint64_t pictureId = 0;
        std::optional<Image> pixels;
        std::optional<Scaled> scaled;
        bool urgent = false;
    };

    void Queue(Job job);
    /// Under the lock.
    std::deque<Job>::iterator FirstNotUrgent();
    /// Moves a picture fetched ahead to the front, unless its job has begun.
    void Hurry(std::uint64_t pictureId);
    /// Under the lock: the first job that a free thread may take.
    std::deque<Job>::iterator NextJob();
    void Work(const std::stop_token& stop);
    static Result Carry(Job& job);

    // The frame thread's own.
    std::unordered_map<std::uint64_t, Texture> pictures_; ///< Those whose pixels are being made.
    std::unordered_set<std::uint64_t> urgentPictures_;    ///< Those of them that a frame asked for.
    std::vector<Scaling> scalings_;
    std::unordered_set<std::uint64_t> failed_; ///< Pictures that the frame thread makes.
    int urgentCount_ = 0;

    // Shared with the worker, under the mutex.
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Result> results_;
    int working_ = 0;
    bool isMaking_ = false;

    std::vector<std::jthread> threads_;
};

} // namespace zentara::platform
