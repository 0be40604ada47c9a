/*
 * Two threads take jobs from one deque, with the urgent ones at its front, and append what they
 * make to `results_`. The frame thread queues recipes through `MakesPixels` and scalings through
 * `Scale`, then collects both in `TakeScaled`, which also settles the bookkeeping. `mutex_` guards
 * the deque, the results, `working_` and `isMaking_`; the sets of pictures and scalings and
 * `urgentCount_` have no lock and belong to the frame thread.
 */
#include "platform/PictureWorker.h"

#include "core/Log.h"
#include "platform/Resample.h"

#include <algorithm>

namespace zentara::platform {

PictureWorker::PictureWorker() {
    for (int thread = 0; thread < ThreadCount; ++thread) {
        threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

PictureWorker::~PictureWorker() {
    {
        const std::lock_guard lock(mutex_);
        // Has to precede the stop request: a stopped wait still returns true while a job can be
        // taken, so the threads would work through the queue first.
        jobs_.clear();
    }
    for (std::jthread& thread : threads_) {
        // Both are told to stop before either is joined, so their last jobs end side by side.
        thread.request_stop();
    }
    threads_.clear();
}

bool PictureWorker::MakesPixels(const Texture& texture, bool now) {
    if (!texture || texture.HasPixels()) {
        return false;
    }
    if (pictures_.contains(texture.Id())) {
        if (now && !urgentPictures_.contains(texture.Id())) {
            Hurry(texture.Id());
        }
        return true;
    }
    std::optional<Texture::Recipe> recipe = texture.PortableRecipe();
    // Without `failed_`, a picture whose recipe throws would be queued again by the next call.
    if (!recipe || failed_.contains(texture.Id())) {
        return false;
    }
    // Its sources come first; a source that the frame thread has to make is made at once.
    bool waitsForSources = false;
    // The loop goes on after a source that is not ready, so one call queues as many as it can. The
    // picture itself is queued by a later call, once its sources have their pixels.
    for (const Texture& source : recipe->sources) {
        if (MakesPixels(source, now)) {
            waitsForSources = true;
        } else if (source) {
            source.Pixels();
        }
    }
    if (waitsForSources) {
        return true;
    }
    pictures_.emplace(texture.Id(), texture);
    if (now) {
        urgentPictures_.insert(texture.Id());
    }
    Queue({.pictureId = texture.Id(), .produce = std::move(recipe->produce), .urgent = now});
    return true;
}

void PictureWorker::Scale(const Texture& texture, const Scaling& scaling) {
    if (!IsScaling(scaling) && texture.HasPixels()) {
        scalings_.push_back(scaling);
        Queue({.pictureId = scaling.pictureId, .pixels = texture.SharedPixels(), .scaling = scaling, .urgent = true});
    }
}

bool PictureWorker::IsScaling(const Scaling& scaling) const {
    return std::find(scalings_.begin(), scalings_.end(), scaling) != scalings_.end();
}

void PictureWorker::Queue(Job job) {
    // Counted here and in `Hurry`, and taken off in `TakeScaled` when the result arrives, so a job
    // counts until its result is collected, not just until it is done.
    urgentCount_ += job.urgent ? 1 : 0;
    {
        const std::lock_guard lock(mutex_);
        // Urgent jobs go behind the urgent ones already there and so keep their order. With U1 U2
        // A1 queued, a new U3 gives U1 U2 U3 A1.
        jobs_.insert(job.urgent ? FirstNotUrgent() : jobs_.end(), std::move(job));
    }
    wake_.notify_one();
}

std::deque<PictureWorker::Job>::iterator PictureWorker::FirstNotUrgent() {
    return std::find_if(jobs_.begin(), jobs_.end(), [](const Job& queued) { return !queued.urgent; });
}

void PictureWorker::Hurry(std::uint64_t pictureId) {
    // Noted even if the job has begun and can no longer be moved, so that `IsBehind` reports it.
    urgentPictures_.insert(pictureId);
    const std::lock_guard lock(mutex_);
    const auto queued = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) {
        return job.pictureId == pictureId && job.produce && !job.urgent;
    });
    if (queued != jobs_.end()) {
        Job job = std::move(*queued);
        jobs_.erase(queued);
        job.urgent = true;
        ++urgentCount_;
        jobs_.insert(FirstNotUrgent(), std::move(job));
    }
}

std::vector<PictureWorker::Scaled> PictureWorker::TakeScaled() {
    std::vector<Result> results;
    {
        const std::lock_guard lock(mutex_);
        // The swap keeps the lock short; pixels are handed over after it is released.
        results.swap(results_);
    }
    std::vector<Scaled> scaled;
    for (Result& result : results) {
        urgentCount_ -= result.urgent ? 1 : 0;
        if (result.scaled) {
            std::erase(scalings_, result.scaled->scaling);
            scaled.push_back(std::move(*result.scaled));
        } else if (const auto known = pictures_.find(result.pictureId); known != pictures_.end()) {
            if (result.pixels) {
                known->second.Provide(std::move(*result.pixels));
            } else {
                // No pixels means that the recipe threw in `Carry`.
                failed_.insert(result.pictureId);
            }
            pictures_.erase(known);
            urgentPictures_.erase(result.pictureId);
        }
    }
    return scaled;
}

void PictureWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && working_ == 0; });
}

std::deque<PictureWorker::Job>::iterator PictureWorker::NextJob() {
    // Passes over recipes while one is being made, so a scaling behind them can still go to the
    // other thread.
    return std::find_if(jobs_.begin(), jobs_.end(), [this](const Job& job) { return !job.produce || !isMaking_; });
}

void PictureWorker::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return NextJob() != jobs_.end(); })) {
        const auto next = NextJob();
        Job job = std::move(*next);
        jobs_.erase(next);
        const bool makes = static_cast<bool>(job.produce);
        // A thread that takes a scaling must not clear the flag that the other one set.
        isMaking_ = isMaking_ || makes;
        ++working_;
        lock.unlock();
        Result result = Carry(job);
        job = {}; // Its copies of textures go here, not under the lock.
        lock.lock();
        results_.push_back(std::move(result));
        --working_;
        if (makes) {
            isMaking_ = false;
            // A recipe may have been passed over while `isMaking_` was set, and no new job need
            // come to wake a thread for it.
            wake_.notify_all();
        }
        if (jobs_.empty() && working_ == 0) {
            idle_.notify_all();
        }
    }
}

PictureWorker::Result PictureWorker::Carry(Job& job) {
    Result result{.pictureId = job.pictureId, .urgent = job.urgent};
    const Scaling& scaling = job.scaling;
    try {
        if (job.produce) {
            result.pixels = job.produce();
        } else {
            result.scaled = Scaled{scaling, Resample(*job.pixels, scaling.source, scaling.size, scaling.filter)};
        }
    } catch (...) {
        // The frame thread then makes the pixels itself, as if there were no worker; a scaling shows nothing.
        Log::Unhandled("picture worker", std::current_exception());
        // Even a failed scaling sends a bitmap back, since `TakeScaled` needs one to remove the
        // entry from `scalings_`.
        if (!job.produce) {
            result.scaled = Scaled{scaling, Bitmap(scaling.size)};
        }
    }
    return result;
}

} // namespace zentara::platform
