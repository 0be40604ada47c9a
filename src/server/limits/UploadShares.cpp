#include "server/limits/UploadShares.h"

#include <algorithm>

namespace zentara::server {

UploadShares::Share& UploadShares::Fill(const std::string& address, Clock::time_point now) {
    if (shares_.size() >= forgetAtSize_) {
        ForgetFullShares(now);
        forgetAtSize_ = std::max(MinimumForgetSize, shares_.size() * 2);
    }
    const auto [found, isNew] = shares_.try_emplace(address, Share{static_cast<double>(burst_), now});
    Share& share = found->second;
    // A clock that stands still or goes back fills nothing.
    if (!isNew && now > share.filledAt) {
        const double elapsed = std::chrono::duration<double>(now - share.filledAt).count();
        share.bytes =
            std::min(static_cast<double>(burst_), share.bytes + elapsed * static_cast<double>(bytesPerSecond_));
        share.filledAt = now;
    }
    return share;
}

void UploadShares::ForgetFullShares(Clock::time_point now) {
    // A full share is the same as none.
    std::erase_if(shares_, [&](const auto& entry) {
        const Share& share = entry.second;
        const double elapsed = std::chrono::duration<double>(now - share.filledAt).count();
        return share.bytes + elapsed * static_cast<double>(bytesPerSecond_) >= static_cast<double>(burst_);
    });
}

UploadShares::Clock::duration UploadShares::Take(const std::string& address, size_t bytes, Clock::time_point now) {
    if (bytesPerSecond_ <= 0)
        return Clock::duration::zero();
    const std::lock_guard lock(mutex_);
    Share& share = Fill(address, now);
    share.bytes -= static_cast<double>(bytes);
    if (share.bytes >= 0)
        return Clock::duration::zero();
    // Until the rate has made up what this answer and those before it took beyond the share.
    const std::chrono::duration<double> wait(-share.bytes / static_cast<double>(bytesPerSecond_));
    return std::chrono::ceil<Clock::duration>(wait);
}

void UploadShares::GiveBack(const std::string& address, size_t bytes) {
    const std::lock_guard lock(mutex_);
    // A share that has filled up meanwhile has been forgotten, and is full when it comes back.
    const auto found = shares_.find(address);
    if (found != shares_.end())
        found->second.bytes = std::min(static_cast<double>(burst_), found->second.bytes + static_cast<double>(bytes));
}

UploadShares::Taken& UploadShares::Taken::operator=(Taken&& other) noexcept {
    if (this != &other) {
        if (shares_)
            shares_->GiveBack(address_, bytes_);
        shares_ = std::exchange(other.shares_, nullptr);
        address_ = std::move(other.address_);
        bytes_ = other.bytes_;
    }
    return *this;
}

UploadShares::Taken::~Taken() {
    if (shares_)
        shares_->GiveBack(address_, bytes_);
}

} // namespace zentara::server
