/*
 * Feeds JSON texts to a JsonSplit and checks the name, value and type fields it hands back, and
 * which inputs it refuses. openJsonText adds an accepted text to the object's list of documents;
 * getJsonData then looks up a top-level key across that list and turns the members of the object
 * under it into fields. The tests use a new JsonSplit per case, so no documents carry over.
 */
#include "lib/tool/JsonSplit.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using lib::tool::JsonSplit;

// Owns the JsonSplit through a RefPtr, so it lives as long as the local variable and no test has
// to release it.
struct Split {
    engine::RefPtr<JsonSplit> split{JsonSplit::create()};
    JsonSplit* operator->() const { return split.get(); }
};

struct TypeCase {
    const char* json;
    const char* value;
    int type;
};

// Names the case in test lists by its value text.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.json;
}

class JsonSplitTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(JsonSplitTypeTest, ConvertsEachValueByItsJsonType) {
    Split split;
    std::string text = std::string(R"({"food": {"point": )") + GetParam().json + "}}";
    ASSERT_TRUE(split->openJsonText(text, "case"));
    auto fields = split->getJsonData("food");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].name, "point");
    EXPECT_EQ(fields[0].value, GetParam().value);
    EXPECT_EQ(fields[0].type, GetParam().type);
}

// Numbers come back as text with six significant digits, so 12.0 turns into 12 and 1234567 into
// 1.23457e+06. The string "12" has the same value text as the number 12, and only the type tells
// them apart.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonSplitTypeTest,
    ::testing::Values(TypeCase{"12", "12", JsonSplit::JSON_TYPE_NUMBER},
                      TypeCase{"12.0", "12", JsonSplit::JSON_TYPE_NUMBER},
                      TypeCase{"-0.5", "-0.5", JsonSplit::JSON_TYPE_NUMBER},
                      TypeCase{"1234567", "1.23457e+06", JsonSplit::JSON_TYPE_NUMBER},
                      TypeCase{R"("12")", "12", JsonSplit::JSON_TYPE_STRING},
                      TypeCase{R"("さつまいも")", "さつまいも", JsonSplit::JSON_TYPE_STRING},
                      TypeCase{"true", "TRUE", JsonSplit::JSON_TYPE_BOOL},
                      TypeCase{"false", "FALSE", JsonSplit::JSON_TYPE_BOOL},
                      TypeCase{"null", "None", JsonSplit::JSON_TYPE_OTHER},
                      TypeCase{"[1, 2]", "None", JsonSplit::JSON_TYPE_OTHER},
                      TypeCase{R"({"a": 1})", "None", JsonSplit::JSON_TYPE_OTHER}));

TEST(JsonSplitTest, GivesFieldsInFileOrderFromTheFirstDocumentWithTheKey) {
    Split split;
    ASSERT_TRUE(split->openJsonText(R"({"other": {"x": 1}})", "first"));
    ASSERT_TRUE(split->openJsonText(R"({"food": {"b": "2", "a": "1", "c": "3"}})", "second"));
    ASSERT_TRUE(split->openJsonText(R"({"food": {"z": "later"}})", "third"));
    // The first document has no food and is passed over; the second answers with b, a, c as
    // written, and the third's z is not merged in.
    auto fields = split->getJsonData("food");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].name, "b");
    EXPECT_EQ(fields[1].name, "a");
    EXPECT_EQ(fields[2].name, "c");
    EXPECT_TRUE(split->getJsonData("absent").empty());
}

TEST(JsonSplitTest, WithoutDocumentsLogsAndRepeatsTheLastAnswer) {
    Split split;
    ASSERT_TRUE(split->openJsonText(R"({"food": {"point": 3}})", "doc"));
    ASSERT_EQ(split->getJsonData("food").size(), 1u);
    split->deleteJsonFile();
    EXPECT_EQ(split->getDocumentCount(), 0u);

    engine::LogCapture log;
    // The key makes no difference here: the field from the earlier food query comes back, so a
    // caller cannot take an empty result as the sign that nothing is loaded.
    auto fields = split->getJsonData("anything");
    EXPECT_TRUE(log.contains("JSONファイルがないよ。"));
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].value, "3");
}

TEST(JsonSplitTest, AcceptsAByteOrderMark) {
    Split split;
    EXPECT_TRUE(split->openJsonText("\xEF\xBB\xBF{\"food\": {\"point\": 1}}", "bom"));
    EXPECT_EQ(split->getJsonData("food").size(), 1u);
}

TEST(JsonSplitTest, KeepsNamesAndValuesWithEmbeddedNulls) {
    Split split;
    ASSERT_TRUE(split->openJsonText(R"({"food": {"name": "a\u0000b"}})", "nul"));
    auto fields = split->getJsonData("food");
    ASSERT_EQ(fields.size(), 1u);
    // The raw string above hands the parser the six-character escape, not a NUL byte. The length
    // of 3 is needed because a std::string built from the bare literal would stop after the a.
    EXPECT_EQ(fields[0].value, std::string("a\0b", 3));
}

struct BadCase {
    const char* label;
    std::string text;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.label;
}

class JsonSplitBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonSplitBadInputTest, LogsTheSourceAndKeepsNothing) {
    Split split;
    engine::LogCapture log;
    EXPECT_FALSE(split->openJsonText(GetParam().text, "broken.json"));
    EXPECT_EQ(split->getDocumentCount(), 0u);
    EXPECT_TRUE(log.contains("broken.json")) << GetParam().label;
}

std::string deepNesting(int depth) {
    return R"({"food": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// The NUL case passes its length, 9, because the literal alone would end at the NUL and test a
// truncated text instead. In the UTF-8 case, C3 opens a two-byte sequence that 28 cannot complete.
INSTANTIATE_TEST_SUITE_P(
    Inputs, JsonSplitBadInputTest,
    ::testing::Values(BadCase{"empty", ""}, BadCase{"blank", "  \n"},
                      BadCase{"truncated", R"({"food": {"point": 1)"},
                      BadCase{"unquoted", R"({food: 1})"},
                      BadCase{"trailing garbage", R"({"food": {}} x)"},
                      BadCase{"top-level array", R"([{"food": {}}])"},
                      BadCase{"invalid UTF-8", "{\"food\": {\"name\": \"\xC3\x28\"}}"},
                      BadCase{"lone surrogate", R"({"food": {"name": "\ud800"}})"},
                      BadCase{"NUL inside", std::string("{\"a\": 1\0}", 9)},
                      BadCase{"unclosed deep nesting", R"({"food": )" + std::string(200000, '[')}));

TEST(JsonSplitTest, ParsesDeepNestingWithoutRecursion) {
    // Deep enough to overflow the stack of a recursive parser.
    Split split;
    ASSERT_TRUE(split->openJsonText(deepNesting(200000), "deep"));
    // Here food holds an array rather than an object, so there are no named members to return.
    auto fields = split->getJsonData("food");
    EXPECT_TRUE(fields.empty());
}

TEST(JsonSplitTest, MissingFileAddsNothing) {
    Split split;
    EXPECT_FALSE(split->openJsonFile("no_such_catalogue.json"));
    EXPECT_FALSE(split->openJsonFile("../etc/passwd"));
    EXPECT_EQ(split->getDocumentCount(), 0u);
}

} // namespace
