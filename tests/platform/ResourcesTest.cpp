/*
 * Checks decoding, encoding and sampling of images in memory, then the loading of pictures,
 * sprites and sounds by name from a temporary folder. Loading a picture reads its size, and its
 * pixels are decoded when first asked for, so damage can show at either step.
 */
#include "platform/Resources.h"
#include "core/ResourceFolder.h"
#include "support/core/LogCapture.h"
#include "support/core/TempFolder.h"

#include <gtest/gtest.h>

namespace zentara::platform {
namespace {

Image Sample() {
    Image image(16, 8, {200, 40, 90, 255});
    // One odd, half transparent pixel shows whether alpha and orientation survive.
    image.At(15, 0) = {1, 2, 3, 77};
    return image;
}

TEST(Image, SurvivesPngExactlyAndJpegNearly) {
    EXPECT_TRUE(DecodeImage(EncodePng(Sample())) == Sample());

    const std::optional<Image> jpeg = DecodeImage(EncodeJpeg(Sample(), 95));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Size(), Sample().Size());
    // Looks at the corner farthest from the odd pixel, where JPEG loses little. JPEG has no alpha,
    // so 255 comes back.
    EXPECT_NEAR(jpeg->At(0, 7).r, 200, 6);
    EXPECT_EQ(jpeg->At(0, 7).a, 255);
}

TEST(Image, RefusesWhatIsTooLargeCutOffOrNoPicture) {
    const std::string png = EncodePng(Sample());
    const std::string jpeg = EncodeJpeg(Sample(), 90);
    // The limit of 15 is one less than the picture's width of 16.
    EXPECT_FALSE(DecodeImage(png, 15));
    EXPECT_FALSE(DecodeImage(jpeg, 15));
    EXPECT_FALSE(DecodeImage("GIF89a, and so on and so forth"));
    // For the PNG, 23 bytes end one short of the complete height, while 45 include the whole
    // header but not the whole picture.
    for (const std::size_t length : {0, 3, 12, 23, 45}) {
        EXPECT_FALSE(DecodeImage(png.substr(0, length)));
        EXPECT_FALSE(DecodeImage(jpeg.substr(0, length)));
    }
}

TEST(Image, SamplesBetweenPixelCentresAndClampsAtTheEdges) {
    Image image(2, 1, {0, 0, 0, 255});
    image.At(1, 0).r = 255;
    EXPECT_FLOAT_EQ(image.Sample(-3, 9).r, 0);
    // 0.375 of two pixels is 0.75, a quarter of the way from the first centre at 0.5 to the second
    // at 1.5.
    EXPECT_FLOAT_EQ(image.Sample(0.375f, 0.5f).r, 0.25f);
    EXPECT_FLOAT_EQ(image.Sample(1, 0).r, 1);
}

class ResourcesTest : public testing::Test {
protected:
    support::TempFolder folder;
    support::LogCapture log;
    Resources resources{core::ResourceFolder(folder.Path())};
};

TEST_F(ResourcesTest, PicturesKnowTheirSizeBeforeTheyAreDecoded) {
    // A JPEG comment segment whose length, 0x2002, includes its own two bytes. Inserted after the
    // start marker, it pushes the size more than 8 KB into the file, so the reader has to skip
    // segments to find it.
    const std::string longComment = "\xFF\xFE\x20\x02" + std::string(0x2000, 'c');
    core::ReplaceFile(folder / "Terrain/plain.jpg", EncodeJpeg(Sample(), 90).insert(2, longComment));
    core::ReplaceFile(folder / "Terrain/hill.png", EncodePng(Sample()));

    const std::vector<Texture> textures = resources.LoadTextures("Terrain", Filter::Point);
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[1].Name(), "plain");
    EXPECT_EQ(textures[1].Aspect(), 2);
    EXPECT_FALSE(textures[0].HasPixels());
    // Decoding through a second load also fills textures[0], as both share their pixels. The check
    // that it has none must come before.
    EXPECT_TRUE(resources.LoadTexture("Terrain/hill").Pixels() == Sample());
    EXPECT_TRUE(textures[0].HasPixels());
}

TEST_F(ResourcesTest, WhatIsMissingIsNoneAndWhatIsDamagedIsLogged) {
    EXPECT_FALSE(resources.LoadTexture("absent"));
    EXPECT_FALSE(resources.LoadSound("absent"));
    EXPECT_TRUE(resources.LoadTextures("absent").empty());
    EXPECT_TRUE(resources.LoadSprites("absent").empty());
    EXPECT_EQ(log.Text(), "");

    core::ReplaceFile(folder / "text.png", "no picture");
    // 40 bytes hold the PNG's header, so loading succeeds with the right size. Decoding then
    // fails, giving a blank 16 by 8 image and the log entry.
    core::ReplaceFile(folder / "cut.png", EncodePng(Sample()).substr(0, 40));
    EXPECT_FALSE(resources.LoadTexture("text"));
    EXPECT_TRUE(resources.LoadTexture("cut").Pixels() == Image(16, 8));
    EXPECT_TRUE(log.Contains("text.png") && log.Contains("cut.png"));
}

TEST_F(ResourcesTest, FindsSpritesAndSoundsByName) {
    core::ReplaceFile(folder / "UI/icons.png", EncodePng(Sample()));
    core::ReplaceFile(folder / "UI/icons.sprites.json",
                      R"({"Sprites":[{"Name":"bell","X":4,"Y":2,"Width":8,"Height":6}]})");
    const std::vector<Sprite> sprites = resources.LoadSprites("UI/icons");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].name, "bell");
    // Fractions of the 16 by 8 sheet, with y counted from the top: 4/16, 2/8, 8/16, 6/8.
    EXPECT_EQ(sprites[0].source, (Rect{0.25f, 0.25f, 0.5f, 0.75f}));

    // Empty files do, since listing sounds does not decode them. The result is sorted by name and
    // leaves out the text file.
    for (const char* file : {"Voices/EN-go.ogg", "Voices/DE-los.wav", "Voices/notes.txt"})
        core::ReplaceFile(folder / file, "");
    const std::vector<Sound> sounds = resources.LoadSounds("Voices");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].name, "DE-los");
}

} // namespace
} // namespace zentara::platform
