/*
 * Answers text measuring and caret questions from cached layouts. Layout finds or builds the
 * broken lines of a text, and the other measuring methods read their sizes, lines and letters from
 * it. Alignment is left out of the cache and applied afterwards by AlignIn and LineRect. NextFrame
 * advances the clock by which unused layouts are dropped, so it belongs once in each frame.
 */
#include "platform/Fonts.h"

#include "platform/TextLayout.h"
#include "platform/Typefaces.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace zentara::platform {
namespace {

constexpr std::uint64_t FramesBetweenSweeps = 30;

/// Everything that a layout depends on.
struct LayoutKey {
    std::string_view text;
    TextFormat format;
    float width = 0;

    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

// Formats differing in other fields than size share a hash, as do size 12 with width 100 and size
// 100 with width 12; the comparison of whole keys tells them apart.
struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& key) const {
        return std::hash<std::string_view>()(key.text) + std::hash<float>()(key.format.size + key.width);
    }
};

} // namespace

// Each key views the text inside its own entry. Entries are held by pointer so that this text
// stays put when the map rehashes.
struct Fonts::LayoutCache {
    struct Entry {
        std::string text; ///< What the entry's key points to.
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<LayoutKey, std::unique_ptr<Entry>, LayoutKeyHash> entries;
    std::uint64_t frame = 0;
    std::uint64_t lastId = 0;
};

Fonts::Fonts() : typefaces_(std::make_unique<Typefaces>()), layouts_(std::make_unique<LayoutCache>()) {}

Fonts::~Fonts() = default;

bool Fonts::HasGlyph(char32_t character) {
    return typefaces_->HasGlyph(character);
}

float Fonts::LineHeight(const TextFormat& format) const {
    return typefaces_->LineHeight() * format.size;
}

Vec2 Fonts::Measure(std::string_view text, const TextFormat& format) {
    TextFormat unwrapped = format;
    unwrapped.wordWrap = false;
    return Layout(text, unwrapped, 0).size;
}

float Fonts::MeasureHeight(std::string_view text, const TextFormat& format, float width) {
    return Layout(text, format, width).size.y;
}

std::size_t Fonts::IndexAt(std::string_view text, const TextFormat& format, Rect box, Vec2 point) {
    const TextLayout& layout = Layout(text, format, box.width);
    const float y = point.y - AlignIn(box, layout.size, format.alignment).y;
    const auto lastLine = layout.lines.end() - 1;
    // A point above the text gets the first line and one below it the last, since the search ends
    // at the last line.
    const auto line = std::find_if(layout.lines.begin(), lastLine,
                                   [y](const TextLine& candidate) { return y < candidate.top + candidate.height; });

    const float x = point.x - LineRect(layout, *line, box, format.alignment).x;
    const std::span<const Letter> letters = layout.LettersOf(*line);
    for (const Letter& letter : letters) {
        // The middle of a letter divides its two sides: at x 10 with an advance of 8, 13 gives
        // this letter and 14 goes on to the next.
        if (x < letter.x + letter.advance / 2) {
            return letter.index;
        }
    }
    // Right of a line that is not the last, the caret stays before its final letter; one index
    // further, CaretAt would put it on the next line.
    return line == lastLine ? text.size() : letters.back().index;
}

Rect Fonts::CaretAt(std::string_view text, const TextFormat& format, Rect box, std::size_t index) {
    const TextLayout& layout = Layout(text, format, box.width);
    const auto line = std::find_if(layout.lines.begin(), layout.lines.end() - 1, [&](const TextLine& candidate) {
        return index <= layout.LettersOf(candidate).back().index;
    });

    float x = 0;
    for (const Letter& letter : layout.LettersOf(*line)) {
        x = letter.index < index ? letter.x + letter.advance : x;
    }
    const Rect rect = LineRect(layout, *line, box, format.alignment);
    return {rect.x + x, rect.y, 0, rect.height};
}

const TextLayout& Fonts::Layout(std::string_view text, const TextFormat& format, float width) {
    LayoutKey key{text, format, format.wordWrap && width > 0 ? width : 0};
    key.format.alignment = TextAnchor::UpperLeft;
    key.format.clip = false;

    auto found = layouts_->entries.find(key);
    if (found == layouts_->entries.end()) {
        auto entry = std::make_unique<LayoutCache::Entry>();
        entry->text = text;
        entry->layout = LayOutText(*typefaces_, text, format, key.width);
        entry->layout.id = ++layouts_->lastId;
        // The caller's text may be gone by the next call, so the stored key must view the entry's
        // copy.
        key.text = entry->text;
        found = layouts_->entries.emplace(key, std::move(entry)).first;
    }
    found->second->lastUsed = layouts_->frame;
    return found->second->layout;
}

void Fonts::NextFrame() {
    const std::uint64_t frame = ++layouts_->frame;
    if (frame % FramesBetweenSweeps == 0) {
        // An entry last used in frame 29 goes at frame 60, one used in frame 30 only at 90.
        std::erase_if(layouts_->entries,
                      [frame](const auto& entry) { return entry.second->lastUsed + FramesBetweenSweeps < frame; });
        typefaces_->TrimCache();
    }
}

} // namespace zentara::platform
