#include "platform/runtime/Text.h"

#include <gmock/gmock.h>

#include "platform/runtime/Error.h"
#include "platform/runtime/Pattern.h"

using namespace Runtime;
using namespace testing;
using namespace std::string_view_literals;

TEST(Text, SplitsAndJoins) {
    EXPECT_THAT(Text::Split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Text::Split("a&&&&b", "&&", Text::Empty::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(Text::Lines("a\r\nb\rc\n\nd\n"), ElementsAre("a", "b", "c", "", "d"));
    EXPECT_EQ(Text::Replace("#a##", "#", "##"), "##a####");
    EXPECT_EQ(Text::Replace("a", "", "x"), "a");
    EXPECT_EQ(Text::Trim(" \t a b\r\n") + Text::Trim("  "), "a b");
    EXPECT_EQ(Text::Lower("@AZ[É"), "@az[É");
}

TEST(Text, CutsIn16BitUnitsNeverSplitACharacter) {
    const std::string text = "a中😀b";
    EXPECT_EQ(Text::Length16(text), 5);
    EXPECT_EQ(Text::Substring16(text, 0, 3), "a中");
    EXPECT_EQ(Text::Substring16(text, 3), "😀b");
    EXPECT_EQ(Text::Substring16(text, 1, 3), "中😀");
    EXPECT_EQ(Text::Substring16(text, 9), "");
    EXPECT_EQ(Text::Substring16(text, -4, -1), "");
}

TEST(Text, DecodesByTheByteOrderMarkAndSurvivesAnyBytes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\xEF\xBB\xBFhé", "hé"},
        {"\xFF\xFEh\0\x3D\xD8\x00\xDE"sv, "h😀"},
        {"\xFE\xFF\0h\xD8\x3D\0"sv, "h��"},
        {"\xFF\xFE\0\0\x00\xF6\x01\0"sv, "😀"},
        {"\0\0\xFE\xFF\0\0\0h\xFF\0\0\0"sv, "h�"},
        {"\x80x\xC0\xAFy\xED\xA0\x80z\xE4\xB8", "�x��y���z��"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Text::Decode(Text::AsBytes(bytes)), text);
}

TEST(Pattern, FindsGroupsAcrossLines) {
    const auto matches = Pattern("<(.*?)>").FindAll("中<1\n2>/<>");
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(matches[0].offset, 3);
    EXPECT_THAT(matches[0].groups, ElementsAre("<1\n2>", "1\n2"));
    EXPECT_EQ(Pattern("x*").Replace("中b", "\\0"), "\\0中\\0b\\0");
    EXPECT_THROW(Pattern("("), FormatError);
}
