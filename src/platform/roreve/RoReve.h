#pragma once

// The interface of libRoReve.so: zip extraction, and binary patches. Paths are UTF-8. Any thread may call it. A file
// that it writes appears whole or not at all.

#include <stdint.h>

#define ROREVE_ENTRY extern "C" __attribute__((visibility("default")))

// What every entry but GetVersion returns.
enum RoReveResult {
    ROREVE_OK = 0,
    ROREVE_BAD_ARGUMENT = 1,
    ROREVE_FILE_ERROR = 2,
    ROREVE_BAD_ARCHIVE = 3,
    ROREVE_UNSAFE_ENTRY = 4,
    ROREVE_NO_SUCH_ENTRY = 5,
    ROREVE_BAD_PATCH = 6,
    ROREVE_WRONG_OLD_FILE = 7,
    ROREVE_STOPPED = 8,
};

// Both are called on the thread that called KvFileExtract. `index` runs from 1, and any result but 0 for it stops the
// extraction.
using RoReveProgress = int (*)(uint32_t index, uint32_t totalcount);
using RoReveError = int (*)(const char* message, uint32_t retcode);

ROREVE_ENTRY int GetVersion();

ROREVE_ENTRY int KvFileDiff(const char* oldfile, const char* newfile, const char* difffile);
// When `oldfile` already is the new one, `newfile` becomes a copy of it, so an interrupted upgrade can be repeated.
ROREVE_ENTRY int KvFilePatch(const char* oldfile, const char* newfile, const char* patchfile);

// Nothing is written when an entry is a link or would land outside `expath`. Either callback may be null.
ROREVE_ENTRY int KvFileExtract(const char* zipfile, const char* expath, RoReveProgress progress, RoReveError error);
// The entry "a/b/c" lands as "c" in `expath`.
ROREVE_ENTRY int KvSpecifiedFileExtract(const char* zipfile, const char* targetfile, const char* expath);
