#pragma once

#include <memory>
#include <string>

#include "platform/runtime/ValueTypes.h"

namespace Runtime {
class HttpTransfer;
}

namespace Engine {

// Fetches an http or https address in the background, or a plain path, which is how packaged files are reached. A
// routine asks IsDone() once a frame. Destroying the fetch aborts it.
class WebFetch {
public:
    explicit WebFetch(const std::string& location);
    ~WebFetch();

    bool IsDone() const;
    // Empty unless it is done and has failed.
    std::string ErrorText() const;
    // Both are empty unless it is done and has succeeded.
    const Runtime::Bytes& GetBytes() const;
    std::string GetText() const;

private:
    std::unique_ptr<Runtime::HttpTransfer> mTransfer;
    Runtime::Bytes mFileContent;
    std::string mFileError;
};

}  // namespace Engine
