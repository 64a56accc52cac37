#include "orvik/net/WebDownloader.h"

#include <fmt/core.h>

#include <filesystem>

#include "support/net/NetTest.h"

namespace Orvik {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Downloads : CoreTest {
    Downloads() {
        for (int i = 0; content.size() < 300'000; ++i) content += std::to_string(i);
        content.resize(300'000);
        web.Serve("/a.zip", content);
    }

    int Download(bool isCont = true) { return Download(web.Url("/a.zip"), isCont); }
    int Download(const std::string& url, bool isCont) {
        downloader.download(url, mFolder.Path(), false);
        return downloader.SyncDownLoad(isCont);
    }
    bool IsComplete() const { return mFolder.Read("a.zip") == content; }
    HttpServer::Reply Part(size_t from, size_t count) const {
        const std::string range = fmt::format("bytes {}-{}/{}", from, from + count - 1, content.size());
        return {content.substr(from, count), 206, {{"Content-Range", range}}};
    }

    std::string content;
    HttpServer web;
    WebDownloader downloader;
};

TEST_F(Downloads, OneThatIsCutAgainAndAgainEndsWithTheRightBytes) {
    int64_t arrived = 0;
    for (const size_t cut : {0, 1, 1024, 102'400, 46'575, 149'999}) {
        web.Answer("/a.zip", {.body = content, .cutAfter = cut});
        EXPECT_EQ(Download(), arrived == 0 ? 200 : 206);
        EXPECT_EQ(downloader.GetErrMsg(), "download interrupted");
        EXPECT_EQ(downloader.GetCurrentLength(), arrived += cut);
    }
    EXPECT_FLOAT_EQ(downloader.Progress(), 0.9999f);

    web.Serve("/a.zip", content);
    EXPECT_EQ(Download(), 0);
    EXPECT_EQ(web.Requests().back().headers["Range"], "bytes=299999-");
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(downloader.Progress(), 1);
    EXPECT_EQ(downloader.Speed(), -1);

    EXPECT_EQ(Download(), 416);
    EXPECT_TRUE(IsComplete());
}

TEST_F(Downloads, NothingStaleStaysWhenItStartsAgain) {
    const std::string stale(400'000, '?');
    mFolder.Write("a.zip", stale);
    EXPECT_EQ(Download(false), 0);
    EXPECT_TRUE(IsComplete());

    mFolder.Write("a.zip", stale);
    web.Answer("/a.zip", {.body = content, .honoursRanges = false});
    EXPECT_EQ(Download(), 0);
    EXPECT_TRUE(IsComplete());

    mFolder.Write("a.zip", stale);
    web.Handle("/a.zip", [&](const HttpServer::Request& request) {
        return request.headers.contains("Range") ? Part(5, content.size() - 5) : HttpServer::Reply{content};
    });
    EXPECT_EQ(Download(), 0);
    EXPECT_TRUE(IsComplete());
}

TEST_F(Downloads, ABodyWithoutALengthIsWholeWhenItEndsCleanly) {
    web.Answer("/a.zip", {.body = content, .cutAfter = 100'000, .isChunked = true});
    EXPECT_EQ(Download(), 200);
    EXPECT_EQ(downloader.GetErrMsg(), "download interrupted");
    web.Answer("/a.zip", {.body = content, .isChunked = true});
    EXPECT_EQ(Download(), 0);
    EXPECT_EQ(web.Requests().back().headers["Range"], "bytes=100000-");
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(downloader.Progress(), 1);

    // A listed size bounds the file, and may be rounded up.
    for (const auto& [listed, code] : {std::pair<int64_t, int>{0, 0}, {300'000, 0}, {400'000, 0}, {299'999, -50}}) {
        downloader.download(web.Url("/a.zip"), mFolder.Path(), false, listed);
        EXPECT_EQ(downloader.SyncDownLoad(false), code) << listed;
        EXPECT_EQ(downloader.GetLength(), code == 0 ? 300'000 : listed) << listed;
    }
}

TEST_F(Downloads, APartThatDoesNotSayWhereItStartsFailsAndTheNextStartGetsTheWhole) {
    const std::string tail = content.substr(1000);
    const HttpServer::Reply unplaced[] = {{tail, 206}, {tail, 206, {{"Content-Range", "bytes one-299999/300000"}}}};
    for (const HttpServer::Reply& reply : unplaced) {
        web.Answer("/a.zip", {.body = content, .cutAfter = 1000});
        EXPECT_EQ(Download(false), 200);
        web.Answer("/a.zip", reply);
        EXPECT_EQ(Download(), 206);
        EXPECT_EQ(downloader.GetErrMsg(), "The server answered with a part without a readable Content-Range");
        EXPECT_EQ(mFolder.Read("a.zip").size(), 0);
        web.Serve("/a.zip", content);
        EXPECT_EQ(Download(), 0);
        EXPECT_TRUE(IsComplete());
    }

    // One that answers a plain request with the whole file gets that request at once.
    web.Answer("/a.zip", {.body = content, .cutAfter = 1000});
    EXPECT_EQ(Download(false), 200);
    web.Handle("/a.zip", [&](const HttpServer::Request& request) {
        return request.headers.contains("Range") ? HttpServer::Reply{tail, 206} : HttpServer::Reply{content};
    });
    EXPECT_EQ(Download(), 0);
    EXPECT_TRUE(IsComplete());
}

TEST_F(Downloads, APartWhoseLengthIsNotThatOfItsRangeFailsAndTheNextStartGetsTheWhole) {
    const std::string tail = content.substr(100'000);
    const struct {
        std::string range;
        std::string error;
    } contradicting[] = {
        // The tail from the cut, said to be the whole file.
        {"bytes 0-299999/300000", "The server answered with 200000 bytes for bytes 0 to 299999"},
        {"bytes 100000-199999/300000", "The server answered with 200000 bytes for bytes 100000 to 199999"},
    };
    for (const auto& [range, error] : contradicting) {
        SCOPED_TRACE(range);
        web.Answer("/a.zip", {.body = content, .cutAfter = 100'000});
        EXPECT_EQ(Download(false), 200);
        web.Answer("/a.zip", {tail, 206, {{"Content-Range", range}}});
        EXPECT_EQ(Download(), 206);
        EXPECT_EQ(downloader.GetErrMsg(), error);
        EXPECT_EQ(mFolder.Read("a.zip").size(), 0);
        web.Serve("/a.zip", content);
        EXPECT_EQ(Download(), 0);
        EXPECT_TRUE(IsComplete());
    }
}

TEST_F(Downloads, ARangeThatStopsShortOfTheEndIsNoSuccess) {
    mFolder.Write("a.zip", content.substr(0, 10));
    web.Answer("/a.zip", Part(10, 90));
    EXPECT_EQ(Download(), 206);
    EXPECT_EQ(mFolder.Read("a.zip"), content.substr(0, 100));
}

TEST_F(Downloads, AFileLongerThanItMayBeFailsAndKeepsNoMore) {
    constexpr int64_t kLargest = 1000;
    const struct {
        const char* what;
        HttpServer::Reply reply;
        std::string partial;
        size_t kept;
    } cases[] = {
        {"that says so", {.body = content}, "", 0},
        {"that never ends", {.body = content, .isEndless = true}, "", kLargest},
        {"whose rest says so", Part(10, content.size() - 10), content.substr(0, 10), 10},
        {"left longer by an earlier attempt", {.body = content, .isEndless = true}, std::string(5000, '?'), kLargest},
    };
    for (const auto& [what, reply, partial, kept] : cases) {
        mFolder.Write("a.zip", partial);
        web.Answer("/a.zip", reply);
        downloader.download(web.Url("/a.zip"), mFolder.Path(), false, kLargest);
        EXPECT_EQ(downloader.SyncDownLoad(true), WebDownloader::kTooLong) << what;
        EXPECT_EQ(downloader.GetErrMsg(), "The file holds more than 1000 bytes") << what;
        EXPECT_EQ(mFolder.Read("a.zip"), content.substr(0, kept)) << what;
    }

    web.Serve("/a.zip", content.substr(0, kLargest));
    mFolder.Write("a.zip", "");
    downloader.download(web.Url("/a.zip"), mFolder.Path(), false, kLargest);
    EXPECT_EQ(downloader.SyncDownLoad(true), 0);
}

TEST_F(Downloads, ResumesBeyondFourGigabytes) {
    std::filesystem::resize_file(mFolder.Write("a.zip", ""), 5'000'000'000);
    web.Answer("/a.zip", {"end", 206, {{"Content-Range", "bytes 5000000000-5000000002/5000000003"}}});
    EXPECT_EQ(Download(), 0);
    EXPECT_EQ(web.Requests().back().headers["Range"], "bytes=5000000000-");
    EXPECT_EQ(downloader.GetLength(), 5'000'000'003);
}

TEST_F(Downloads, AFailedWriteOrFlushIsNeverASuccess) {
    std::filesystem::create_symlink("/dev/full", mFolder / "a.zip");
    EXPECT_EQ(Download(), 200);
    // This one takes every byte, and cannot be flushed.
    std::filesystem::create_symlink("/dev/null", mFolder / "b.zip");
    web.Serve("/b.zip", content);
    EXPECT_EQ(Download(web.Url("/b.zip"), true), -3);
}

TEST_F(Downloads, EachFailureHasItsCode) {
    TcpServer closed;
    closed.Refuse();
    web.Answer("/none", {.status = 204});
    web.Answer("/error", {"an error page", 503});
    const std::pair<std::string, int> cases[] = {
        {"", -10},
        {web.Url("/"), -20},
        {web.Url("/a\\../evil"), -20},
        {"ftp://u:PASS@127.0.0.1/a", -30},
        {fmt::format("http://127.0.0.1:{}/a", closed.Port()), -40},
        {web.Url("/none"), -2},
        {web.Url("/error"), 503},
    };
    for (const auto& [url, code] : cases) {
        EXPECT_EQ(Download(url, true), code) << url;
        EXPECT_THAT(downloader.GetErrMsg(), AllOf(Not(IsEmpty()), Not(HasSubstr("PASS"))));
    }
    EXPECT_EQ(mFolder.Read("error"), "");
}

TEST_F(Downloads, OverFramesItEndsOrGivesUp) {
    downloader.download(web.Url("/a.zip"), mFolder.Path(), false);
    RoutineHandle routine = downloader.BeginDownLoad(*GameMain::Instance(), false);
    ASSERT_TRUE(WaitFor([&] { return downloader.Progress() == 1; }));
    StepUntil([&] { return !routine; });
    EXPECT_EQ(downloader.GetRetCode(), 0);
    EXPECT_TRUE(IsComplete());

    const TcpServer silent;
    downloader.download(fmt::format("http://127.0.0.1:{}/b.zip", silent.Port()), mFolder.Path(), false);
    routine = downloader.BeginDownLoad(*GameMain::Instance(), false);
    StepUntil([&] { return !routine; }, 0.3);
    EXPECT_EQ(downloader.GetRetCode(), 401);
}

}  // namespace
}  // namespace Orvik
