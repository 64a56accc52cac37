/*
 * Serves two kinds of location through one interface: an address becomes an HTTP transfer that is
 * polled, a path is read completely in the constructor. Whether mTransfer is set tells the two
 * apart in every accessor.
 */
#include "platform/engine/WebFetch.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Text.h"

namespace Engine {

WebFetch::WebFetch(const std::string& location) {
    if (Runtime::Text::Contains(location, "://")) {
        mTransfer = std::make_unique<Runtime::HttpTransfer>(Runtime::HttpRequest{.url = location});
        return;
    }
    // At once, so that a run with a fixed step always takes the same frames.
    try {
        mFileContent = Runtime::Files::ReadAll(location);
    } catch (const Runtime::IoError& error) {
        mFileError = error.what();
    }
}

// Defined here because the header only declares HttpTransfer, and unique_ptr needs the full type
// to delete it.
WebFetch::~WebFetch() = default;

bool WebFetch::IsDone() const {
    return !mTransfer || mTransfer->IsDone();
}

std::string WebFetch::ErrorText() const {
    if (!mTransfer) return mFileError;
    return mTransfer->IsDone() && !mTransfer->Response().IsSuccess() ? mTransfer->Response().FailureText() : "";
}

const Runtime::Bytes& WebFetch::GetBytes() const {
    const bool hasBody = mTransfer && mTransfer->IsDone() && mTransfer->Response().IsSuccess();
    // For a transfer that is unfinished or has failed, mFileContent is the empty result, as only
    // the path branch fills it.
    return hasBody ? mTransfer->Response().body : mFileContent;
}

std::string WebFetch::GetText() const {
    return Runtime::Text::Decode(GetBytes());
}

}  // namespace Engine
