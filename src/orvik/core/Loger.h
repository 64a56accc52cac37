#pragma once

#include <mutex>
#include <span>
#include <string>
#include <unordered_map>

namespace Orvik {

class IWriter;

// The lines that were logged, kept in memory by tag. Any thread may use it.
class Loger {
public:
    // `bufferSize` counts 16-bit units. A tag's text that grows beyond it loses half as many from its front.
    explicit Loger(int bufferSize = 50000) : mBufferSize(bufferSize) {}

    // Records "[time][tag]:message\n", hands that line to the writers that are not null, and gives it back.
    std::string Log(const std::string& tag, const std::string& message, std::span<IWriter* const> writerArgs = {});

    std::string GetTagMessage(const std::string& tag) const;
    // Also counts the lines that have been cut off.
    int GetTagCount(const std::string& tag) const;
    void ClearTagMessage(const std::string& tag);
    void ClearMessage();

private:
    struct TagMessage {
        std::string message;
        int length = 0;
        int count = 0;
    };

    void Append(TagMessage& record, const std::string& line) const;

    const int mBufferSize;
    // A writer that fails logs its failure from inside Log.
    mutable std::recursive_mutex mLock;
    std::unordered_map<std::string, TagMessage> mDicTagMessages;
    bool mIsWriting = false;
};

}  // namespace Orvik
