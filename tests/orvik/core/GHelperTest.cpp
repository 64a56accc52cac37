#include "orvik/core/GHelper.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/core/CoreTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

using Helpers = LoggerTest;

TEST_F(Helpers, TickTimeDropsTheOvershoot) {
    float total = 0.75f;
    EXPECT_FALSE(GHelper::TickTime(total, 1, 0.125f));
    EXPECT_TRUE(GHelper::TickTime(total, 1, 0.5f));
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(GHelper::TickTime(total, 1, 1));
}

TEST_F(Helpers, TakeNamesApart) {
    EXPECT_EQ(GHelper::GetNamePrefix("ui_main_bg"), "ui");
    EXPECT_EQ(GHelper::GetNamePrefix("logo"), "logo");
    EXPECT_EQ(GHelper::InsertFilePrefix("a/b/c.ab", "x_"), "a/b/x_c.ab");
    EXPECT_EQ(GHelper::InsertFilePrefix("c.ab", "x_"), "x_c.ab");
    EXPECT_THAT(GHelper::SplitString("a;;b;", ';'), ElementsAre("a", "b"));
    EXPECT_THAT(GHelper::SplitStringWithCount("a;;b", 2, ';'), ElementsAre("a", ""));
    EXPECT_THAT(GHelper::SplitStringWithCount("a;;b", 4, ';'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(GHelper::SplitStringWithCount("a", -1, ';'), ElementsAre());
}

TEST_F(Helpers, ArithmeticGoesFromLeftToRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"<2+3*4>", "20"}, {"<-5+ 3 >", "-2"},    {"<3*>", "0"},       {"<1+2>/<1+2>", "3/3"},
        {"<x> <>", "0 0"}, {"<1/0>", "Infinity"}, {"<1/4>s", "0.25s"}, {"a < b", "a < b"}};
    for (const auto& [text, result] : cases) EXPECT_EQ(GHelper::ParseTextArithmetic(text), result);
}

TEST_F(Helpers, ScrambleAndHashBytes) {
    Bytes bytes{1, 2, 3};
    GHelper::ByteCrc(bytes, 0x110, 2);
    EXPECT_THAT(bytes, ElementsAre(0x11, 0x12, 3));
    EXPECT_EQ(GHelper::LoadFileByte(mFolder.Write("f", "AB"), 0x20), Text::ToBytes("ab"));
    EXPECT_EQ(GHelper::GetCrcValue(Text::AsBytes("123456789")), 0xCBF43926);
    EXPECT_EQ(GHelper::GetMD5HashFromString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GHelper::GetMD5HashFromFile(mFolder.Write("f", Text::Replace("xxxxxxxx", "x", "1234567890"))),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST_F(Helpers, ClearOnlyTheFilesOfAFolder) {
    mFolder.Write("d/file", "");
    mFolder.Write("d/sub/kept", "");
    GHelper::ClearDirectory(mFolder / "d");
    EXPECT_THAT(Files::ListTree(mFolder / "d"), ElementsAre("sub/kept"));
    GHelper::ClearDirectory(mFolder / "missing");
    ExpectError("missing");
    EXPECT_FALSE(GHelper::CheckDirectoryExist(mFolder / "d/sub/kept/below", true));
    ExpectError("below");
}

TEST_F(Helpers, SetTheLayerOfActiveObjectsOnly) {
    SceneObject& root = Spawn(R"({"children": [{"name": "on"}, {"name": "off", "active": false}]})");
    GHelper::BatchSetLayer(&root, 5);
    EXPECT_EQ(root.transform().Find("on")->sceneObject().Layer(), 5);
    EXPECT_EQ(root.transform().Find("off")->sceneObject().Layer(), 0);
}

}  // namespace
}  // namespace Orvik
