/*
 * Makes the short wordings that the creator shows in labels and lists. Names and stories that may
 * hold line breaks or be very long go through ShortLine, which puts them on one line and limits
 * their length.
 */
#include "creator/Texts.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "missions/MissionDefinition.h"

namespace zentara::creator {
namespace {

constexpr int LongestLine = 150;

std::string ShortLine(std::string_view text) {
    // Trimming comes before the cut, so blanks at the edges don't use up the limit. "A\r\nB"
    // becomes "A B".
    return Abridged(core::Trim(core::ReplaceAll(core::ReplaceAll(text, "\r", ""), "\n", " ")), LongestLine);
}

} // namespace

std::string CellName(rules::GridPos cell) {
    // Cells count from 0, so row 2 and column 6 give "3/7".
    return fmt::format("{}/{}", cell.Row + 1, cell.Col + 1);
}

std::string ThingOnTile(std::string_view thing, rules::GridPos cell) {
    return T("{} · Feld {}", "{} · Tile {}", ShortLine(thing), CellName(cell));
}

std::string SideName(bool enemy) {
    return enemy ? T("GEGNER", "ENEMY") : T("ALLIANZ", "ALLIANCE");
}

std::string Abridged(std::string_view text, int limit) {
    // A text of exactly the limit stays whole. With a limit of 80, a text of 81 keeps 77 and gets
    // the ellipsis. The limit must not be below 3.
    const bool fits = core::ByteOffset(text, limit) == text.size();
    return fits ? std::string(text) : core::Truncate(text, limit - 3) + "…";
}

std::string ListedName(const missions::MissionDefinition& mission) {
    return ShortLine(mission.DisplayName());
}

std::string StripRichTextForCreator(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (const char byte : text) {
        // A ">" ends a tag, and one outside a tag is kept: "<b>Hi</b>" gives "Hi", while "a < b"
        // gives "a ". Going byte by byte is fine in UTF-8, where neither sign occurs inside a
        // longer character.
        if (inTag || byte == '<')
            inTag = byte != '>';
        else
            plain += byte;
    }
    return plain;
}

std::string StoryPreview(std::string_view story) {
    // Tags go first, so they don't count towards the limit and the cut can't split one. A story of
    // just tags and blanks ends up empty and shows the placeholder.
    const std::string preview = ShortLine(StripRichTextForCreator(story));
    return preview.empty() ? T("Noch kein Text", "No text yet") : preview;
}

std::string LibraryNotWritten() {
    return T("Die Bibliothek konnte nicht gespeichert werden.", "The library could not be saved.");
}

} // namespace zentara::creator
