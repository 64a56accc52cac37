#pragma once

#include <span>
#include <string>
#include <vector>

#include "orvik/core/Delegates.h"

namespace Engine {
class SceneObject;
}

namespace Orvik {

// Small routines that the whole framework shares. Those on files log their failures and throw nothing.
class GHelper {
public:
    // Logs what the callback throws. An empty one is fine.
    static void SafeCallDelegateMethod(const DelegateMethod& method, const Value& param);
    // Adds `deltaTime` to the caller's total. When that reaches `duration`, it starts again from 0 and this gives true.
    static bool TickTime(float& tickBuffer, float duration, float deltaTime);
    // On the object and its active descendants.
    static void BatchSetLayer(SceneObject* target, int layer);

    // What stands before the first "_".
    static std::string GetNamePrefix(const std::string& name) { return name.substr(0, name.find('_')); }
    // Puts the prefix before the file's name.
    static std::string InsertFilePrefix(std::string filePth, const std::string& prefix);
    // Without the empty parts.
    static std::vector<std::string> SplitString(const std::string& param, char split);
    // With them, and cut or filled to exactly `count`.
    static std::vector<std::string> SplitStringWithCount(const std::string& param, int count, char split);
    static std::string InsertStringBetweenChar(const std::string& text, const std::string& separator);

    // + - * / strictly from left to right. What is no number counts as 0.
    static double ParseArithmeticValue(const std::string& text);
    // Replaces each "<expression>" by its value.
    static std::string ParseTextArithmetic(const std::string& text);

    // Scrambles or unscrambles the first `len` bytes with the key's lowest byte.
    static void ByteCrc(std::span<uint8_t> buffer, int crc, int len);
    static uint32_t GetCrcValue(std::span<const uint8_t> bytes);
    // In lower-case hexadecimal.
    static std::string GetMD5HashFromString(const std::string& text);
    static std::string GetMD5HashFromFile(const std::string& path);

    static bool CheckDirectoryExist(const std::string& path, bool createWhileNull = false);
    static bool CreateDirectory(const std::string& path) { return CheckDirectoryExist(path, true); }
    // Deletes the files that lie directly in it, up to the first that cannot be.
    static void ClearDirectory(const std::string& directory);
    static bool CheckFileExist(const std::string& path, bool createWhileNull = false);
    static bool CheckFileExists(const std::string& path) { return CheckFileExist(path); }
    static bool DeleteFile(const std::string& path);
    static std::string OpenFileString(const std::string& path);
    static bool SaveFileString(const std::string& path, const std::string& text);
    static Bytes LoadFileByte(const std::string& path);
    // Unscrambled with the key.
    static Bytes LoadFileByte(const std::string& path, int crc);
    static bool WriteBytesToFile(const std::string& path, std::span<const uint8_t> bytes);

    template <class T>
    static std::vector<T> AddItemToArray(std::vector<T> array, T item) {
        array.push_back(std::move(item));
        return array;
    }
    template <class T>
    static std::vector<T> RemoveItemToArray(std::vector<T> array, const T& item) {
        std::erase(array, item);
        return array;
    }
};

}  // namespace Orvik
