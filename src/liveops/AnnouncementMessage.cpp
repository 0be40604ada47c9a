/*
 * Breaks an announcement's text into words and icons and gives each a position within a fixed line
 * width. The layout loop cuts one piece at a time from the front of the text and hands it to the
 * Typesetter, whose pen moves right and down. Text measuring and the icon test come from the
 * caller, so nothing here draws or loads pictures.
 */
#include "liveops/AnnouncementMessage.h"

#include "core/Text.h"

#include <algorithm>
#include <optional>

namespace zentara::liveops {
namespace {

constexpr std::string_view TokenStart = "[icon:";
constexpr char TokenEnd = ']';
constexpr float IconSize = 25;
constexpr float IconAdvance = 29;
constexpr float WordSlack = 2;

using IconTest = std::function<bool(std::string_view)>;

/// The id, if the text begins with the token of an icon.
std::optional<std::string_view> TryReadAnnouncementInlineIcon(std::string_view text, const IconTest& isIcon) {
    // For "[icon:mail]" the bracket is found at 10 and the id is the 4 characters from 6 on. The
    // id is a view into the text.
    const std::size_t end = text.starts_with(TokenStart) ? text.find(TokenEnd) : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view id = text.substr(TokenStart.size(), end - TokenStart.size());
    return isIcon(id) ? std::optional(id) : std::nullopt;
}

/// The start of the text up to white space or an icon.
std::string_view LeadingWord(std::string_view text, const IconTest& isIcon) {
    std::size_t end = 0;
    // end trails next by one character, so the character that stops the loop stays out of the
    // word. The result is empty if the text starts with white space or an icon.
    for (std::size_t next = 0; end < text.size(); end = next)
        if (core::IsWhiteSpace(core::NextCharacter(text, next)) ||
            TryReadAnnouncementInlineIcon(text.substr(end), isIcon))
            break;
    return text.substr(0, end);
}

/// Sets pieces one after the other, line by line.
class Typesetter {
public:
    explicit Typesetter(float lineWidth) : lineWidth_(lineWidth) {}

    void NewLine() {
        pen_ = {0, pen_.y + AnnouncementMessage::LineHeight};
        message_.height += AnnouncementMessage::LineHeight;
    }

    void Space(float width) {
        pen_.x += width;
        if (pen_.x >= lineWidth_)
            NewLine();
    }

    void Icon(std::string_view id) {
        // Only the 25 of the picture must fit; the gap of 4 after it may pass the line's end.
        MakeRoom(IconSize);
        message_.pieces.push_back({{pen_.x, pen_.y + 1, IconSize, IconSize}, std::string(id), true});
        pen_.x += IconAdvance;
    }

    void Word(std::string_view word, float width) {
        MakeRoom(width);
        // The slack widens the label but not the pen's step, and is cut off at the line's end.
        const float shownWidth = std::min(width + WordSlack, lineWidth_ - pen_.x);
        message_.pieces.push_back({{pen_.x, pen_.y, shownWidth, AnnouncementMessage::LineHeight}, std::string(word)});
        pen_.x += width;
    }

    AnnouncementMessage Finish() { return std::move(message_); }

private:
    void MakeRoom(float width) {
        // At the start of a line nothing wraps, or a piece wider than the line would leave an
        // empty line above it.
        if (pen_.x > 0 && pen_.x + width > lineWidth_)
            NewLine();
    }

    float lineWidth_;
    Vec2 pen_;
    AnnouncementMessage message_;
};

} // namespace

std::string AnnouncementIconToken(std::string_view iconId) {
    return std::string(TokenStart) + std::string(iconId) + TokenEnd;
}

AnnouncementMessage LayOutAnnouncementMessage(std::string_view message, float lineWidth,
                                              const std::function<float(std::string_view)>& widthOf,
                                              const IconTest& isIcon) {
    // Measured between two letters, so it holds even if a measure ignores spaces at the ends.
    const float spaceWidth = widthOf("x x") - widthOf("xx");
    Typesetter typesetter(lineWidth);
    for (std::size_t offset = 0; offset < message.size();) {
        const std::string_view rest = message.substr(offset);
        if (const auto icon = TryReadAnnouncementInlineIcon(rest, isIcon)) {
            typesetter.Icon(*icon);
            offset += AnnouncementIconToken(*icon).size();
        } else if (const std::string_view word = LeadingWord(rest, isIcon); !word.empty()) {
            typesetter.Word(word, widthOf(word));
            // Each branch moves offset forward, this one by the word's bytes and the last two
            // through NextCharacter, so the loop ends. A '\r' is skipped, which makes "\r\n" a
            // single line break.
            offset += word.size();
        } else if (const char32_t blank = core::NextCharacter(message, offset); blank == '\n') {
            typesetter.NewLine();
        } else if (blank != '\r') {
            typesetter.Space(spaceWidth);
        }
    }
    return typesetter.Finish();
}

} // namespace zentara::liveops
