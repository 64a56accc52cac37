#include "orvik/core/Loger.h"

#include <fmt/core.h>

#include "orvik/core/LogWriters.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace Orvik {

std::string Loger::Log(const std::string& tag, const std::string& message, std::span<IWriter* const> writerArgs) {
    std::string line = fmt::format("[{}][{}]:{}\n", DateTime::Now().Format("T"), tag, message);
    const std::scoped_lock locked(mLock);
    Append(mDicTagMessages[tag], line);

    // A writer's report of its own failure would only fail again.
    if (std::exchange(mIsWriting, true)) return line;
    for (IWriter* writer : writerArgs) {
        if (writer) writer->Write(line);
    }
    mIsWriting = false;
    return line;
}

void Loger::Append(TagMessage& record, const std::string& line) const {
    record.message += line;
    record.length += Text::Length16(line);
    ++record.count;
    if (record.length <= mBufferSize) return;

    const size_t cut = Text::OffsetOf16(record.message, mBufferSize / 2);
    record.length -= Text::Length16(std::string_view(record.message).substr(0, cut));
    record.message.erase(0, cut);
}

std::string Loger::GetTagMessage(const std::string& tag) const {
    const std::scoped_lock locked(mLock);
    const auto found = mDicTagMessages.find(tag);
    return found == mDicTagMessages.end() ? "" : found->second.message;
}

int Loger::GetTagCount(const std::string& tag) const {
    const std::scoped_lock locked(mLock);
    const auto found = mDicTagMessages.find(tag);
    return found == mDicTagMessages.end() ? 0 : found->second.count;
}

void Loger::ClearTagMessage(const std::string& tag) {
    const std::scoped_lock locked(mLock);
    if (const auto found = mDicTagMessages.find(tag); found != mDicTagMessages.end()) found->second = {};
}

void Loger::ClearMessage() {
    const std::scoped_lock locked(mLock);
    mDicTagMessages.clear();
}

}  // namespace Orvik
