#pragma once

#include "core/Localization.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace zentara::core {

/// A finished text in both languages, numbers and all, read in the language of the moment it is shown.
struct TextPair {
    std::string german;
    std::string english;
    /// Set for words that exist in one language only, such as what a server or a library said: a line that gives them
    /// is said in their language as a whole, so that it never turns half.
    std::optional<GameLanguage> onlyIn;

    TextPair() = default;
    TextPair(std::string german, std::string english) : german(std::move(german)), english(std::move(english)) {}
    /// A table's text, kept in both languages.
    TextPair(Bilingual text) : german(text.german), english(text.english) {}

    /// The same words in both, such as what a server or a library said. Those speak English unless they say otherwise.
    static TextPair Untranslated(std::string words, GameLanguage language = GameLanguage::English) {
        TextPair pair{words, std::move(words)};
        pair.onlyIn = language;
        return pair;
    }

    /// Both texts are formats: TextPair::Format("HTTP-Status {}", "HTTP status {}", 502).
    template <class... Arguments>
    static TextPair Format(fmt::format_string<const Arguments&...> german,
                           fmt::format_string<const Arguments&...> english, const Arguments&... arguments) {
        return {fmt::format(german, arguments...), fmt::format(english, arguments...)};
    }

    std::string Text() const { return Localization::T(german, english); }
    bool operator==(const TextPair&) const = default;
};

/// Each language's words after that language's start, as in "The server cannot be reached: " and the cause. Words in
/// one language only keep the start in that language, and the whole is then in that language only.
inline TextPair Prefixed(Bilingual start, const TextPair& rest) {
    if (rest.onlyIn) {
        const std::string_view own = *rest.onlyIn == GameLanguage::German ? start.german : start.english;
        return TextPair::Untranslated(std::string(own) + rest.english, *rest.onlyIn);
    }
    return {std::string(start.german) + rest.german, std::string(start.english) + rest.english};
}

/// The base of every failure whose message the game writes itself: the message is kept in both languages, so that a
/// screen says it in the one on show, and turns with it. The failure's what() gives the English words, for the log.
class LocalizedFailure {
public:
    explicit LocalizedFailure(TextPair message) : message_(std::move(message)) {}
    virtual ~LocalizedFailure() = default;

    const TextPair& Message() const { return message_; }

private:
    TextPair message_;
};

/// A failure of the game's own, in both languages.
class LocalizedError : public std::runtime_error, public LocalizedFailure {
public:
    explicit LocalizedError(TextPair message)
        : std::runtime_error(message.english), LocalizedFailure(std::move(message)) {}
};

/// A refusal of what was typed or asked, in both languages, for code that takes std::invalid_argument.
class LocalizedInvalidArgument : public std::invalid_argument, public LocalizedFailure {
public:
    explicit LocalizedInvalidArgument(TextPair message)
        : std::invalid_argument(message.english), LocalizedFailure(std::move(message)) {}
};

/// A failure's message in both languages: the game's own words as it wrote them, any other's twice as they are.
TextPair MessageOf(const std::exception& failure);

/// A failure's message in the current language, for a text that is made once.
inline std::string MessageTextOf(const std::exception& failure) {
    return MessageOf(failure).Text();
}

} // namespace zentara::core
