#include "support/runtime/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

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

// A key and a certificate for 127.0.0.1, signed with that key, valid for a day.
class SelfSigned {
public:
    SelfSigned() {
        // The value 2 stands for version 3, which extensions need.
        X509_set_version(mCertificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(mCertificate.get()), 1);
        // Begins a minute ago, so that it is already valid when the test uses it.
        X509_gmtime_adj(X509_getm_notBefore(mCertificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(mCertificate.get()), 24 * 3600);
        X509_set_pubkey(mCertificate.get(), mKey.get());
        X509_NAME* name = X509_get_subject_name(mCertificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(mCertificate.get(), name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, mCertificate.get(), mCertificate.get(), nullptr, nullptr, 0);
        // Clients that check an IP address look for it among the alternative names, so the common
        // name alone would not do.
        const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> address(
            X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
        // The signature covers the whole certificate, so signing has to come after the extension,
        // as the order of these conditions ensures.
        if (!mKey || !address || !X509_add_ext(mCertificate.get(), address.get(), -1) ||
            !X509_sign(mCertificate.get(), mKey.get(), EVP_sha256())) {
            throw IoError("Could not make a certificate");
        }
    }

    X509* Certificate() const { return mCertificate.get(); }
    EVP_PKEY* Key() const { return mKey.get(); }
    std::string Pem() const {
        const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(memory.get(), mCertificate.get());
        char* text = nullptr;
        const long length = BIO_get_mem_data(memory.get(), &text);
        // The text belongs to the BIO and is copied before that is freed.
        return {text, static_cast<size_t>(length)};
    }

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> mKey{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> mCertificate{X509_new(), X509_free};
};

std::unique_ptr<httplib::Server> ServerOf(HttpServer::Kind kind, std::string& certificate) {
    if (kind == HttpServer::Kind::Plain) return std::make_unique<httplib::Server>();
    const SelfSigned made;
    // Filled in only for HTTPS. Url takes an empty certificate to mean plain HTTP.
    certificate = made.Pem();
    return std::make_unique<httplib::SSLServer>(made.Certificate(), made.Key());
}

}  // namespace

struct HttpServer::State {
    Reply ReplyTo(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the answer is made, so that a test can see the request even while its
        // reply stalls.
        requests.push_back(request);
        if (const auto found = handlers.find(request.path); found != handlers.end()) {
            // The copy lets the handler run without the lock. It may then take its time or call
            // the server's own methods, and a call to Handle may replace it meanwhile.
            const auto handler = found->second;
            lock.unlock();
            return handler(request);
        }
        // The request's path brings its own slash. Files are tried only for a path without a
        // handler.
        const std::string file = folder + request.path;
        if (folder.empty() || !Files::Exists(file)) return {.status = 404};
        return {.body = std::string(Text::AsText(Files::ReadAll(file)))};
    }

    void Respond(const httplib::Request& in, httplib::Response& out) {
        Reply reply = ReplyTo({in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        // Taken out of the request, so that the library does not apply the ranges to the reply a
        // second time. Only the start of the first one is used, and only for a reply of status 200
        // that honours ranges.
        const httplib::Ranges ranges = std::exchange(const_cast<httplib::Ranges&>(in.ranges), {});
        if (reply.honoursRanges && reply.status == 200 && !ranges.empty()) ApplyRange(reply, ranges[0].first);

        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        if (reply.body.empty()) return;
        if (reply.isEndless) {
            out.set_chunked_content_provider("application/octet-stream",
                                             [this, reply](size_t, httplib::DataSink& sink) {
                                                 // The library calls this again and again, so the
                                                 // body repeats until the server ends or the client
                                                 // is gone.
                                                 return !isEnding && sink.write(reply.body.data(), reply.body.size());
                                             });
            return;
        }
        if (reply.isChunked) {
            // A body that is cut has no last chunk.
            out.set_chunked_content_provider("application/octet-stream",
                                             [this, reply](size_t, httplib::DataSink& sink) {
                                                 if (!Send(reply, sink)) return false;
                                                 sink.done();
                                                 return true;
                                             });
            return;
        }
        // Announces the full size even when Send stops early. With 10 bytes and cutAfter 4, the
        // client is promised 10, gets 4 and sees the connection fail.
        out.set_content_provider(reply.body.size(), "application/octet-stream",
                                 [this, reply](size_t, size_t, httplib::DataSink& sink) { return Send(reply, sink); });
    }

    void ReadSlowly(const httplib::Request& in, const httplib::ContentReader& read) {
        constexpr size_t kBytesPerSecond = 40'000;
        {
            const std::lock_guard lock(mutex);
            // Recorded without a body and before the reading, so that a test can tell when an
            // upload has begun.
            requests.push_back({in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, {}});
        }
        read([this](const char*, size_t count) {
            // A block of 4,000 bytes takes 4,000 * 1,000,000 / 40,000 = 100,000 microseconds, a
            // tenth of a second.
            std::this_thread::sleep_for(std::chrono::microseconds(count * 1'000'000 / kBytesPerSecond));
            return !isEnding;
        });
    }

    bool Send(const Reply& reply, httplib::DataSink& sink) {
        // cutAfter decides if it is given; otherwise a stalling reply sends nothing and any other
        // the whole body. With 10 bytes, cutAfter 4 and `pauses`, 4 go out now and 6 after Resume.
        const size_t count = std::min(reply.body.size(), reply.cutAfter.value_or(reply.stalls ? 0 : SIZE_MAX));
        sink.write(reply.body.data(), count);
        // Blocks until the destructor sets the flag.
        if (reply.stalls) isEnding.wait(false);
        if (!reply.pauses) return count == reply.body.size();
        isResumed.wait(false);
        // The destructor resumes too, so isEnding tells that wake-up from a test's own.
        return !isEnding && sink.write(reply.body.data() + count, reply.body.size() - count);
    }

    std::string certificate;
    std::unique_ptr<httplib::Server> owned;
    int port = 0;
    std::thread thread;
    std::atomic<bool> isEnding = false;
    // Is not set back, so after one Resume later replies no longer pause.
    std::atomic<bool> isResumed = false;

    // Guards the handlers, the folder and the requests.
    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::string folder;
    std::vector<Request> requests;
};

HttpServer::HttpServer(Kind kind) : mState(std::make_unique<State>()) {
    mState->owned = ServerOf(kind, mState->certificate);
    httplib::Server& server = *mState->owned;
    const auto respond = std::bind_front(&State::Respond, mState.get());
    const auto discard = [](const httplib::Request&, httplib::Response&, const httplib::ContentReader& read) {
        // Reads the body to its end block by block, keeps nothing and does not record the request.
        read([](const char*, size_t) { return true; });
    };
    server.Post(kSinkPath, discard);
    server.Post(kSlowSinkPath,
                [state = mState.get()](const httplib::Request& in, httplib::Response&,
                                       const httplib::ContentReader& read) { state->ReadSlowly(in, read); });
    // A connection serves one request and is then closed.
    server.Get(".*", respond).Post(".*", httplib::Server::Handler(respond)).set_keep_alive_max_count(1);
    // The library's default would let another test's server share the port.
    server.set_socket_options([](socket_t) {});
    mState->port = server.bind_to_any_port("127.0.0.1");
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    // The library's stop acts only on a running server, so the destructor depends on this wait.
    if (!WaitFor([&] { return server.is_running(); })) throw IoError("The web server did not start");
}

HttpServer::~HttpServer() {
    // Set before Resume, so that a paused reply gives up instead of sending its rest. Waiting
    // replies must be woken before the join, which would otherwise wait for them forever.
    mState->isEnding = true;
    mState->isEnding.notify_all();
    Resume();
    mState->owned->stop();
    mState->thread.join();
}

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", mState->certificate.empty() ? "http" : "https", mState->port, path);
}

const std::string& HttpServer::Certificate() const {
    return mState->certificate;
}

void HttpServer::Answer(const std::string& path, Reply reply) {
    // The handler keeps the reply and gives a copy to each request, until the path gets another
    // handler.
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

void HttpServer::Resume() {
    mState->isResumed = true;
    mState->isResumed.notify_all();
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::lock_guard lock(mState->mutex);
    // A copy made under the lock, since the server may add requests at any moment.
    return mState->requests;
}

}  // namespace Testing
