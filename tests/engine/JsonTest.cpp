/*
 * Checks that parsed JSON can be walked by name and index, that absent or mistyped parts give
 * neutral values, and that a parse error is logged with its byte position. Each test keeps the
 * document in a variable while it reads values from it.
 */
#include "engine/Json.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JsonDocument;
using engine::JsonValue;

TEST(JsonTest, WalksATreeByMemberNameAndIndex) {
    auto doc = JsonDocument::parse(
        R"({"b": {"name": "さつまいも", "point": 12, "rare": true, "tags": ["x", null]}, "a": 1})",
        "tree");
    ASSERT_TRUE(doc);
    const JsonValue root = doc->root();
    ASSERT_TRUE(root.isObject());
    ASSERT_EQ(root.memberCount(), 2u);
    // Members in file order, not sorted.
    EXPECT_EQ(root.member(0).name, "b");
    EXPECT_EQ(root.member(1).name, "a");

    const JsonValue food = root.find("b");
    EXPECT_EQ(food.find("name").asString(), "さつまいも");
    EXPECT_EQ(food.find("point").asNumber(), 12.0);
    EXPECT_TRUE(food.find("rare").asBool());
    const JsonValue tags = food.find("tags");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags.at(0).asString(), "x");
    EXPECT_TRUE(tags.at(1).isNull());
}

TEST(JsonTest, MissingPartsAndWrongTypesAnswerNothing) {
    auto doc = JsonDocument::parse(R"({"n": 3, "s": "3", "list": [1]})", "gaps");
    ASSERT_TRUE(doc);
    const JsonValue root = doc->root();
    // A chain through absent members ends in nothing instead of failing half-way.
    const JsonValue absent = root.find("none").find("deeper").at(4);
    EXPECT_FALSE(absent.isValid());
    EXPECT_EQ(absent.type(), JsonValue::Type::None);
    // Types are not converted: the string "3" read as a number gives 0, not 3.
    EXPECT_EQ(root.find("s").asNumber(), 0.0);
    EXPECT_EQ(root.find("n").asString(), "");
    EXPECT_FALSE(root.find("n").asBool());
    EXPECT_EQ(root.find("list").memberCount(), 0u);
    // The list has one element, so index 1 is the first past its end.
    EXPECT_FALSE(root.find("list").at(1).isValid());
    EXPECT_TRUE(root.member(3).name.empty());
    EXPECT_FALSE(root.member(3).value.isValid());
}

TEST(JsonTest, ErrorOffsetCountsTheByteOrderMark) {
    engine::LogCapture log;
    // The bytes are EF BB BF, "{" and "x". The logged position counts from zero, so the "x" is at
    // 4; leaving out the mark would give 1.
    EXPECT_FALSE(JsonDocument::parse("\xEF\xBB\xBF{x", "marked.json"));
    // The fault is the fifth byte of the file: three of mark, then "{".
    EXPECT_TRUE(log.contains("JSONが読めない marked.json (4 バイト目)")) << log.lines().front();
}

} // namespace
