/*
 * Loads the game's real resource folder and checks that its pictures, map tiles and sounds can be
 * found and decoded. The ShippedAssets fixture gathers the pictures into one list, and the first
 * test uses it to look for gaps, duplicates and blank images. Looking a picture up must not decode
 * it, so that test inspects the whole list before it reads any pixels. Captured log text must stay
 * empty, which turns a logged loading problem into a failure. The last two tests build small
 * temporary folders instead, to control exactly which names exist.
 */
#include "assets/Assets.h"

#include "core/Random.h"
#include "core/ResourceFolder.h"
#include "platform/MixerAudio.h"
#include "platform/Resources.h"
#include "protocol/AllianceRules.h"
#include "protocol/Announcement.h"
#include "rules/BoardGenerator.h"
#include "rules/OfficerCatalog.h"
#include "support/core/LogCapture.h"
#include "support/core/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace zentara::assets {
namespace {

using platform::Sound;
using platform::Sprite;
using platform::Texture;
using rules::Player;
using rules::UnitType;

// Lists the values from 0 up to but without end. It takes enums whose last member is a count as
// well as plain integers: Below(3) gives 0, 1, 2. The enum's values must be contiguous from 0, or
// the casts yield values that have no name.
template <class Enum>
std::vector<Enum> Below(Enum end) {
    std::vector<Enum> values;
    for (int value = 0; value < static_cast<int>(end); ++value) {
        values.push_back(static_cast<Enum>(value));
    }
    return values;
}

const std::vector<UnitType> UnitTypes = Below(static_cast<UnitType>(7));

// Members are built in the order of their declaration, so the log is already capturing while the
// resources and assets are set up, and the resources exist before the assets that refer to them.
class ShippedAssets : public testing::Test {
protected:
    /// Every picture the game can ask for, each of which should be a different one.
    std::vector<Sprite> AllPictures() {
        // The Add helpers append to one member list, so a second call on the same fixture would
        // repeat each picture and fail the uniqueness check.
        AddInterface();
        AddPeople();
        AddUnits();
        AddGround();
        AddArena();
        return pictures_;
    }

    support::LogCapture log;
    platform::Resources resources{core::ResourceFolder::Locate()};
    Assets assets{resources};

private:
    // A whole texture becomes a sprite with the default source rectangle, which lets single images
    // and atlas cells share one list.
    void Add(const Texture& texture) { pictures_.push_back({texture.Name(), texture}); }
    void Add(const Sprite& sprite) { pictures_.push_back(sprite); }

    void AddInterface() {
        for (const Picture picture : Below(Picture::Count)) {
            Add(assets.pictures.Get(picture));
        }
        for (const std::string_view id : protocol::ZentaraAnnouncementIconIds::All) {
            Add(assets.pictures.AnnouncementIcon(id));
        }
        for (const int index : Below(protocol::AllianceEmblemCount)) {
            for (const auto faction :
                 {protocol::AllianceFaction::VudeduConfederation, protocol::AllianceFaction::DiduriziVeyra}) {
                Add(assets.pictures.AllianceEmblemTexture(protocol::AllianceEmblemId(faction, index)));
            }
        }
        for (const int index : Below(Pictures::AwardAtlasCells)) {
            Add(assets.pictures.AwardIcon(index));
        }
        Add(assets.pictures.FounderBadge());
    }

    void AddPeople() {
        for (const auto& [faction, count] : {std::pair{"vudedu", 20}, {"didurizi", 20}, {"vanguard", 8}}) {
            for (const int index : Below(count)) {
                // Portrait ids count from 1, so index 0 asks for "vudedu-1" and index 19 for
                // "vudedu-20".
                Add(assets.pictures.CommanderPortrait(fmt::format("{}-{}", faction, index + 1)));
            }
        }
        for (const bool enemy : {false, true}) {
            for (const int index : Below(rules::OfficerCatalog::SelectableOfficersPerFaction)) {
                Add(assets.pictures.StoryPortrait(enemy, index));
                // An officer shows up twice, as a portrait and as the figure on the board. The
                // unit is a mech beforehand, but its texture has to come from the officer applied
                // to it.
                rules::UnitState officer(Player::P1, UnitType::Mech);
                officer.ApplyOfficer(rules::OfficerCatalog::Create(rules::OfficerCatalog::Id(enemy, index)));
                Add(assets.units.TextureFor(officer));
            }
        }
    }

    void AddUnits() {
        for (const Player owner : {Player::P1, Player::P2}) {
            for (const UnitType type : UnitTypes) {
                Add(assets.units.TextureFor(owner, type));
            }
            for (const bool facesRight : {false, true}) {
                Add(assets.arena.WinterMechAtlas(owner, facesRight));
                Add(assets.arena.WinterMech(owner, facesRight));
                Add(assets.arena.WinterSoldier(owner, facesRight));
                for (const int frame : Below(ArenaArt::WinterWalkFrames)) {
                    Add(assets.arena.WinterSoldierWalking(owner, facesRight, frame));
                }
            }
        }
    }

    void AddGround() {
        for (const RoadMask mask : Below(RoadMaskCount)) {
            Add(assets.terrain.GetRoadTileTexture(mask));
            Add(assets.terrain.GetCyberstreetTileTexture(mask));
        }
        for (const StoryTile tile : Below(StoryTile::Count)) {
            Add(assets.terrain.StoryTexture(tile));
        }
        for (const TerrainTileOption& option : assets.terrain.TerrainTileOptions()) {
            // Options may come without a texture, and those have nothing to check. Names with
            // "asterion-" belong to story ground, which the loop above has already added; a second
            // entry would count as a duplicate.
            if (option.Texture && !option.ResourceName.starts_with("asterion-")) {
                Add(option.Texture);
            }
        }
        Add(assets.terrain.TerrainTexture(rules::TerrainType::None));
        Add(assets.terrain.TerrainTexture(rules::TerrainType::Stronghold));
    }

    void AddArena() {
        // The names are picked to lead to different backdrops, with the empty name standing for
        // the default one. Two names that reach the same backdrop would fail as duplicates, so a
        // new name here needs a backdrop of its own.
        for (const std::string_view tile : {"", "cyberstreet", "road", "ice-frozen", "snow1", "swamp", "city-block",
                                            "forest", "hill", "gravel1", "volcano-lava"}) {
            Add(assets.arena.Backdrop(ArenaBackdropName(rules::TerrainType::None, tile)));
        }
        for (const ObstacleType type : Below(static_cast<ObstacleType>(ObstacleTypeCount))) {
            Add(assets.arena.Obstacle(type));
        }
        for (const SupplyPicture supply : Below(SupplyPicture::Count)) {
            Add(assets.arena.Supply(supply));
        }
    }

    std::vector<Sprite> pictures_;
};

// Tells whether a sprite has any variation, by comparing a grid of 16 by 16 samples with the
// colour at its centre. A picture of one colour, or one that is transparent throughout, gives
// false. Detail that falls between the samples goes unnoticed.
bool ShowsSomething(const Sprite& sprite) {
    constexpr int Samples = 16;
    const Rect part = sprite.source;
    const Color first = sprite.texture.Pixels().Sample(part.x + part.width / 2, part.y + part.height / 2);
    for (int sample = 0; sample < Samples * Samples; ++sample) {
        // The half puts the sample in the middle of its grid square: sample 17 is column 1, row 1,
        // and lies 1.5/16 of the way across and down the source rectangle. Staying off the edges
        // keeps neighbouring atlas cells out.
        const float u = part.x + part.width * (static_cast<float>(sample % Samples) + 0.5f) / Samples;
        const float v = part.y + part.height * (static_cast<float>(sample / Samples) + 0.5f) / Samples;
        if (sprite.texture.Pixels().Sample(u, v) != first) {
            return true;
        }
    }
    return false;
}

TEST_F(ShippedAssets, EveryPictureExistsAndDecodesButOnlyOnDemand) {
    const std::vector<Sprite> pictures = AllPictures();
    // Atlas cells share a texture, so a picture is identified by the texture's id together with
    // the corner of its source rectangle.
    std::set<std::tuple<std::uint64_t, float, float>> seen;
    std::string previous;
    for (const Sprite& picture : pictures) {
        // A picture that was not found may have no name to report, so the message names the one
        // before it in the list.
        ASSERT_TRUE(picture.texture) << "missing after " << previous;
        EXPECT_FALSE(picture.texture.HasPixels()) << picture.name;
        // A generated street tile is called "Connected Road" and its mask, so this name reveals
        // that a picture file was replaced by the fallback.
        EXPECT_FALSE(picture.name.starts_with("Connected Road")) << "a street tile is missing";
        EXPECT_TRUE(seen.emplace(picture.texture.Id(), picture.source.x, picture.source.y).second)
            << picture.name << " stands in for another picture";
        previous = picture.name;
    }
    // This needs a loop of its own: reading pixels decodes the texture, and sprites that share it
    // would then fail the HasPixels check above.
    for (const Sprite& picture : pictures) {
        EXPECT_TRUE(ShowsSomething(picture)) << picture.name;
    }
    EXPECT_EQ(log.Text(), "");
}

TEST_F(ShippedAssets, EveryTileOfTheRandomMapsExists) {
    // The fixed seed gives the same maps on each run, so a failure can be repeated.
    core::SeededRandom random(7);
    rules::ZentarisModel model;
    for (const rules::MapBiome biome : Below(static_cast<rules::MapBiome>(6))) {
        NewGame(model, true, rules::MapConfig::RuntimeRandom(15, biome), random);
        for (const rules::GridPos cell : model.Cells()) {
            const std::string& tile = model.TerrainTiles[cell];
            // Empty names need no picture, and cyberstreet cells get theirs from their road
            // connections, not by tile name.
            EXPECT_TRUE(tile.empty() || IsCyberstreetTile(model, cell) ||
                        assets.terrain.TerrainTileTexture(model, cell))
                << tile;
        }
    }
}

TEST_F(ShippedAssets, EverySoundExistsAndDecodes) {
    std::vector<Sound> sounds{assets.sounds.MenuSelect(), assets.sounds.Victory()};
    for (const UnitType type : UnitTypes) {
        sounds.insert(sounds.end(), {assets.sounds.Shot(type), assets.sounds.Explosion(type)});
    }
    for (const GameLanguage language : {GameLanguage::German, GameLanguage::English}) {
        const std::vector<Sound> voices = assets.sounds.CommandVoices(language);
        // Both filters must return fewer clips than the unfiltered list, so a language passes only
        // if it has female and male voices.
        EXPECT_LT(assets.sounds.CommandVoices(language, true).size(), voices.size());
        EXPECT_LT(assets.sounds.CommandVoices(language, false).size(), voices.size());
        sounds.insert(sounds.end(), voices.begin(), voices.end());
    }

    // SDL picks its audio driver when audio is initialised, so the variable has to be set before
    // MixerAudio is built. The dummy driver lets the test run without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::MixerAudio audio;
    audio.PlayMusic(assets.sounds.Music());
    EXPECT_TRUE(audio.IsMusicPlaying());
    for (const Sound& sound : sounds) {
        EXPECT_TRUE(sound);
        // Finding a clip does not prove that it decodes, so each one is played as well, and the
        // log check below catches what is reported on the way.
        audio.PlayOneShot(sound, 0);
    }
    EXPECT_EQ(log.Text(), "");
}

TEST_F(ShippedAssets, PortraitsAreFoundByTheirIds) {
    const Sprite face = assets.pictures.CommanderPortrait("didurizi-17");
    EXPECT_EQ(face.name, "didurizi-commander-11-20");
    // Number 17 is the seventh face on the sheet for 11 to 20. With five columns and two rows that
    // is the second column of the second row, hence 0.2 and 0.5.
    EXPECT_EQ(face.source, (Rect{0.2f, 0.5f, 0.2f, 0.5f}));
    // Covers the numbers just outside both ranges, a sign, a wrong case and a number that is none.
    // Ids are case-sensitive, unlike the voice names below.
    for (const std::string_view id : {"", "vudedu-0", "vudedu-21", "vanguard-9", "vudedu--1", "Vudedu-1", "vudedu-x"}) {
        EXPECT_FALSE(assets.pictures.CommanderPortrait(id).texture) << id;
    }
    EXPECT_EQ(assets.pictures.StoryPortrait(true, 3).name, "enemy-female-concepts");
    EXPECT_EQ(assets.pictures.StoryPortrait(false, 2).name, "commander-male-concepts");
    EXPECT_FALSE(assets.pictures.AwardIcon(-1).texture);
    EXPECT_FALSE(assets.pictures.AwardIcon(Pictures::AwardAtlasCells).texture);
    // An id that spells the path of another picture must not load that picture.
    EXPECT_FALSE(assets.pictures.AllianceEmblemTexture("../UI/delete-account"));
}

TEST_F(ShippedAssets, PixelArtIsEnlargedWithoutSmoothing) {
    using platform::Filter;
    for (const Picture picture : {Picture::PvpPopupButton, Picture::BoardStatIcons, Picture::BoardActionIcons}) {
        EXPECT_EQ(assets.pictures.Get(picture).GetFilter(), Filter::Point) << assets.pictures.Get(picture).Name();
    }
    for (const StoryTile tile : Below(StoryTile::Count)) {
        EXPECT_EQ(assets.terrain.StoryTexture(tile).GetFilter(), Filter::Point) << static_cast<int>(tile);
    }
    EXPECT_EQ(assets.terrain.TerrainTexture(rules::TerrainType::Water).GetFilter(), Filter::Point);
    EXPECT_EQ(assets.pictures.StoryPortrait(true, 4).texture.GetFilter(), Filter::Point);

    EXPECT_EQ(assets.pictures.Get(Picture::SignalFramePopupChrome).GetFilter(), Filter::Bilinear);
    EXPECT_EQ(assets.pictures.Get(Picture::MenuBackdrop).GetFilter(), Filter::Bilinear);
}

TEST(Sounds, VoicesAreSortedByTheirNamesWhateverTheCase) {
    const support::TempFolder folder;
    for (const std::string name : {"DE-male-1", "de-x-Female-1", "EN-male-1", "FR-female-1"}) {
        // Empty files suffice, because listing the clips looks at their names and not at their
        // contents.
        core::ReplaceFile(folder / ("CommandVoices/" + name + ".ogg"), "");
    }
    platform::Resources resources{core::ResourceFolder(folder.Path())};
    // The lambda owns its Sounds, while the resources stay outside and must outlive it. An empty
    // optional asks for both kinds of voice.
    const auto names = [sounds = Sounds(resources)](GameLanguage language, std::optional<bool> female) {
        std::string list;
        for (const Sound& clip : sounds.CommandVoices(language, female)) {
            list += clip.name + ";";
        }
        return list;
    };
    EXPECT_EQ(names(GameLanguage::German, true), "de-x-Female-1;");
    EXPECT_EQ(names(GameLanguage::German, false), "DE-male-1;");
    EXPECT_EQ(names(GameLanguage::German, {}), "DE-male-1;de-x-Female-1;");
    // There is no female English clip, so the request falls back to the language's other voices
    // instead of returning nothing.
    EXPECT_EQ(names(GameLanguage::English, true), "EN-male-1;");
}

TEST(Pictures, ALaterAnnouncementIconOfTheSameNameWins) {
    const support::TempFolder folder;
    core::ReplaceFile(folder / "UI/iconset-server-messages.png", platform::EncodePng(platform::Image(16, 8)));
    core::ReplaceFile(folder / "UI/iconset-server-messages.sprites.json",
                      R"({"Sprites":[{"Name":"bell","X":0,"Y":0,"Width":8,"Height":8},)"
                      R"({"Name":"bell","X":8,"Y":0,"Width":8,"Height":8}]})");
    platform::Resources resources{core::ResourceFolder(folder.Path())};
    const Pictures pictures(resources);
    // The second "bell" starts at pixel 8 of 16, so its source is the right half of the sheet at
    // full height; the first would start at 0.
    EXPECT_EQ(pictures.AnnouncementIcon("bell").source, (Rect{0.5f, 0, 0.5f, 1}));
    EXPECT_FALSE(pictures.AnnouncementIcon("horn").texture);
}

} // namespace
} // namespace zentara::assets
