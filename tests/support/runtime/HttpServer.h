#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

// A web server on loopback that answers as it is told and remembers what it was asked. A path that it knows nothing
// of gets 404. What it is told may change while it runs.
class HttpServer {
public:
    enum class Kind { Plain, Secure };

    struct Request {
        std::string method;
        std::string path;
        // The path with the query.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        // Whether a request for "bytes=N-" gets 206 or 416 in place of 200.
        bool honoursRanges = true;
        // The connection is dropped after so many bytes of the body...
        std::optional<size_t> cutAfter;
        // ...or, with this, stays open and silent from there until the server ends...
        bool stalls = false;
        // ...or, with this, sends the rest once Resume is called.
        bool pauses = false;
        // The body comes in chunks, without a length.
        bool isChunked = false;
        // The body comes again and again, without a length, until the client goes.
        bool isEndless = false;
    };

    // A secure one speaks https with a certificate for 127.0.0.1 that it makes itself, and that nothing trusts.
    explicit HttpServer(Kind kind = Kind::Plain);
    ~HttpServer();

    // In PEM; empty for a plain server.
    const std::string& Certificate() const;

    std::string Url(const std::string& path = "/") const;
    // A POST to this address is read and thrown away as it arrives, and answered with an empty 200, so that the memory
    // it takes is the client's alone. It is not among the Requests.
    std::string SinkUrl() const { return Url(kSinkPath); }
    // The same, read at about 40 KB a second: too fast to stall, too slow for a body of some megabytes. It is among the
    // Requests, without the body.
    std::string SlowSinkUrl() const { return Url(kSlowSinkPath); }

    void Serve(const std::string& path, std::string body) { Answer(path, {.body = std::move(body)}); }
    void Answer(const std::string& path, Reply reply);
    // `handler` runs on a thread of the server.
    void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
    // For all other paths: the files of that folder.
    void ServeFolder(const std::string& folder);

    std::vector<Request> Requests() const;
    // Lets every reply that pauses go on.
    void Resume();

private:
    static constexpr const char* kSinkPath = "/sink";
    static constexpr const char* kSlowSinkPath = "/slow-sink";

    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace Testing
