#include "support/runtime/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <utility>

#include "platform/runtime/Error.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "support/runtime/WaitFor.h"

namespace Testing {
namespace {

using namespace Runtime;

// Done here because the library's own answer is wrong for a range past the end.
void ApplyRange(HttpServer::Reply& reply, size_t from) {
    const size_t size = reply.body.size();
    reply.status = from < size ? 206 : 416;
    reply.headers["Content-Range"] =
        from < size ? fmt::format("bytes {}-{}/{}", from, size - 1, size) : fmt::format("bytes */{}", size);
    reply.body.erase(0, from);
}

}  // namespace

struct HttpServer::State {
    Reply ReplyTo(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        if (const auto found = handlers.find(request.path); found != handlers.end()) {
            const auto handler = found->second;
            lock.unlock();
            return handler(request);
        }
        const std::string file = folder + request.path;
        if (folder.empty() || !Files::Exists(file)) return {.status = 404};
        return {.body = std::string(Text::AsText(Files::ReadAll(file)))};
    }

    void Respond(const httplib::Request& in, httplib::Response& out) {
        Reply reply = ReplyTo({in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        const httplib::Ranges ranges = std::exchange(const_cast<httplib::Ranges&>(in.ranges), {});
        if (reply.honoursRanges && reply.status == 200 && !ranges.empty()) ApplyRange(reply, ranges[0].first);

        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        if (reply.body.empty()) return;
        if (reply.isEndless) {
            out.set_chunked_content_provider("application/octet-stream",
                                             [this, reply](size_t, httplib::DataSink& sink) {
                                                 return !isEnding && sink.write(reply.body.data(), reply.body.size());
                                             });
            return;
        }
        out.set_content_provider(reply.body.size(), "application/octet-stream",
                                 [this, reply](size_t, size_t, httplib::DataSink& sink) { return Send(reply, sink); });
    }

    bool Send(const Reply& reply, httplib::DataSink& sink) {
        const size_t count = std::min(reply.body.size(), reply.cutAfter.value_or(reply.stalls ? 0 : SIZE_MAX));
        sink.write(reply.body.data(), count);
        if (reply.stalls) isEnding.wait(false);
        return count == reply.body.size();
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> isEnding = false;

    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::string folder;
    std::vector<Request> requests;
};

HttpServer::HttpServer() : mState(std::make_unique<State>()) {
    httplib::Server& server = mState->server;
    const auto respond = std::bind_front(&State::Respond, mState.get());
    server.Get(".*", respond).Post(".*", httplib::Server::Handler(respond)).set_keep_alive_max_count(1);
    // The library's default would let another test's server share the port.
    server.set_socket_options([](socket_t) {});
    mState->port = server.bind_to_any_port("127.0.0.1");
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    if (!WaitFor([&] { return server.is_running(); })) throw IoError("The web server did not start");
}

HttpServer::~HttpServer() {
    mState->isEnding = true;
    mState->isEnding.notify_all();
    mState->server.stop();
    mState->thread.join();
}

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", mState->port, path);
}

void HttpServer::Answer(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::lock_guard lock(mState->mutex);
    mState->handlers[path] = std::move(handler);
}

void HttpServer::ServeFolder(const std::string& folder) {
    const std::lock_guard lock(mState->mutex);
    mState->folder = folder;
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::lock_guard lock(mState->mutex);
    return mState->requests;
}

}  // namespace Testing
