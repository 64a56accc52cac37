/*
 * Cuts whole lines out of a buffer that ReadMore tops up by at most 4096 bytes a call, without
 * waiting for a writer. A line that has only partly arrived stays in the buffer for a later Next.
 */
#include "tool/LineReader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "platform/runtime/Error.h"

namespace Orvik {
namespace {

[[noreturn]] void FailToRead(const std::string& path) {
    throw Runtime::IoError(path + ": " + std::generic_category().message(errno));
}

}  // namespace

LineReader::LineReader(const std::string& path)
    : mPath(path), mDescriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (mDescriptor < 0) FailToRead(path);
}

LineReader::~LineReader() {
    close(mDescriptor);
}

std::optional<std::string> LineReader::Next() {
    size_t end = mPending.find('\n');
    while (end == std::string::npos && ReadMore()) end = mPending.find('\n');
    if (end == std::string::npos) return std::nullopt;

    std::string line = mPending.substr(0, end);
    mPending.erase(0, end + 1);
    if (line.ends_with('\r')) line.pop_back();
    ++mLineNumber;
    return line;
}

bool LineReader::ReadMore() {
    // Asked first, because reading a pipe that has had no writer yet looks like its end.
    pollfd readable{.fd = mDescriptor, .events = POLLIN};
    if (mIsDrained || poll(&readable, 1, 0) <= 0) return false;

    std::array<char, 4096> bytes{};
    const ssize_t count = read(mDescriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EAGAIN) return false;
    if (count < 0) FailToRead(mPath);
    mPending.append(bytes.data(), static_cast<size_t>(count));
    mIsDrained = count == 0;
    // Gives a last line without a newline its end: a file that stops right after quit still yields
    // quit.
    if (mIsDrained && !mPending.empty()) mPending += '\n';
    // Also true at the end of the file, so that Next searches again and finds a newline added just
    // now.
    return true;
}

}  // namespace Orvik
