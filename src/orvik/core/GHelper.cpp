/*
 * Gathers stateless helpers for callbacks, text, simple arithmetic, byte scrambling, checksums and
 * files. File reads, writes and deletions run inside Debugger::Guard, which logs a std::exception
 * and turns it into false. A failed load therefore yields empty bytes, the same as an empty file.
 * The text and scrambled variants build on LoadFileByte and WriteBytesToFile, where the errors are
 * caught.
 */
#include "orvik/core/GHelper.h"

#include "orvik/core/Debugger.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/runtime/Checksums.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Pattern.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

double Apply(double left, char operation, double right) {
    switch (operation) {
        case '-': return left - right;
        case '*': return left * right;
        case '/': return left / right;
        default: return left + right;
    }
}

}  // namespace

void GHelper::SafeCallDelegateMethod(const DelegateMethod& method, const Value& param) {
    Debugger::Guard([&] { method.CallIfSet(param); });
}

bool GHelper::TickTime(float& tickBuffer, float duration, float deltaTime) {
    tickBuffer += deltaTime;
    const bool isDue = tickBuffer >= duration;
    // The overshoot is dropped: 0.9 + 0.3 against a duration of 1 is due and leaves 0, not 0.2.
    // One call reports at most one tick, however large deltaTime is.
    if (isDue) tickBuffer = 0;
    return isDue;
}

void GHelper::BatchSetLayer(SceneObject* target, int layer) {
    if (!IsAlive(target)) return;
    target->ForEachInTree(SceneObject::Search::ActiveOnly, [&](SceneObject& object) { object.SetLayer(layer); });
}

// "a/b.txt" with "x_" becomes "a/x_b.txt". Without a slash the prefix goes to the very front.
std::string GHelper::InsertFilePrefix(std::string filePth, const std::string& prefix) {
    const size_t slash = filePth.rfind('/');
    return filePth.insert(slash == std::string::npos ? 0 : slash + 1, prefix);
}

std::vector<std::string> GHelper::SplitString(const std::string& param, char split) {
    return Text::Split(param, split, Text::Empty::Drop);
}

std::vector<std::string> GHelper::SplitStringWithCount(const std::string& param, int count, char split) {
    std::vector<std::string> parts = Text::Split(param, split);
    // "a,,b" gives "a", "" for a count of 2, and "a", "", "b", "" for 4. A negative count gives an
    // empty list.
    parts.resize(static_cast<size_t>(std::max(count, 0)));
    return parts;
}

std::string GHelper::InsertStringBetweenChar(const std::string& text, const std::string& separator) {
    std::string spaced;
    // Walks code points rather than bytes, so that a separator never lands inside a multi-byte
    // character.
    for (const char32_t character : Text::CodePoints(text)) {
        if (!spaced.empty()) spaced += separator;
        Text::Append(spaced, character);
    }
    return spaced;
}

// Each operand is applied with the operator just before it, and the first is added to 0. "2+3*4"
// runs 2, 5, 20. In "-3+5" the empty first operand counts as 0, so the leading minus works: 0, -3,
// 2.
double GHelper::ParseArithmeticValue(const std::string& text) {
    double result = 0;
    // The bound includes text.size(), so a trailing operator still gets its empty operand: "5*"
    // ends as 5 * 0 = 0.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of("+-*/", start), text.size());
        const double operand = ParseDouble(text.substr(start, end - start)).value_or(0);
        result = Apply(result, start == 0 ? '+' : text[start - 1], operand);
        start = end + 1;
    }
    return result;
}

std::string GHelper::ParseTextArithmetic(const std::string& text) {
    static const Pattern kExpression("<(.*?)>");
    std::string result = text;
    // Matches are sought in the untouched input while the replacements go into the copy. "<2+3*4>"
    // is replaced by the text of 20.
    for (const Pattern::Match& match : kExpression.FindAll(text)) {
        result = Text::Replace(result, match.Whole(), ToText(ParseArithmeticValue(std::string(match.groups[1]))));
    }
    return result;
}

// This is an XOR, not a checksum, so a second call with the same key and length restores the
// bytes. A key of 0x1234 uses 0x34. The length is clamped to the buffer, and a negative one
// changes nothing.
void GHelper::ByteCrc(std::span<uint8_t> buffer, int crc, int len) {
    const auto count = Clamp<ptrdiff_t>(len, 0, std::ssize(buffer));
    for (uint8_t& byte : buffer.first(static_cast<size_t>(count))) byte ^= static_cast<uint8_t>(crc);
}

uint32_t GHelper::GetCrcValue(std::span<const uint8_t> bytes) {
    return Checksums::Crc32(bytes);
}

std::string GHelper::GetMD5HashFromString(const std::string& text) {
    return Checksums::Md5(Text::AsBytes(text));
}

// The hash stays empty when the file cannot be read.
std::string GHelper::GetMD5HashFromFile(const std::string& path) {
    std::string hash;
    Debugger::Guard([&] { hash = Checksums::Md5(Files::ReadAll(path)); });
    return hash;
}

bool GHelper::CheckDirectoryExist(const std::string& path, bool createWhileNull) {
    return Files::FolderExists(path) || (createWhileNull && Debugger::Guard([&] { Files::CreateFolder(path); }));
}

void GHelper::ClearDirectory(const std::string& directory) {
    Debugger::Guard([&] {
        for (const std::string& name : Files::ListFiles(directory)) Files::Remove(Files::Join(directory, name));
    });
}

// When asked to create, a file that does not exist is written empty, and the result tells whether
// that worked.
bool GHelper::CheckFileExist(const std::string& path, bool createWhileNull) {
    return Files::Exists(path) || (createWhileNull && WriteBytesToFile(path, {}));
}

bool GHelper::DeleteFile(const std::string& path) {
    return Debugger::Guard([&] { Files::Remove(path); });
}

std::string GHelper::OpenFileString(const std::string& path) {
    return Text::Decode(LoadFileByte(path));
}

bool GHelper::SaveFileString(const std::string& path, const std::string& text) {
    return WriteBytesToFile(path, Text::AsBytes(text));
}

Bytes GHelper::LoadFileByte(const std::string& path) {
    Bytes bytes;
    Debugger::Guard([&] { bytes = Files::ReadAll(path); });
    return bytes;
}

Bytes GHelper::LoadFileByte(const std::string& path, int crc) {
    Bytes bytes = LoadFileByte(path);
    // INT32_MAX is cut to the buffer's size by ByteCrc, so the caller needs no length.
    ByteCrc(bytes, crc, INT32_MAX);
    return bytes;
}

bool GHelper::WriteBytesToFile(const std::string& path, std::span<const uint8_t> bytes) {
    return Debugger::Guard([&] { Files::Replace(path, bytes); });
}

}  // namespace Orvik
