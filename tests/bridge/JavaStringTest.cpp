/*
 * Checks the conversion between UTF-8 and UTF-16 used for texts that cross to Java. A table of
 * pairs covers one direction, including malformed bytes, and a round trip plus lone surrogates
 * covers the other.
 */
#include "bridge/JavaString.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Conversion {
    std::string utf8;
    std::u16string utf16;
};

// Prints the length instead of the text, because several inputs are not valid UTF-8 and would
// garble the test output.
void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.utf8.size() << " UTF-8 bytes";
}

class Utf8ToUtf16 : public ::testing::TestWithParam<Conversion> {};

TEST_P(Utf8ToUtf16, ConvertsAndMarksEachMalformedSequence) {
    EXPECT_EQ(bridge::utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// A cut-off but valid start counts as one error, so E3 81 gives one U+FFFD. Bytes that cannot
// begin or continue a sequence are marked one by one, so C0 AF gives two.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ToUtf16,
    ::testing::Values(Conversion{"", u""}, Conversion{"GameScene(Android)", u"GameScene(Android)"},
                      Conversion{"フィーバータイム中!!!", u"フィーバータイム中!!!"},
                      // Four-byte characters become surrogate pairs.
                      Conversion{"\xF0\x9F\x90\xB9", u"\xD83D\xDC39"},
                      Conversion{"\xF0\xA0\xAE\xB7", u"\xD842\xDFB7"},
                      Conversion{"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
                      // A NUL byte is a character like any other (NewStringUTF would stop there
                      // or mangle it).
                      Conversion{std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                      // Malformed: stray continuation, overlong, surrogate, above U+10FFFF,
                      // cut short, invalid lead.
                      Conversion{"\x80", u"\xFFFD"}, Conversion{"\xC0\xAF", u"\xFFFD\xFFFD"},
                      Conversion{"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
                      Conversion{"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
                      Conversion{"\xE3\x81", u"\xFFFD"}, Conversion{"\xE3\x81x", u"\xFFFDx"},
                      Conversion{"\xFF", u"\xFFFD"}));

TEST(Utf16ToUtf8, RoundTripsAndReplacesLoneSurrogates) {
    const std::string text = "ハム\xF0\x9F\x90\xB9を\xF0\xA0\xAE\xB7個";
    EXPECT_EQ(bridge::utf16ToUtf8(bridge::utf8ToUtf16(text)), text);
    // EF BF BD is U+FFFD in UTF-8. Half a pair becomes one mark, and the character after it
    // survives.
    EXPECT_EQ(bridge::utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD");
    EXPECT_EQ(bridge::utf16ToUtf8(u"\xDC39x"), "\xEF\xBF\xBDx");
}

} // namespace
