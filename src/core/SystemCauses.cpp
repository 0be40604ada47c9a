/*
 * Looks up a system error among a fixed table of errno values and gives the game's words for it.
 * CommonCauseOf reports when the table has no entry, and CauseWordsOf then falls back on the
 * system's message.
 */
#include "core/SystemCauses.h"

#include <array>
#include <cerrno>

namespace zentara::core {
namespace {

struct CommonCause {
    int number;
    Bilingual words;
};

// Searched from the top by number. Two numbers may share their words, as EACCES and EPERM do where
// the player need not tell them apart.
constexpr std::array CommonCauses{
    CommonCause{EACCES, {"das ist nicht erlaubt", "that is not permitted"}},
    CommonCause{EPERM, {"das ist nicht erlaubt", "that is not permitted"}},
    CommonCause{ENOSPC, {"auf dem Datenträger ist kein Platz mehr", "there is no space left on the disk"}},
    CommonCause{EDQUOT, {"auf dem Datenträger ist kein Platz mehr", "there is no space left on the disk"}},
    CommonCause{EROFS, {"der Datenträger lässt sich nur lesen", "the disk can only be read"}},
    CommonCause{ENOTDIR, {"wo ein Ordner sein sollte, liegt eine Datei", "a file stands where a folder should be"}},
    CommonCause{EISDIR, {"wo eine Datei sein sollte, liegt ein Ordner", "a folder stands where a file should be"}},
    CommonCause{ENOENT, {"die Datei oder der Ordner fehlt", "the file or folder is missing"}},
    CommonCause{ECONNREFUSED, {"die Verbindung wurde abgewiesen", "the connection was refused"}},
    CommonCause{ECONNRESET, BrokenConnectionCause},
    CommonCause{EPIPE, BrokenConnectionCause},
    CommonCause{ETIMEDOUT, NoAnswerInTimeCause},
    CommonCause{ENETUNREACH, {"das Netz ist nicht erreichbar", "the network cannot be reached"}},
    CommonCause{EHOSTUNREACH, {"der Rechner ist nicht erreichbar", "the machine cannot be reached"}},
};

} // namespace

std::optional<TextPair> CommonCauseOf(std::error_code cause) {
    // A code of 0 means success, which has no cause.
    if (!cause)
        return std::nullopt;
    // Brings a system code to its portable errno meaning: a full disk arrives in the system
    // category and becomes ENOSPC in the generic one. A category that offers no such mapping keeps
    // its own, and its numbers must not be compared with errno values, where they would pick
    // unrelated words.
    const std::error_condition condition = cause.default_error_condition();
    if (condition.category() != std::generic_category())
        return std::nullopt;
    for (const CommonCause& common : CommonCauses) {
        if (condition.value() == common.number)
            return TextPair(common.words);
    }
    return std::nullopt;
}

TextPair CauseWordsOf(std::error_code cause) {
    if (std::optional<TextPair> common = CommonCauseOf(cause))
        return std::move(*common);
    return TextPair::Untranslated(cause.message());
}

} // namespace zentara::core
