/*
 * Checks how Fonts lays out, measures and styles text, and how it maps between caret positions and
 * points. Most tests compare a layout's lines, letters or plain text with expected strings; the
 * last one rasterises layouts and compares pixels, since a replaced character shows only there.
 */
#include "platform/Fonts.h"
#include "core/Text.h"
#include "platform/TextLayout.h"
#include "platform/TextRaster.h"

#include <gtest/gtest.h>

namespace zentara::platform {
namespace {

constexpr TextFormat Plain{.size = 20};
constexpr TextFormat Wrapped{.size = 20, .wordWrap = true};
constexpr TextFormat Rich{.size = 20, .richText = true};

/// The lines, separated by bars.
std::string LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        lines.emplace_back();
        for (const Letter& letter : layout.LettersOf(line))
            core::AppendCharacter(lines.back(), letter.character);
    }
    return core::Join(lines, "|");
}

TEST(Fonts, WrapsAtBlanksAndHyphensAndInsideLongWords) {
    Fonts fonts;
    const float width = fonts.Measure("ooooo", Plain).x;
    // The width holds five letters. Blanks at a line's end stay on it even beyond the width, a
    // hyphen allows a break after it only inside a word, and long words split by character, not by
    // byte. A final line break opens an empty last line.
    const std::pair<std::string, std::string> cases[] = {
        {"ooooo", "ooooo"},          {"oo oo ooo", "oo oo |ooo"},   {"ooo-ooo", "ooo-|ooo"}, {"ooo -ooo", "ooo |-ooo"},
        {"o\n\no\n", "o\n|\n|o\n|"}, {"ooooo    o", "ooooo    |o"}, {"ööööööö", "ööööö|öö"}, {"", ""},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(fonts.Layout(text, Wrapped, width)), lines);
    // Even without any width a line takes one letter, so wrapping always moves forward.
    EXPECT_EQ(LinesOf(fonts.Layout("ab", Wrapped, 0)), "a|b");
    EXPECT_EQ(LinesOf(fonts.Layout("oo oo ooo", Plain, width)), "oo oo ooo");
    EXPECT_FLOAT_EQ(fonts.MeasureHeight("oo oo ooo", Wrapped, width), 2 * fonts.LineHeight(Plain));
}

TEST(Fonts, ReadsOnlyKnownTagsAndOnlyInRichText) {
    Fonts fonts;
    const std::string tagged = "<size=40><b>Kael</b></size>";
    EXPECT_EQ(fonts.Measure(tagged, Rich), fonts.Measure("Kael", {.size = 40, .bold = true}));
    EXPECT_EQ(fonts.Layout(tagged, Plain, 0).plainText, tagged);

    const TextLayout& nested = fonts.Layout("<b>a<i>b</i></b><size=9>c</size>d", Rich, 0);
    std::string styles;
    for (const Letter& letter : nested.letters)
        styles +=
            std::string(letter.bold ? "b" : "") + (letter.italic ? "i" : "") + (letter.size < 20 ? "s" : "") + ",";
    // One entry per letter: a is bold, b also italic, c small, and d is plain again because each
    // closing tag restores the style before it.
    EXPECT_EQ(styles, "b,bi,s,,");

    for (const std::string text : {"a < b > c", "</b></size>", "<size=x><size=-3><size=>", "<u>", "<b", "<>"})
        EXPECT_EQ(fonts.Layout(text, Rich, 0).plainText, text);
}

TEST(Fonts, EveryCaretPositionIsFoundAgainUnderItsPoint) {
    Fonts fonts;
    const std::string text = "Grüße ★ aus dem Norden\n\nEnde\n";
    constexpr Rect Box{30, 40, 120, 300};
    for (const TextAnchor alignment : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        const TextFormat format{.size = 20, .alignment = alignment, .wordWrap = true};
        // Steps by whole characters, because an index inside a multi-byte one is no caret
        // position. The end of the text is checked below instead.
        for (std::size_t index = 0; index < text.size(); core::NextCharacter(text, index))
            EXPECT_EQ(fonts.IndexAt(text, format, Box, fonts.CaretAt(text, format, Box, index).Centre()), index);
        EXPECT_EQ(fonts.IndexAt(text, format, Box, {-99, -99}), 0u);
        EXPECT_EQ(fonts.IndexAt(text, format, Box, {999, 999}), text.size());
    }
    // Far right of the first line means before its line break, index 2, not after it.
    EXPECT_EQ(fonts.IndexAt("ab\ncd", Plain, Box, {999, 45}), 2u);
    EXPECT_EQ(fonts.CaretAt("", Plain, Box, 0), (Rect{30, 40, 0, fonts.LineHeight(Plain)}));
}

TEST(Fonts, FallsBackForSymbolsAndKnowsWhatItLacks) {
    Fonts fonts;
    for (const char32_t character : std::u32string_view(U"aß„☺♥★♫✓▌▐◆◀↗"))
        EXPECT_TRUE(fonts.HasGlyph(character)) << core::ToUtf8(character);
    EXPECT_FALSE(fonts.HasGlyph(U'漢'));
    // Each broken byte counts as a letter of its own, so malformed text loses nothing.
    EXPECT_EQ(fonts.Layout("a\xFF\xC3", Plain, 0).letters.size(), 3u);
}

TEST(Fonts, WhatNoFontHasShowsAsOneStandIn) {
    Fonts fonts;
    const std::pair<std::string, std::string> cases[] = {
        {"漢", "▢"},
        {"🙂", "☺"},
        {"👍\U0001F3FD", "▢"},
        {"🏴\U000E0067\U000E0062\U000E007F", "▢"},
        {"1\uFE0F\u20E3", "1"},
    };
    for (const TextFormat format : {Plain, TextFormat{.size = 20, .bold = true}}) {
        const auto pixels = [&](const std::string& text) {
            return RasteriseLetters(fonts.GetTypefaces(), fonts.Layout(text, format, 0).letters, 1).pixels;
        };
        for (const auto& [text, shown] : cases)
            EXPECT_TRUE(pixels("a" + text + "b") == pixels("a" + shown + "b")) << text;
    }
}

} // namespace
} // namespace zentara::platform
