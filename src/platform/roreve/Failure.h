#pragma once

#include "platform/roreve/RoReve.h"
#include "platform/runtime/Error.h"

namespace RoReve {

// An error that knows which result the library's caller gets for it.
class Failure : public Runtime::Error {
public:
    Failure(RoReveResult result, const std::string& message) : Error(message), mResult(result) {}

    RoReveResult Result() const { return mResult; }

private:
    RoReveResult mResult;
};

}  // namespace RoReve
