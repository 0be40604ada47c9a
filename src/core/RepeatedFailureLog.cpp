/*
 * Keeps the words of the last logged failure and stays silent while they repeat.
 */
#include "core/RepeatedFailureLog.h"

#include "core/Log.h"

namespace zentara::core {

void RepeatedFailureLog::Failed(const std::exception& error) {
    if (last_ == error.what())
        return;
    last_ = error.what();
    Log::Warning("{}: {}", work_, *last_);
}

} // namespace zentara::core
