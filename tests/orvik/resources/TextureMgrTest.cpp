/*
 * Follows textures from bundles, files and a local web server into one cache, and checks what is
 * kept, stored on disk or refused. A web image is looked for in the cache, then in home/Textures,
 * and then requested; what arrives is decoded and written to its file before the callbacks hear of
 * it. A failure reaches the callback as null, which Note records as width 0, and its cause goes to
 * the error log.
 */
#include <sys/stat.h>

#include "orvik/core/GameTimeMgr.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/resources/ResourcesTest.h"
#include "support/runtime/HttpServer.h"

namespace Orvik {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Textures : public ResourcesTest {
protected:
    // Notes the width of what it gets; 0 for null.
    DelegateTextureLoaded Note() {
        return [this](Texture* texture) { mWidths.push_back(texture ? texture->Width() : 0); };
    }
    void Ask(const std::string& path) { mTextures.LoadTextureFromCacheOrDownload(mServer.Url(path), Note()); }
    void AwaitAnswers(size_t count) {
        StepUntil([&] { return mWidths.size() >= count; }, 0);
    }
    Names Stored() const { return Files::ListFiles(mFolder / "home/Textures"); }

    TextureMgr& mTextures = TextureMgr::GetInstance();
    Testing::HttpServer mServer;
    std::vector<int> mWidths;
};

TEST_F(Textures, TheSweepForgetsWhatNobodyRetainsEvenWhileTheGameStandsStill) {
    AddTexture("tex_held");
    AddTexture("tex_loose", 8);
    mTextures.LoadTexture("tex_held");
    // Nothing is retained yet, so this release must not take the count below 0. From -1 the next
    // retain would bring it back to 0 only, and the sweep would forget the texture.
    mTextures.ReleaseTexture("tex_held");
    mTextures.RetainTexture("tex_held");
    mTextures.LoadTextureAsync("tex_loose", Note());
    GameTimeMgr::GetInstance().SetTimeScale(0);

    StepSeconds(29);
    // Being asked for again at 29 seconds does not spare the texture: at 31 it is gone, as its
    // count is still 0.
    mTextures.LoadTextureAsync("tex_loose", Note());
    EXPECT_THAT(mWidths, ElementsAre(8, 8));
    EXPECT_EQ(mTextures.ToString(), "TextureMgr  count:2 \n\t tex_held  | ref -> 1\n\t tex_loose  | ref -> 0\n");
    StepSeconds(2);
    EXPECT_EQ(mTextures.ToString(), "TextureMgr  count:1 \n\t tex_held  | ref -> 1\n");
}

TEST_F(Textures, AWebImageIsFetchedOnceAndThenReadFromItsFileAsALocalOne) {
    mServer.Serve("/a.b.png", Png(5, 5));
    Ask("/a.b.png");
    mTextures.LoadTextureFromCacheOrDownload(mServer.Url("/a.b.png"), [](Texture*) { throw Error("careless"); });
    Ask("/a.b.png");
    // Three requests share one download, and the callback that throws notes nothing, so two
    // answers are the full number.
    AwaitAnswers(2);
    ExpectError("careless");

    EXPECT_EQ(mTextures.ToString(), "TextureMgr  count:1 \n\t a.b  | ref -> 0\n");
    mTextures.Clear();
    Ask("/a.b.png");
    Ask("/a.b.png");
    EXPECT_THAT(mWidths, ElementsAre(5, 5, 5, 5));
    // The file a.b is read as a local image, which drops what follows the last dot from its name,
    // so the cache entry is now called a.
    EXPECT_EQ(mTextures.ToString(), "TextureMgr  count:1 \n\t a  | ref -> 0\n");
    EXPECT_EQ(mFolder.Read("home/Textures/a.b"), Png(5, 5));
    EXPECT_EQ(mServer.Requests().size(), 1U);
}

TEST_F(Textures, TheLogShowsAnImagesAddressWithoutItsPassword) {
    mServer.Serve("/a.png", Png(5, 5));
    Debugger::Active = true;
    mTextures.LoadTextureFromCacheOrDownload(Text::Replace(mServer.Url("/a.png"), "http://", "http://u:PASS@"), Note());
    AwaitAnswers(1);
    EXPECT_THAT(mWidths, ElementsAre(5));
    EXPECT_THAT(Debugger::GetTagMessage("LOG"),
                AllOf(HasSubstr("Download Texture: " + mServer.Url("/a.png")), Not(HasSubstr("PASS"))));
}

TEST_F(Textures, AWebImageThatFailsIsLoggedByItsNameWithoutTheQuery) {
    mServer.Serve("/bad", "<html>");
    mServer.Serve("/good", Png(5, 5));
    mServer.Serve("/blocked", Png(5, 5));
    // Stored as it came by an earlier version, which did not decode it first.
    mFolder.Write("home/Textures/old?token=SECRET", "<html>");
    // A folder at the path of the draft makes the write fail, so an image that arrives intact is
    // still answered with null.
    Files::CreateFolder(mFolder / "home/Textures/blocked?token=SECRET.draft~");
    for (const char* path : {"/bad?token=SECRET", "/old?token=SECRET", "/blocked?token=SECRET", "/good?token=SECRET"}) {
        Ask(path);
    }
    AwaitAnswers(4);
    EXPECT_THAT(mWidths, testing::UnorderedElementsAre(0, 0, 0, 5));
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::IsSupersetOf({HasSubstr("Texture[bad]: Not a PNG or JPEG picture"),
                                               HasSubstr("Texture[old]: Not a PNG or JPEG picture"),
                                               HasSubstr("Textures/blocked?….draft~")}));
    EXPECT_THAT(errors, testing::Each(Not(HasSubstr("SECRET"))));
    // It is cached under its name as it came.
    EXPECT_EQ(mTextures.ToString(), "TextureMgr  count:1 \n\t good?token=SECRET  | ref -> 0\n");
}

TEST_F(Textures, WhatFailsToArriveDecodeOrBeWrittenLeavesNothingBehind) {
    mServer.Serve("/page.png", "<html>");
    mServer.Serve("/cut.png", Png(5, 5).substr(0, 40));
    mServer.Serve("/fine.png", Png(5, 5));
    // The hook throws when a file changes, which stands in for a full disk. It does not belong to
    // the fixture, so the test has to remove it again.
    Files::WatchChanges([](const std::string&) { throw IoError("disk full"); });
    for (const char* path : {"/page.png", "/cut.png", "/missing.png", "/fine.png"}) Ask(path);
    AwaitAnswers(4);
    Files::WatchChanges(nullptr);

    for (const char* error : {"Texture[page]", "Texture[cut]", "ILoadTextureFormWeb Error:", "disk full"})
        ExpectError(error);
    EXPECT_THAT(mWidths, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_EQ(mTextures.ToString(), "TextureMgr  count:0 \n");
}

// An address without a scheme is read as a file, and one that comes from another player may name a device or a pipe.
TEST_F(Textures, AnImageAddressThatNamesNoFileIsRefusedAtOnce) {
    // Opening a pipe that nobody writes to would block, and /dev/zero never comes to an end, so
    // both must be turned away before they are read.
    const std::string pipe = mFolder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& address : {std::string("/dev/zero"), pipe}) {
        mTextures.LoadTextureFromCacheOrDownload(address, Note());
    }
    AwaitAnswers(2);
    ExpectError("\"/dev/zero\": not a file");
    ExpectError("pipe\": not a file");
    EXPECT_THAT(mWidths, ElementsAre(0, 0));
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(Textures, ACallbackThatAsksAgainAfterAFailureIsAnswered) {
    mTextures.LoadTextureFromCacheOrDownload(mServer.Url("/late.png"), [&](Texture*) {
        mServer.Serve("/late.png", Png(6, 6));
        // The manager must be done with the failed request by now, or this one would join it and
        // never be answered.
        Ask("/late.png");
    });
    AwaitAnswers(1);
    ExpectError("ILoadTextureFormWeb Error:");
    EXPECT_THAT(mWidths, ElementsAre(6));
}

TEST_F(Textures, AMappedKeyIsServedLocallyAndNoKeyLeavesTheFolder) {
    AddTexture("tex_face", 7);
    mFolder.Write("home/Textures/saved", Png(9, 9));
    mFolder.Write("home/secret", Png(3, 3));
    for (const char* local : {"tex_face", "saved", "nowhere", "../secret"}) {
        // Each round replaces the local name for face: 7 comes from a bundle, 9 from
        // home/Textures. nowhere gives 0 without falling back to the web, and ../secret gives 0
        // although home/secret exists.
        mTextures.AddMapWebToLocal("face", local);
        Ask("/face.png");
    }
    // Without its extension the name ...png becomes .., and the name taken from / is empty;
    // neither may serve as a file name.
    Ask("/...png");
    Ask("/");
    EXPECT_THAT(mWidths, ElementsAre(7, 9, 0, 0, 0));
    EXPECT_THAT(mServer.Requests(), IsEmpty());
    ExpectError("Load Failed");
    ExpectError("..");
}

TEST_F(Textures, ALocalFileIsDecodedAnewButCachedOnlyOnce) {
    const Ref<Texture> first = mTextures.LoadLocalTexture(mFolder.Write("shot.png", Png(2, 2)));
    // The new content is decoded and returned, but the cache keeps the first texture under the
    // name shot.
    EXPECT_EQ(mTextures.LoadLocalTexture(mFolder.Write("shot.png", Png(3, 3)))->Width(), 3);
    EXPECT_EQ(mTextures.LoadTexture("shot").Get(), first.Get());
    EXPECT_FALSE(mTextures.LoadLocalTexture(mFolder / "none.png"));

    const std::string drawn = Png(4, 4);
    const Ref<Texture> made = mTextures.serializeImageFormBytes(Bytes(drawn.begin(), drawn.end()), "drawn");
    EXPECT_EQ(mTextures.LoadTexture("drawn").Get(), made.Get());
}

}  // namespace
}  // namespace Orvik
