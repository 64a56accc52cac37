#pragma once

#include <optional>
#include <string>

namespace Orvik {

// Reads a file line by line and never waits, so that it may be a pipe which another program writes while the game
// runs.
class LineReader {
public:
    // Throws IoError.
    explicit LineReader(const std::string& path);
    LineReader(const LineReader&) = delete;
    ~LineReader();

    // Without its end. Nothing while no whole line has arrived, and after the last.
    std::optional<std::string> Next();
    // "path:line" of the line that was given last.
    std::string Place() const { return mPath + ":" + std::to_string(mLineNumber); }

private:
    bool ReadMore();

    std::string mPath;
    int mDescriptor;
    std::string mPending;
    int mLineNumber = 0;
    bool mIsDrained = false;
};

}  // namespace Orvik
