/*
 * Turns records into JSON text and back, using the member lists given to ZENTARA_RECORD. The tests
 * fix the exact text written, the defaults kept on reading, and the inputs that must raise
 * JsonError.
 */
#include "core/Json.h"

#include <gtest/gtest.h>
#include <vector>

namespace zentara::core {
namespace {

// Goes into JSON as its underlying number, so a value without an enumerator, such as 9, survives
// the round trip.
enum class Side : std::int32_t { Left, Right };

struct Cargo {
    int Weight = 5;
};
ZENTARA_RECORD(Cargo, Weight)

struct Ship {
    std::string Name = "unnamed";
    Side Owner = Side::Left;
    float Hp = 1;
    std::int64_t Sequence = 0;
    std::optional<Cargo> Hold;
    std::vector<Ship> Escorts;
};
ZENTARA_RECORD(Ship, Name, Owner, Hp, Sequence, Hold, Escorts)

TEST(Json, WritesMembersInOrderAndReadsThemBackExactly) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through double would
    // change it.
    const Ship ship{"ä\"\n\x01", Side{9}, 0.1f, 9007199254740993};
    const std::string text =
        R"({"Name":"ä\"\n\u0001","Owner":9,"Hp":0.1,"Sequence":9007199254740993,"Hold":null,"Escorts":[]})";
    EXPECT_EQ(ToJson(ship), text);
    EXPECT_EQ(ToJson(FromJson<Ship>(text)), text);
    EXPECT_EQ(ToJson(std::vector{Cargo{}}, JsonStyle::Indented), "[\n  {\n    \"Weight\": 5\n  }\n]");
    EXPECT_EQ(JsonObject().With("page", 2).With("name", "x").Text(), R"({"page":2,"name":"x"})");
}

TEST(Json, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The empty object still creates a Cargo, with its default weight of 5, while null leaves Hp
    // at 1.
    const auto ship = FromJson<Ship>(R"({"Hold":{},"Hp":null,"Colour":[1]})");
    EXPECT_EQ(ship.Name, "unnamed");
    EXPECT_EQ(ship.Hp, 1);
    EXPECT_EQ(ship.Hold.value().Weight, 5);
}

TEST(Json, BadTextIsAReadingError) {
    // Ten thousand open levels have to end in an error instead of exhausting the stack.
    std::string deep;
    for (int level = 0; level < 10000; ++level)
        deep += R"({"Escorts":[)";
    const std::string texts[] = {"",
                                 "{",
                                 "[]",
                                 R"({"Name":3})",
                                 R"({"Hp":1e39})",
                                 R"({"Hp":1e999})",
                                 R"({"Owner":2147483648})",
                                 R"({"Sequence":1.5})",
                                 R"({"Sequence":1e300})",
                                 "{\"Name\":\"\xC3\"}",
                                 deep};
    // Some numbers are just too big for their member: 1e39 exceeds a float, and 2147483648 is one
    // above the largest 32-bit integer.
    for (const std::string& text : texts)
        EXPECT_THROW(FromJson<Ship>(text), JsonError) << text.substr(0, 40);
}

TEST(Json, WhatIsWrittenCanAlwaysBeRead) {
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xC3"))), "a\uFFFD");
    EXPECT_EQ(FromJson<float>(ToJson(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
    // JSON has no notation for infinity, so writing it fails.
    EXPECT_THROW(ToJson(std::numeric_limits<float>::infinity()), JsonError);
}

} // namespace
} // namespace zentara::core
