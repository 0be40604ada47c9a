/*
 * Tracks the latest request by a number and keeps the status line about it. Begin hands out the
 * number and TryFinish accepts it only while it is still the current one; Begin and Reset both
 * raise it, which makes earlier numbers void.
 */
#include "ui/RequestSlot.h"

#include "core/Log.h"
#include "core/Text.h"

namespace zentara::ui {

void RequestSlot::Reset() {
    ++generation_;
    busy_ = false;
    SetStatus({});
}

void RequestSlot::Cancel() {
    Reset();
    tasks_.CancelAll();
}

std::string RequestSlot::Status() const {
    const std::string line = status_.Text();
    if (!reason_ || !core::Contains(line, "{}"))
        return line;
    // A reason in one language only takes the line's words of that language, so that the line never turns half.
    if (!reason_->onlyIn)
        return core::ReplaceAll(line, "{}", reason_->Text());
    const std::string& own = *reason_->onlyIn == GameLanguage::German ? status_.german : status_.english;
    return core::ReplaceAll(own, "{}", reason_->Text());
}

void RequestSlot::SetStatus(core::TextPair status) {
    status_ = std::move(status);
    reason_.reset();
    statusIsError_ = false;
}

void RequestSlot::SetError(core::TextPair status) {
    status_ = std::move(status);
    reason_.reset();
    statusIsError_ = true;
}

std::uint64_t RequestSlot::Begin(core::TextPair status) {
    busy_ = true;
    SetStatus(std::move(status));
    return ++generation_;
}

bool RequestSlot::TryFinish(std::uint64_t generation) {
    // If request 5 is followed by 6, the answer to 5 stops here and busy_ stays true for 6.
    if (generation != generation_)
        return false;
    Reset();
    return true;
}

// The failure of an outdated request is still logged, but changes no status.
void RequestSlot::Fail(std::uint64_t generation, const RequestOptions& options, const std::exception& error) {
    if (!options.logPrefix.empty())
        Log::Warning("{}{}", options.logPrefix, error.what());
    if (!TryFinish(generation))
        return;
    // TryFinish has emptied the status and SetError clears reason_, so the order of these steps
    // matters.
    SetError(options.failure);
    reason_ = core::MessageOf(error);
    if (options.onFailure)
        options.onFailure(error);
}

} // namespace zentara::ui
