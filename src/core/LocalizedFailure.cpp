/*
 * Finds a failure's bilingual message by a cross-cast, or else takes what() as untranslated
 * English.
 */
#include "core/LocalizedFailure.h"

namespace zentara::core {

TextPair MessageOf(const std::exception& failure) {
    if (const auto* localized = dynamic_cast<const LocalizedFailure*>(&failure))
        return localized->Message();
    return TextPair::Untranslated(failure.what());
}

} // namespace zentara::core
