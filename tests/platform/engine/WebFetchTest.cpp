/*
 * Fetches from a local server and from files, one after another, and checks that text and error
 * are never both filled.
 */
#include "platform/engine/WebFetch.h"

#include <gmock/gmock.h>

#include "support/runtime/HttpServer.h"
#include "support/runtime/TempFolder.h"
#include "support/runtime/WaitFor.h"

using namespace testing;
using namespace Testing;

TEST(WebFetch, GivesTheContentOrAnErrorButNeverBoth) {
    const TempFolder folder;
    HttpServer server;
    server.Serve("/page", "from the web");
    server.Answer("/broken", {.body = "an error page", .status = 500});
    // The pattern ^$ matches only an empty error. A byte order mark is dropped from the text, and
    // so is the body of a 500 answer.
    const struct {
        std::string location, text, error;
    } cases[] = {
        {server.Url("/page"), "from the web", "^$"},
        {folder.Write("settings.ini", "\xEF\xBB\xBFpackaged"), "packaged", "^$"},
        {server.Url("/broken"), "", "500"},
        {folder / "missing", "", "No such file"},
        {"file://" + folder / "settings.ini", "", "not an http"},
    };
    for (const auto& [location, text, error] : cases) {
        const Engine::WebFetch fetch(location);
        ASSERT_TRUE(WaitFor([&] { return fetch.IsDone(); }));
        EXPECT_EQ(fetch.GetText(), text);
        EXPECT_THAT(fetch.ErrorText(), ContainsRegex(error));
    }
}
